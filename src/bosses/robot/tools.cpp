// The saw on the Robot's forearm, and the rockets of its gun.
#include "bosses/robot/robot.h"
#include "bosses/robot/robot_weapons.h"
#include "core/effects/effects.h"
#include "sprites/bosses/robot/robot_weapons.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {

// Added or taken off in each step, so a saw needs 20 steps to open and 20 to close. That fits the
// 35 frames before saw_timer() sets it spinning and the 60 that put_tool_away() allows.
constexpr double growth = 0.05;

constexpr ParticleLook rocket_sparks{.sprite = Sprite::s_glow,
                                     .colour = mix(colour::red, colour::yellow),
                                     .size = {0.3, 0.8},
                                     .life = {10, 20},
                                     .direction = {0, 360},
                                     .speed = {1, 2}};
constexpr ParticleLook rocket_smoke{.sprite = Sprite::s_puff,
                                    .colour = mix(colour::grey, colour::dark_grey),
                                    .size = {0.1, 0.3},
                                    .life = {30, 40},
                                    .alpha = {1, 0}};

}  // namespace

void Robot_razor::on_create() {
    active = growing;
    set_scale(0);
    if (room() == Room::Level_6f) depth = -17;
}

void Robot_razor::on_step() {
    // Relies on the order of the states: a saw set spinning before it is full size still goes on
    // growing.
    if (scale_x < 1 && active < shrinking) set_scale(std::min(1., scale_x + growth));
    if (active == spinning) rotation += 20;
    if (active == shrinking) {
        set_scale(std::max(0., scale_x - growth));
        if (at_most(scale_x, 0)) {
            // Ends the loop that saw_timer() began; put_tool_away() leaves it sounding until the
            // saw has closed.
            audio().stop(Sound::sound_engine);
            destroy();
        }
    }
}

void Robot_razor::on_end_step() {
    // Done at the end of the step, so that the saw follows where the arm has moved during it.
    if (const Robot* robot = first<Robot>()) move_to(robot->forearm_tip());
}

void Robot_razor::cut(Hero& player) {
    if (active == spinning) player.hurt();
}

void Robot_rocket::on_create() {
    target = hero().beside(0, -10);
    velocity.aim(velocity.direction(), 8);
    tint = colour::grey;
    // Five frames at speed 8 make about 40 pixels of straight flight before it may turn; the fuse
    // ends it after 50.
    start(homing_starts, 5);
    start(fuse, 50);
}

void Robot_rocket::on_timer(TimerId timer) {
    if (timer == homing_starts) {
        homing = true;
    } else {
        burst();
    }
}

void Robot_rocket::on_step() {
    emit(Layer::front, rocket_sparks, position(), 2);
    emit(Layer::rear, rocket_smoke, position(), 2);
    if (homing) {
        // The rocket turns 5 degrees a step by the shorter way: heading 350 with the target at 10
        // gives 340, so it goes up to 355. A difference under 5 is left alone, which keeps it from
        // wavering about its course.
        const double difference = wrap(velocity.direction() - direction_between(position(), target) + 360, 360);
        if (difference >= 5 && difference < 180) velocity.set_direction(velocity.direction() - 5);
        if (difference >= 180) velocity.set_direction(velocity.direction() + 5);
    }
    // A rocket heading at 90 degrees is drawn with the sprite unturned.
    rotation = velocity.direction() - 90;
}

void Robot_rocket::burst() {
    Explode2(game(), position());
    destroy();
}

namespace {
const auto razor_definition =
    define<Robot_razor, Actor>("Robot_razor").sprite(Sprite::Robot_razor).depth(-16).touches<Hero>(&Robot_razor::cut);
const auto rocket_definition = define<Robot_rocket, Actor>("Robot_rocket")
                                   .sprite(Sprite::Robot_rocket)
                                   .depth(-16)
                                   .touches<block>(&Robot_rocket::burst)
                                   .touches<Hero>(&Robot_rocket::burst);
}  // namespace

}  // namespace acornaut
