/*
 * Stops a falling hero in mid-air, lets the subclass show how it gives way, and after a timer of 5
 * has the subclass throw him; touches before then are ignored.
 */
#include "world/springs/cushion.h"

namespace acornaut {

void Cushion::touch_hero(Hero& player) {
    if (running(throws) || player.velocity.y() < 0 || !catches(player)) return;
    savespeed = player.velocity.y();
    player.velocity.set_y(0);
    frame = 0;
    sag();
    start(throws, 5);
}

void Cushion::toss(Hero& player, double speed) const {
    player.bounce(speed);
    play(Sound::sound_spring2, looks().pick({1.0, 1.1, 1.2, 1.3}));
}

namespace {
const auto definition = define<Cushion, Actor>("Cushion").depth(20).touches<Hero>(&Cushion::touch_hero);
}

}  // namespace acornaut
