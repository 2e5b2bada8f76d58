/*
 * Runs the life that enemies have in common and calls virtual hooks where they differ. Steps, end
 * steps and timers reach the hooks only while the enemy is free; a capture stops them and calls
 * on_captured() once. Death comes from life running out in on_step(), and on_destroy() then
 * settles memory, remains, coins and the kill count.
 */
#include "enemies/creature.h"

#include "core/console/console.h"
#include "core/effects/effects.h"

namespace acornaut {

void Creature::on_create() {
    // One that wakes from being carried about is still the same enemy.
    if (save_id.empty()) take_save_id();
    set_up();
}

void Creature::on_room_start() {
    // Counted before the check, so one that is already remembered still adds to the total.
    ++controller().enemycount;
    if (remembered()) vanish();
}

void Creature::on_timer(TimerId timer) {
    // Handled even in a captured enemy, so that its blinking ends.
    if (timer == hit_ends) {
        hit = false;
    } else if (!freeze) {
        on_behaviour_timer(timer);
    }
}

void Creature::on_step() {
    if (!freeze) {
        behave();
    } else if (!std::exchange(frozen, true)) {
        hold_frame(captured_frame());
        gravity = 0;
        on_captured();
    }
    if (life <= 0) destroy();
    // Flips in every step of a hit, which makes it blink, and otherwise forces it visible.
    visible = !hit || !visible;
}

void Creature::on_end_step() {
    if (!freeze) behave_after_moving();
}

void Creature::touch_hero(Hero& player) {
    if (player.stomps(*this)) {
        player.bounce_off_head(*this);
        on_stomped();
    } else {
        player.hurt();
    }
}

void Creature::on_destroy() {
    if (!spawn) return;
    // Comes before the burn check, so a burnt enemy is remembered too.
    remember();
    if (burnt()) return;  // The burn pays for itself.
    leave_remains();
    Coins(game(), position(), coins);
    ++global().statkills;
}

void Creature::leave_remains() {
    if (const Corpse remains = corpse(); remains.sprite) leave_corpse(*this, position(), remains);
}

Footfall Creature::walk(const Footing& footing) {
    const Footfall footfall = ground_step(footing);
    turn_at_walls();
    face_motion();
    velocity.cap_fall(fall_cap);
    sleep_when_far_from_view();
    return footfall;
}

Corpse Creature::fleeing(SpriteId picture) const {
    const weapon* shot = nearest<weapon>(position());
    // A shot to the left gives -1: the corpse faces left and flies off to the right at 3.
    const int toward_killer = shot ? (x > shot->x ? -1 : 1) : toward_hero();
    return {.sprite = picture, .frame_speed = 0.5, .facing = toward_killer, .speed = {-3 * toward_killer, -3}};
}

namespace {
const auto definition = define<Creature, enemy>("Creature").touches<Hero>(&Creature::touch_hero);
}

}  // namespace acornaut
