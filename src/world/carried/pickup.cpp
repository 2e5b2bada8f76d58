/*
 * Moves a thing that the hero can lift. While picked, it is held still and set above his head at
 * the end of each step; free, it falls, bounces, rebounds from walls and strikes what it meets.
 * When left_alone runs low it blinks, and then it makes a new one at home and destroys itself. One
 * that has been remembered destroys itself when the room starts.
 */
#include "world/carried/pickup.h"

#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "sprites/story/crystals.h"
#include "sprites/world/carried.h"

namespace acornaut {

class Penguin;

namespace {

constexpr Footing footing{.platform_first = true, .climbs_out = true};
constexpr double carried_height = 15;
constexpr double fall_cap = 8;
constexpr double bounce_damping = 1.5;
constexpr int blinking_frames = 60;
/// Slower than this, it only nudges what it meets.
constexpr double breaking_speed = 0.5;

}  // namespace

void pickup::on_room_start() {
    if (remembered()) destroy();
}

void pickup::return_home() {
    // Made from its own type(), so a seed leaves a seed and not a key.
    create(type(), home);
    destroy();
}

void pickup::on_step() {
    move_freely();
    shimmer();
    blink_before_returning();
}

void pickup::move_freely() {
    if (picked) {
        halt();
        // Being carried calls off the return home.
        cancel(left_alone);
        return;
    }
    ground_step(footing);
    velocity.cap_fall(fall_cap);
    if (wall_ahead()) rebound();
}

void pickup::shimmer() {
    if (picked) {
        hold_frame(0);
    } else if (grounded()) {
        frame_speed = 0.1;
    }
}

void pickup::blink_before_returning() {
    // In the last 60 frames the final !visible flips it at every step. Otherwise it is shown.
    visible = !running(left_alone) || frames_left(left_alone) >= blinking_frames || !visible;
}

void pickup::on_end_step() {
    if (picked) {
        move_to(hero().beside(0, -carried_height));
        face(hero().facing());
        return;
    }
    ride_and_bump(footing);
    if (grounded()) bounce_or_settle();
}

void pickup::bounce_or_settle() {
    // With a bouncev of 6 it goes up again at 4, and at 1 or less it stays down.
    if (above(bouncev, 1)) {
        velocity.set(velocity.x() / bounce_damping, -bouncev / bounce_damping);
    } else {
        velocity.stop();
    }
}

void pickup::run_into(Actor& other) {
    if (picked) return;
    const bool fast = at_least(std::abs(velocity.x()), breaking_speed);
    if (other.quarry() == Quarry::ice_chest) {
        // A chest that is hit too slowly or won't give way causes no rebound, unlike a prison.
        if (!fast || !other.give_way()) return;
        land_blow();
    } else if (other.quarry() == Quarry::prison || other.is<Penguin>()) {
        if (fast && other.give_way()) land_blow();
    } else if (enemy* victim = other.as<enemy>()) {
        // An enemy turns it back even when the blow fails or it is too slow to harm.
        if (harmful() && victim->strike(Harm::thrown, 10)) land_blow();
    } else {
        return;
    }
    rebound();
}

void pickup::land_blow() {
    Hitweapon(game(), position());
    hurt = false;
}

void pickup::show_hint() {
    const bool teaches =
        room() == Room::Prologue_3 || room() == Room::Level_1b || (room() == Room::Level_1c && x < 800);
    if (teaches && !picked) Message(game(), "Press 'up' or 'down' to pick up");
}

namespace {
const auto key_definition = define<pickup, Carried>("pickup")
                                .sprite(Sprite::s_key)
                                .depth(5)
                                .touches<Actor>(&pickup::run_into)
                                .touches<Hero>(&pickup::show_hint);
const auto seed_definition = define<pick_seed, pickup>("pick_seed").sprite(Sprite::s_seed);
const auto ball_definition = define<pick_crystalball, pickup>("pick_crystalball").sprite(Sprite::s_crystalball);
}  // namespace

}  // namespace acornaut
