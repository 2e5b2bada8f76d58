/*
 * Takes a treasure from its creation to its end: on_create() starts the delay and calls set_up(),
 * the hero's touch leads to collect(), and the linger timer destroys it. While that timer runs
 * taken() holds, which blocks a second reward and draws the sign instead. Subclasses that override
 * on_timer() must pass `vanishes` on to this one.
 */
#include "items/collectibles/collectible.h"

#include "core/hero/hero.h"

namespace acornaut {

void Collectible::collect() {
    if (running(delay_ends) || taken()) return;
    remember();
    // Comes before reward(), so taken() is already true there.
    start(vanishes, timing_.linger);
    halt();
    gravity = -0.01;
    reward();
}

void Collectible::on_create() {
    if (!exists_in(global().mode)) return destroy();
    take_save_id();
    start(delay_ends, timing_.delay);
    set_up();
}

void Collectible::on_room_start() {
    if (remembered()) destroy();
}

void Collectible::on_timer(TimerId timer) {
    if (timer == vanishes) destroy();
}

void Collectible::on_draw(const Painter& painter) const {
    if (taken()) return draw_sign(painter);
    draw_self(painter);
}

namespace {
const auto definition = define<Collectible, Body>("Collectible").depth(5).touches<Hero>(&Collectible::collect);
}

}  // namespace acornaut
