/*
 * Runs a weight's fall, its impacts and its time in Dracula's hold. Each step sets gravity and
 * caps the fall at 12, the end of the step records the speed for the seesaw, and the touch
 * handlers settle what it strikes.
 */
#include "world/rides/weight.h"

#include "core/effects/effects.h"
#include "core/effects/remains.h"
#include "sprites/world/seesaw.h"
#include "world/late_landing.h"

namespace acornaut {

class Dracula;

void Weight::on_step() {
    if (blocked) return;
    if (platformed) {
        gravity = 0;
    } else {
        fall_unless_supported(*this, 2);
    }
    velocity.cap_fall(12);
}

void Weight::on_end_step() {
    ride_loosely();
    // Slower speeds are passed over, so a weight that fell at 12 and now lies still keeps 12.
    if (velocity.y() > 2) maxspeed = velocity.y();
    if (const Object* bearer = blocked ? first(type_of<Dracula>()) : nullptr) move_to(bearer->beside(0, 27));
}

void Weight::on_draw(const Painter& painter) const { painter.sprite(sprite, frame, {whole(x), whole(y)}, style()); }

void Weight::hit_ground(const block& ground) {
    if (touch_block(*this, ground)) play(Sound::sound_bump4);
    if (fragile) Firework(game(), beside(0, -10), colour::white, colour::grey);
    if (die) leave_corpse(*this, position(), {.sprite = sprite});
    if (fragile || die) destroy();
}

void Weight::hit_hero(Hero& victim) const {
    // One that lies still does no harm, even if `lethal`.
    if (lethal && velocity.y() > 1) victim.hurt();
}

namespace {
const auto definition = define<Weight, Body>("Weight")
                            .sprite(Sprite::s_weight)
                            .depth(20)
                            .touches<owblock>(&touch_one_way)
                            .touches<block>(&Weight::hit_ground)
                            .touches<Hero>(&Weight::hit_hero);
}

}  // namespace acornaut
