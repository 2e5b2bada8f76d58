/*
 * Runs the van through a one-way sequence on Level_6a: unseen until the hero passes horn_line,
 * then the horn, then a drive past that brings the fairy, then her dialogue. on_step() moves it on
 * by the hero's x or by the end of the dialogue, while the change from horn to driving comes from
 * the timer. In other rooms the van just shakes in place, because on_step(), run_over() and
 * on_destroy() do nothing there.
 */
#include "story/city/van.h"

#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "enemies/city/exhaust.h"
#include "sprites/story/city/van.h"
#include "story/cast/greatfairy.h"

namespace acornaut {
namespace {

constexpr Point fairy_home{880, 390};
constexpr double horn_line = 514, fairy_line = 800;
constexpr double idle_shake = 0.4, fairy_drift = 2;

std::vector<Line> fairy_lines() {
    const Subject fairy = type_of<Greatfairy>();
    return {{"Free at last! I'm Moss. The mole shut me in that van.", fairy},
            {"He keeps my crystal in his tower, with Brook's. Hurry!", fairy, 80}};
}

}  // namespace

void Van::on_create() {
    frame_speed = idle_shake;
    if (!on_the_road()) return;
    visible = false;
    face(-1);  // the picture faces left, and the road runs right
}

void Van::on_step() {
    if (!on_the_road()) return;
    puff();
    switch (index) {
        case Index::waiting:
            if (above(hero().x, horn_line)) honk();
            break;
        case Index::driving:
            if (above(hero().x, fairy_line)) let_fairy_speak();
            break;
        case Index::fairy_speaks: see_fairy_off(); break;
        case Index::horn: break;
    }
}

void Van::puff() const {
    const double count = std::abs(velocity.x()) / 3;
    // Exhaust follows speed: 10 gives 10 / 3, about 3.3 a step, and the waiting van at 0 emits
    // nothing.
    if (count > 0) emit(Layer::front, exhaust, beside(45 * facing(), -10), count);
}

void Van::honk() {
    stop_music(game());
    play(Sound::sound_horn);
    start(drives_off, 20);
    // Leaving waiting at once keeps the next step from honking again and restarting the timer.
    index = Index::horn;
}

void Van::on_timer(TimerId) { drive_off(); }

void Van::drive_off() {
    velocity.set_x(top_speed);
    visible = true;
    index = Index::driving;
    play(Sound::sound_airattack, 0.7);
    auto& fairy = create<Greatfairy>(fairy_home);
    fairy.type = Crystalitem::Type::green;
    fairy.alpha = 0.6;
    fairy.face(-1);
    fairy.velocity.set_y(-0.5);
    fairy.start(Greatfairy::bobs, 10);
}

void Van::let_fairy_speak() {
    Music(game(), Sound::music_legend, 0);
    say(*this, fairy_lines());
    index = Index::fairy_speaks;
}

void Van::see_fairy_off() {
    const dialog* box = first<dialog>();
    Greatfairy* fairy = first<Greatfairy>();
    if (box && box->index == 2 && fairy) fairy->velocity.set_x(fairy_drift);
    if (box) return;
    // With no dialogue left she has finished. The van goes with her, and its on_destroy() starts
    // the cave music.
    destroy_all<Greatfairy>();
    destroy();
}

void Van::on_destroy() {
    if (on_the_road()) Music(game(), Sound::music_caves, 2000);
}

void Van::run_over() {
    // Parked out of sight in the tunnel it is not there yet: only the van that has roared out runs him over.
    if (on_the_road() && visible) hero().kill();
}

namespace {
const auto definition = define<Van, Actor>("Van").sprite(Sprite::Van).depth(20).touches<Hero>(&Van::run_over);
}

}  // namespace acornaut
