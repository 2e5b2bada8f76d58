/*
 * Shows the hero a target that he can hit only while the bear's spotlight is near it. Each step
 * asks the bear whether the place is lit, and that sets visible, which touch_hero() then relies
 * on. When life runs out the jukebox goes dead and tells the bear to stop dancing, and it stays
 * dead until set_up_again() is called.
 */
#include "bosses/polarbear/jukebox.h"

#include "bosses/polarbear/polarbear.h"
#include "core/effects/effects.h"
#include "sprites/bosses/dance_floor.h"

namespace acornaut {
namespace {

constexpr ParticleLook notes{.sprite = Sprite::s_discospark,
                             .colour = colour::black,
                             .size = {0.1, 0.3},
                             .life = {20, 30},
                             .alpha = {1, 0},
                             .direction = {0, 360},
                             .speed = {0.5, 1}};

const auto definition = define<Jukebox, Actor>("Jukebox")
                            .sprite(Sprite::Jukebox)
                            .depth(7)
                            .visible(false)
                            .touches<Hero>(&Jukebox::touch_hero);

}  // namespace

void Jukebox::mend() {
    life = 30;
    active = 1;
    tint = colour::white;
    swelling = true;
}

void Jukebox::set_up_again() {
    mend();
    x = random().between(40, 280);
}

void Jukebox::on_step() {
    Polarbear* bear = first<Polarbear>();
    if (!active || !bear) return;
    pulse();
    const bool lit = bear->lights(x);
    // While hit_ends runs, the picture is on and off on alternate steps, which makes it flicker
    // after a stomp.
    visible = lit && !(running(hit_ends) && visible);
    if (lit) emit(Layer::front, notes, {{box().left, box().top}, {box().right, y - 10}}, 0.25);
    if (life <= 0) {
        break_down();
        bear->stop_dancing();
    }
}

void Jukebox::pulse() {
    // From 1 to 1.2 at 0.025 takes 8 steps each way.
    if (approach(scale_y, swelling ? 1.2 : 1, 0.025)) swelling = !swelling;
    scale_x = scale_y;
}

void Jukebox::break_down() {
    active = 0;
    // on_step() leaves early from now on, so the picture and scale must be put right here or they
    // would stay as the last step left them.
    visible = true;
    tint = colour::dark_grey;
    set_scale(1);
    Electrify(*this, false, 80);
}

void Jukebox::touch_hero(Hero& player) {
    if (!active || !visible || running(hit_ends) || !player.stomps(*this)) return;
    player.bounce_off_head(*this);
    life -= 10;
    start(hit_ends, 10);
}

}  // namespace acornaut
