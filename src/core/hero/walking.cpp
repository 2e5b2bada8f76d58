// Walking and jumping: what the direction keys and the jump key do.
#include "core/contracts/arena.h"
#include "core/hero/scripts.h"
#include "sprites/core/hero.h"

namespace acornaut {
namespace {

constexpr double walking_speed = 3, crawling_speed = 2, skating_speed = 5;
constexpr double ice_grip = 0.2, fast_enough_to_skate = 3.5, fast_enough_to_spin = 4;
constexpr double load_height = 16;

/// Speeds here are measured along `way`, so that one rule serves both directions.
double wanted_speed(Hero& hero, int way) {
    const double speed = hero.velocity.x() * way;
    switch (hero.attack) {
        case attack_ladder: return 0;
        case attack_duck:
            // He crawls only when fully down; while going down or getting up he stays put.
            if (hero.index != Duck::down) return 0;
            [[fallthrough]];
        case attack_hang: hero.face(way); return crawling_speed;
        default: break;
    }
    // A hero who is shooting may move but does not turn round.
    if (hero.attack != attack_shoot) hero.face(way);
    if (!hero.slip) return walking_speed;
    if (below(speed, walking_speed)) {
        // On ice he gains 0.2 a call, about 15 calls from rest to 3. The speed is stored with its
        // sign, so a jump or a fall can carry it on.
        hero.slipspeed = (speed + ice_grip) * way;
        return speed + ice_grip;
    }
    // Pushing alone settles at 3; only a speed already above 3.5, without a load, is raised to the
    // skating 5.
    return above(speed, fast_enough_to_skate) && !hero.pickedup ? skating_speed : walking_speed;
}

bool fires_a_gun(const Hero& hero) {
    return hero.attack == attack_shoot && hero.grounded() && !hero.pickedup && hero.sprite != Sprite::Ethrow &&
           hero.sprite != Sprite::EPthrow;
}

void step_forward(Hero& hero, int way, double speed) {
    // Whole pixels, one beyond the step: 3 looks 4 ahead. The tolerance keeps a rounding error
    // just over 3 from counting as 4.
    const int probe = way * (static_cast<int>(std::ceil(speed - tolerance)) + 1);
    const auto* arena_wall = hero.meets<block_bossleft>(probe);
    // An arena wall lets him through inward and stops him outward.
    if (arena_wall && arena_wall->inward() != way) return hero.velocity.set_x(0);

    const Box body = hero.box();
    const int column = (way > 0 ? body.right : body.left) + probe;
    // The load rides above his head, so a block at its height stops him even where his own body
    // would pass.
    if (hero.pickedup && hero.on_line<block>({column, body.top - load_height}, {column, body.top})) speed = 0;
    if (!hero.in_box<block>({column, body.top, column, body.bottom})) return hero.velocity.set_x(speed * way);

    hero.slip = false;
    hero.velocity.set_x(0);
    hero.x = whole(hero.x);
    // He is first freed from any overlap of up to 2, then set against the wall, so he stops
    // touching it without a gap.
    hero.move_out_of<block>(way > 0 ? heading::left : heading::right, 2);
    hero.move_to_contact<block>(way > 0 ? heading::right : heading::left, 3);
}

void walk(Hero& hero, int way) {
    const double speed = hero.velocity.x() * way;
    hero.brake = false;
    if (hero.slip && !hero.grounded() && hero.attack != attack_launched && below(std::abs(speed), skating_speed)) {
        // In the air after ice he keeps his speed, and steering against it halves it. The half is
        // taken from the stored speed, so holding the key for many frames gives 4 to 2 once, not 2
        // to 1 and on to nothing.
        if (speed < 0) hero.velocity.set_x(hero.slipspeed / 2);
        return;
    }
    // Pushing against a slide brakes first; slide does the slowing, and he turns only when nearly
    // still.
    hero.brake = hero.slip && below(speed, -ice_grip);
    if (hero.brake || hero.attack == attack_launched) return;

    double wanted = wanted_speed(hero, way);
    if (fires_a_gun(hero)) {
        // Firing a gun on the ground holds him still, but on ice he has to brake to a stop.
        hero.brake = hero.slip;
        if (hero.brake) return;
        wanted = 0;
    }
    step_forward(hero, way, hero.water && hero.blocked == blocked_free ? wanted / 2 : wanted);
}

void spring(Hero& hero, double speed, SoundId sound) {
    hero.velocity.set_y(speed);
    hero.play(sound, hero.looks().pick({0.9, 1., 1.1}));
}

void jump_off_hold(Hero& hero) {
    hero.platformed = false;
    hero.start(Hero::grab_pause, 10);
    hero.attack = attack_free;
    hero.off2 = true;
    // climb and hang had set the gravity to 0; without this he would rise without end.
    hero.gravity = 0.5;
    spring(hero, -5.5, Sound::sound_jump);
}

void double_jump(Hero& hero) {
    hero.attack = attack_roll;
    hero.animate_from_start(hero.sprite, 1.5);
    hero.start(Hero::action_ends, 12);
    // Spent until he lands, takes hold of something or is launched.
    hero.off1 = true;
    spring(hero, hero.water ? -2 : -5.5, Sound::sound_jump2);
}

void jump_from_ground(Hero& hero) {
    const double speed = hero.velocity.x();
    if (hero.slip) {
        // A jump from ice carries its slide into the air only if he was moving at 0.2 or more;
        // otherwise he steers as from firm ground.
        hero.slip = at_least(std::abs(speed), ice_grip);
        hero.slipspeed = hero.slip ? speed : 0;
    }
    hero.platformed = false;
    hero.off2 = true;
    spring(hero, hero.water ? -3.5 : -8, Sound::sound_jump);
    if (below(std::abs(speed), fast_enough_to_spin)) return;
    // A running start of 4 or more, beyond the walking 3, adds to the jump: -8 becomes -10 on
    // land, and -3.5 becomes -5.5 in water. Hero_jump refuses a double jump out of the spin.
    hero.velocity.add(0, -2);
    hero.animate(Sprite::Espin, 0.8);
    hero.audio().stop(Sound::sound_skate);
}

}  // namespace

void Hero_walkleft(Hero& hero) { walk(hero, -1); }
void Hero_walkright(Hero& hero) { walk(hero, 1); }

void Hero_walkrelease(Hero& hero) {
    if (hero.slip && hero.grounded()) {
        hero.brake = true;
    } else if (hero.attack != attack_launched) {
        // Off the ice this stops him at once. In a flight from ice it brings back the stored
        // speed, undoing the half that steering against it had left.
        hero.velocity.set_x(hero.slip ? hero.slipspeed : 0);
    }
}

void Hero_jump(Hero& hero) {
    const bool free = hero.attack == attack_free;
    if (hero.attack == attack_ladder || hero.attack == attack_hang) {
        jump_off_hold(hero);
    } else if (free && !hero.grounded() && !hero.off1 && !hero.pickedup && hero.sprite != Sprite::Espin) {
        double_jump(hero);
    } else if (!trigger_fire_mode(hero) && free && hero.grounded() && !hero.touching<block>(0, -3)) {
        jump_from_ground(hero);
    }
}

void cut_jump(Hero& hero) {
    const double rise = -hero.velocity.y();
    const bool own_jump = (hero.attack == attack_free || hero.attack == attack_launched) && hero.off2 && !hero.off1;
    // On land any rise is halved, -8 to -4. In water only a rise of 2 or more is, so a jump of
    // -3.5 drops to -1.75 and is not cut again.
    if (own_jump && (hero.water ? rise >= 2 : rise > 0)) hero.velocity.scale(1, 0.5);
}

void stop_climbing(Hero& hero) {
    if (hero.attack == attack_ladder) hero.velocity.set_y(0);
}

}  // namespace acornaut
