// After world 4: the Boss tours the mansion, shoots a frog that used to work for him, and hears Bolton's report.
#include "enemies/fields/frog.h"
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/story/boss.h"
#include "story/kit/scene.h"

namespace acornaut {

class Boltonhead;
class TheBoss;

namespace {

constexpr TypeId mole = type_of<TheBoss>(), bolton = type_of<Boltonhead>();
constexpr Point boltons_entrance{1104, 112};
constexpr ParticleLook trail{.sprite = Sprite::s_flare,
                             .colour = mix(colour::white, colour::lime),
                             .size = {1, 1.2},
                             .life = {10, 20},
                             .alpha = {1, 0}};

std::vector<Line> musings() {
    return {{"Damp, gloomy, not a lamp in the place. I adore it.", mole, 80, 5},
            {.text = "Soon every home will be this dark.", .automatic = 80, .pause = 5},
            {.text = "Dawn is nine coins now. I put it up this morning.", .automatic = 80, .pause = 60},
            {.text = "And that dormouse is a kitchen appliance by now.", .automatic = 80, .pause = 5},
            {.text = "I really must thank the witch.", .automatic = 60}};
}

std::vector<Line> report() {
    return {{"Sir! Sir! Incoming me!", bolton, 60},
            {.text = "I have good news and accurate news.", .pause = 20},
            {"The good news, Bolton.", mole},
            {.text = "The dormouse was an oven for almost a minute.", .speaker = bolton, .pause = 20},
            {"Then he got better, and flattened the witch."},
            {.text = "She is coming to see you about her wages.", .pause = 20},
            {"You will know her at once, sir. She is a frog."},
            {.text = "A frog.", .speaker = mole, .pause = 20},
            {.text = "Green? About so high?", .pause = 20},
            {"I believe we can consider her paid."}};
}

std::vector<Line> orders() {
    return {{.text = "He is off to the Silver Mountains, for the blue crystal.", .speaker = bolton, .pause = 20},
            {"If you want a thing squashed, squash it yourself.", mole},
            {"Warm up my speeder. And my mittens!"}};
}

}  // namespace

// The scene writes these names in full. With a using enum in the class, report and orders would
// hide the functions of the same names.
enum class TourStage {
    setting_out,
    musing,
    staring,
    silent,
    drawing,
    shot_flies,
    sneering,
    walking_on,
    wondering,
    report,
    orders,
    over
};

// The room must hold the Boss, as the_boss() uses first(mole) without a test. Stages opened by
// speak go on in direct when the talk is finished, and the others, except over, go on in on_beat
// when their frames have run out.
class cs_level42 final : public Scene<TourStage> {
    void on_create() override { enter(TourStage::setting_out, 60); }

    void set_up() override {
        // The frog plays a part here, and no player can beat it: the next world's tally must not count it.
        controller().enemycount = 0;
        Music(game(), Sound::music_villains, 1);
        walk_on();
        controller().viewobject = mole;
        hide_hero();
    }

    void direct() override {
        if (index == TourStage::shot_flies) follow_shot();
        // Everything below belongs to a stage that speak has opened. Each branch enters another
        // stage, so it runs once.
        if (talking()) return;
        if (index == TourStage::musing) {
            stand();
            enter(TourStage::staring, 40);
        } else if (index == TourStage::silent) {
            draw_on_frog();
        } else if (index == TourStage::sneering) {
            walk_on();
            // draw_on_frog stopped this tune, so it has to be started again.
            Music(game(), Sound::music_villains, 1);
            enter(TourStage::walking_on, 60);
        } else if (index == TourStage::wondering) {
            create(bolton, boltons_entrance).face(-1);
            stand();
            speak(report(), TourStage::report);
        } else if (index == TourStage::report) {
            speak(orders(), TourStage::orders);
        } else if (index == TourStage::orders) {
            Fade_level(game(), 2, Room::Level_5a);
            // Without this, the next frame would find the orders finished and start the fade
            // again.
            enter(TourStage::over);
        }
    }

    void on_beat() override {
        switch (index) {
            case TourStage::setting_out: return speak(musings(), TourStage::musing);
            case TourStage::staring: return speak({{"...", mole, 40}}, TourStage::silent);
            case TourStage::drawing: return fire();
            case TourStage::shot_flies:
                // The ball has flown for 60 frames at 10 pixels each, 600 pixels in all. It has to
                // last through the whole of shot_flies, since follow_shot looks it up in every
                // frame.
                destroy(shot);
                the_boss().sprite = Sprite::s_bosswalk;
                return speak({{"Ugh. Vermin.", mole}, {"It looked almost as if it wanted to say something."}},
                             TourStage::sneering);
            case TourStage::walking_on:
                return speak({{"Where has that witch got to?", mole, 60}, {.text = "So unreliable.", .automatic = 40}},
                             TourStage::wondering);
            default: return;
        }
    }

    Object& the_boss() const { return *first(mole); }

    // The stage is entered without a number of frames, so it must be one that direct takes further
    // once the talk is finished, or the scene would stop there.
    void speak(std::vector<Line> lines, TourStage stage) {
        say(*this, std::move(lines), Hold::lock);
        enter(stage);
    }

    // Sets him going until stand() is called. At one pixel a frame the 60 frames of walking_on
    // take him 60 pixels, and he keeps walking while he speaks in wondering.
    void walk_on() {
        the_boss().frame_speed = 0.3;
        the_boss().velocity.set_x(1);
    }

    void stand() {
        the_boss().velocity.stop();
        the_boss().hold_frame(0);
    }

    void draw_on_frog() {
        for (Frog& frog : each<Frog>()) frog.leap(-2, -4);  // each croaks as it leaps
        the_boss().animate_from_start(Sprite::s_bossshoot, 0.4);
        stop_music(game());
        // At 0.4 a frame the drawing animation has moved on by 6 pictures when fire() is called.
        enter(TourStage::drawing, 15);
    }

    void fire() {
        const Point muzzle = the_boss().beside(10, -10);
        play(Sound::sound_fire, 0.5);
        Firework(game(), muzzle, colour::lime, colour::white);
        npc& ball = prop(Sprite::s_blank, muzzle, 0);
        ball.velocity.set_x(10);
        // Kept as a reference because follow_shot and the end of shot_flies look the ball up in
        // later frames.
        shot = ball;
        enter(TourStage::shot_flies, 60);
    }

    // Uses the ball without a test, so it may be called only in shot_flies, after fire() has set
    // shot and before on_beat destroys it.
    void follow_shot() {
        const npc& ball = *find(shot);
        emit(Layer::front, trail, Region::around(ball.position(), 2, 2), 4);
        for (Frog& frog : each<Frog>()) {
            // Passing the frog counts as a hit whatever the height, so its leap can't spoil the
            // shot. With the frog at x 400, the ball hits it at 401 but not yet at 400.
            if (ball.x <= frog.x) continue;
            frog.sprite = Sprite::s_blank;
            frog.capture();
        }
    }

    Ref<npc> shot;
};

namespace {
const auto definition = define<cs_level42, Cutscene>("cs_level42");
}

}  // namespace acornaut
