// The Robot's four tools in turn, the order they come in at each life, and Cassy's runs from the storeroom.
//
// Each attack is a timer of its own that fires once for each step, `index2` counting the steps; timer 6 ends an
// attack, or the reeling after a hit, and arms the next one.
#include "bosses/robot/robot.h"
#include "bosses/robot/robot_weapons.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "world/carried/magnet.h"

namespace acornaut {

class Cassy;

namespace {

using enum Robot::Action;

/// What follows each attack, for lives 1 to 4: after the laser, the saw, the gun and the balls.
constexpr Robot::Action next_attacks[4][4]{
    {saw, gun, balls, laser},
    {saw, balls, laser, gun},
    {gun, balls, saw, laser},
    {saw, balls, laser, laser},  // At four lives the gun never comes.
};

// The column is how far `finished` lies from laser, so the enum must keep laser, saw, gun and
// balls in a row, in the order of the table's columns. At life 3 after the gun: row 2, column 2,
// the saw. Values out of range fall on the nearest row or column.
Robot::Action next_attack(int life, Robot::Action finished) {
    const int column = std::clamp(static_cast<int>(finished) - static_cast<int>(laser), 0, 3);
    return next_attacks[std::clamp(life, 1, 4) - 1][column];
}

/// What opens the fight at each life after a hit.
Robot::Action first_attack(int life) { return life == 3 ? laser : life == 2 ? gun : saw; }

/// What Cassy brings for each life, from 1 to 4, and how she says to use it.
struct Counter {
    TypeId type;
    Point offset, speed;
    int said_for;  ///< Frames.
    std::string_view line;
};

const Counter counters[4]{
    {type_of<pick_mirror>(), {5, -10}, {1, -7}, 120, "A mirror! Stand in his laser and bounce it back into his eye!"},
    {type_of<pick_magnet>(),
     {0, -10},
     {3, -5},
     120,
     "A magnet! Hold it up, catch one of his balls, and walk it into him!"},
    {type_of<Robot_pick>(), {0, -10}, {3, -5}, 100, "Another bomb! Jump as you throw, to reach him up there!"},
    {type_of<Robot_pick>(), {0, -10}, {3, -5}, 100, "Catch! A bomb! Lift it, then throw it right at him!"},
};

// From 750, ten frames at speed 2 take Cassy to about 770, past the limit of 760. That is how
// delivery_timer() tells her standing at her post from her standing after a throw.
constexpr double cassy_post_limit = 760, cassy_start = 750;

}  // namespace

// The attacks share `index2`, so it goes back to 0 for the new timer to begin at its first step.
// `action` stays as the caller left it until that step sets it.
void Robot::arm_attack(Action attack, int frames) {
    index2 = 0;
    switch (attack) {
        case Action::laser: start(laser_step, frames); return;
        case Action::saw: start(saw_step, frames); return;
        case Action::gun: start(gun_step, frames); return;
        default: start(balls_step, frames); return;
    }
}

void Robot::end_attack() {
    const double voice = looks().real(0.5, 1.5);
    play(looks().pick<SoundId>({Sound::sound_robot2, Sound::sound_robot3}), voice);
    const Action finished = action;
    index2 = 0;
    action = Action::normal;
    // The balls' timer keeps rearming itself. Left running, it would fire with `index2` reset and
    // begin the balls again on top of the next attack. The saw's and the gun's are cancelled in
    // put_tool_away().
    if (finished == Action::balls) {
        cancel(balls_step);
        walk = Walk::middle;
    }
    arm_attack(next_attack(life, finished), finished == Action::balls ? 100 : 50);
}

void Robot::recover() {
    play(looks().pick<SoundId>({Sound::sound_robot2, Sound::sound_robot3}), looks().real(0.5, 1.5));
    play(looks().pick<SoundId>({Sound::sound_robot2, Sound::sound_robot3}));
    index2 = 0;
    pupil_open = true;
    dir = Dir::at_hero;
    action = Action::normal;
    spikes = false;
    arm_attack(first_attack(life), 50);
    start(delivery_step, life == 3 ? 1000 : 600);
}

// The eye laser

void Robot::laser_timer() {
    // A full run takes 50 frames, then 40 with the pupil shut, then the beam. Step 3 arms no
    // timer: watch_laser() takes over. The fight's opening enters at step 2, so that step has to
    // set `action` itself.
    switch (index2) {
        case 0:
            action = Action::laser;
            play(Sound::sound_clunk2, looks().real(0.5, 1.5));
            if (life == 1) spikes = true;
            move_speed = 1;
            dir = random().one_in(2) ? Dir::left : Dir::right;
            index2 = 1;
            start(laser_step, 50);
            return;
        case 1:
            pupil_open = false;
            index2 = 2;
            start(laser_step, 40);
            return;
        case 2: {
            action = Action::laser;
            index2 = 3;
            create<Robot_laser>(position());  // It starts from the side the eye looks to.
            move_speed = calm() ? 0.1 : 0.2;
            // The turn has to follow the create, since the beam has taken its starting side from
            // `dir` by then.
            dir = dir == Dir::right ? Dir::left : Dir::right;
            return;
        }
        default: return;
    }
}

void Robot::watch_laser() {
    // The saw and the gun pass through step 3 too, so this must be called during the laser attack
    // alone. Testing attack_ends keeps its countdown from being started twice.
    if (index2 != 3 || exists<Robot_laser>() || running(attack_ends)) return;
    dir = Dir::at_hero;
    pupil_open = true;
    move_speed = 0.25;
    start(attack_ends, 1);
}

// The saw

void Robot::saw_timer() {
    const auto flip_sides = [this] {
        dir = dir == Dir::left ? Dir::right : Dir::left;
        walk = walk == Walk::left ? Walk::right : Walk::left;
    };
    // Steps 0 to 2 run once, then 3, 4 and 5 repeat until put_tool_away() cancels the timer. Step
    // 5 sets `index2` back to 3 and returns before the shared increment.
    switch (index2) {
        case 0:
            if (life == 1) spikes = true;
            play(Sound::sound_clunk1, looks().real(0.5, 1.5));
            action = Action::saw;
            arm1_y = 26;
            arm1_rot = arm2_rot = 0;
            swung_once = false;
            start(saw_step, 35);
            break;
        case 1:
            play(Sound::sound_clunk2, looks().real(0.5, 1.5));
            create<Robot_razor>(forearm_tip());
            start(saw_step, 35);
            break;
        case 2: {
            move_speed = 0.5;
            for (Robot_razor& saw : each<Robot_razor>()) saw.active = Robot_razor::spinning;
            audio().loop(Sound::sound_engine);
            const int side = hero().x > x ? 1 : -1;
            walk = side > 0 ? Walk::right : Walk::left;
            dir = side > 0 ? Dir::right : Dir::left;
            arm1_speed = side;
            // With the hero to the right at life 1 or 2, the arms' speeds go 1 and 3, 0.5 and 3,
            // -0.5 and -6, -1 and -6, and the second arm keeps to 6 either way from then on. At
            // life 3 or 4 they go 1 and 1, 0.5 and 5, -0.5 and -5, -1 and -1.
            arm2_speed = side * (life <= 2 ? 3 : 1);
            start(saw_step, 40);
            break;
        }
        case 3:
            arm1_speed /= 2;
            if (std::abs(arm2_speed) == 1) arm2_speed = 5 * sign(arm1_speed);
            start(saw_step, 15);
            break;
        case 4:
            if (std::abs(arm2_speed) == 3) arm2_speed *= 2;
            arm1_speed = -arm1_speed;
            arm2_speed = -arm2_speed;
            start(saw_step, 15);
            break;
        case 5:
            if (std::abs(arm2_speed) == 5) arm2_speed /= 5;
            flip_sides();
            arm1_speed *= 2;
            index2 = 3;
            start(saw_step, 80);
            // Armed at the first swing alone. A cycle lasts 110 frames, less than either time
            // given here, so arming it again each cycle would put the end off for ever.
            if (!std::exchange(swung_once, true)) start(tool_away, calm() ? 155 : 175);
            return;
        default: return;
    }
    ++index2;
}

void Robot::put_tool_away() {
    play(Sound::sound_clunk2, looks().real(0.5, 1.5));
    index2 = putting_away;
    for (Robot_razor& saw : each<Robot_razor>()) saw.retract();
    arm1_speed = arm2_speed = 0;
    walk = Walk::middle;
    dir = Dir::at_hero;
    start(attack_ends, 60);
    cancel(saw_step);
    cancel(gun_step);
}

// The rocket gun

void Robot::gun_timer() {
    switch (index2) {
        case 0:
            play(Sound::sound_clunk1, looks().real(0.5, 1.5));
            action = Action::gun;
            arm1_rot = 0;
            arm1_y = -8;
            gun_scale = 1;
            // The first volley leaves 30 + 60 + 4 = 94 frames from here and the next 14 later, so
            // 100 frames hold one volley and 120 hold two.
            start(tool_away, calm() ? 100 : 120);
            start(gun_step, 30);
            index2 = 1;
            return;
        case 1:
            play(Sound::sound_clunk2, looks().real(0.5, 1.5));
            start(gun_step, 60);
            index2 = 2;
            return;
        case 2:
            index2 = 3;
            start(gun_step, 4);
            return;
        case 3:
            gun_scale = 1;
            fire_rockets();
            index2 = 2;
            start(gun_step, 10);
            return;
        default: return;
    }
}

void Robot::aim_gun() {
    if (index2 == 3) approach(gun_scale, 0.5, 0.1);
    if (index2 != 2 && index2 != putting_away) return;
    const double goal = index2 == putting_away ? heading::down : direction_between(gun_pivot(), hero().beside(0, -10));
    // Adding 360 before the wrap keeps the difference from 0 up to 360, and below 180 the shorter
    // way is toward smaller angles. From 10 to a goal of 350 it is 20, so the gun turns by -3
    // through 0.
    const double difference = wrap(gun_rot - goal + 360, 360);
    if (difference >= 3) gun_rot += difference < 180 ? -3 : 3;
    gun_rot = wrap(gun_rot, 360);
    // It never points higher than a little above level.
    if (gun_rot > 140 && gun_rot < 170) gun_rot = 170;
    // The gun turns 3 degrees a step and cannot leap this band of 10. At 10 with a goal of 60 it
    // goes to 13 and is set back to 10.
    if (gun_rot > 10 && gun_rot < 20) gun_rot = 10;
}

void Robot::fire_rockets() {
    play(Sound::sound_bump4);
    effect(Layer::front, Effect::smoke, EffectSize::medium, colour::grey, gun_pivot() + polar(gun_rot, 15));
    for (int rocket = 0; rocket < 4; ++rocket) {
        const Point jitter{random().real(-3, 3), random().real(-3, 3)};
        auto& shot = create<Robot_rocket>(gun_pivot() + polar(gun_rot, 10) + jitter);
        // on_create() has already given the rocket its speed and target, so this changes the
        // heading alone, by up to 40 degrees off the barrel.
        shot.velocity.set_direction(gun_rot + random().real(-40, 40));
    }
}

// The balls

void Robot::balls_timer() {
    const int pace = calm() ? 80 : 40;
    switch (index2) {
        case 0:
            action = Action::balls;
            // At a pace of 40 these 190 frames hold three drops, at 40, 100 and 160; at 80 they
            // hold two, at 80 and 180.
            start(attack_ends, 190);
            walk = Walk::follow;
            start(balls_step, pace);
            index2 = 1;
            return;
        case 1:
            // Undoes squash_before_drop(), which has brought him to about 0.8 high and 1.2 wide.
            set_scale(1);
            play(Sound::sound_pop);
            for (int ball = 0; ball < 4; ++ball) create<Robot_ball>(beside(0, 16));
            walk = Walk::none;
            start(balls_step, 20);
            index2 = 2;
            return;
        default:
            walk = Walk::follow;
            start(balls_step, pace);
            index2 = 1;
            return;
    }
}

void Robot::squash_before_drop() {
    if (index2 != 1 || !running(balls_step) || frames_left(balls_step) > 20) return;
    scale_y -= 0.01;
    scale_x += 0.01;
}

// Cassy's deliveries: she runs in from her post, throws, and runs back.

void Robot::delivery_timer() {
    Object* thief = cassy();
    if (!thief) return;
    const double speed = thief->velocity.x();
    // Her own speed tells the stage of the run: at rest left of the limit she sets out, at 2 she
    // throws, at rest beyond it she turns back, at -3 she stops. The last stage arms no timer, so
    // she stays until recover() starts another delivery.
    if (speed == 0 && thief->x < cassy_post_limit) {
        cassy_post = thief->x;
        thief->move_to({cassy_start, thief->y});
        thief->velocity.set_x(2);
        start(delivery_step, 10);
    } else if (speed == 2) {
        throw_counter(*thief);
        start(delivery_step, 40);
    } else if (speed == 0) {
        thief->velocity.set_x(-3);
        start(delivery_step, 10);
    } else if (speed == -3) {
        thief->velocity.set_x(0);
    }
}

void Robot::throw_counter(Object& thief) {
    thief.velocity.set_x(0);
    const Counter& counter = counters[std::clamp(life, 1, 4) - 1];
    Object& gadget = create(counter.type, thief.position() + counter.offset);
    gadget.velocity.set(counter.speed.x, counter.speed.y);
    say(*this, {{.text = std::string(counter.line), .speaker = type_of<Cassy>(), .automatic = counter.said_for}},
        Hold::unlock);
}

}  // namespace acornaut
