// Firing, throwing, ducking, and whatever the up and down keys find to do.
#include "core/contracts/carried.h"
#include "core/contracts/movie.h"
#include "core/hero/scripts.h"
#include "items/services.h"
#include "sprites/core/hero.h"

namespace acornaut {

class Dracula;
class Machine;
class Phonebooth;
class Salesman;
class Shadowman;
class shop;
class skip_cinematic;
class trader;

namespace {

constexpr double climbing_speed = 2, crouch_animation = 0.7;

// The pose also identifies the gun while it fires: finish_shot looks it up by the hero's sprite.
// Two guns must therefore not share one.
struct Gun {
    Kind kind;
    SpriteId pose;
    int shot_after, last_frame;
};

// A weapon that is not listed here is thrown by hand.
constexpr Gun guns[]{
    {Kind::bubble, Sprite::Egun, 1, 7},
    {Kind::zap, Sprite::Egunzap, 4, 6},
    {Kind::force_cannon, Sprite::Ehandcannon, 1, 6},
};

/// On the villains' ship he must not lose the crystal ball.
bool holds_on_tight(const Hero& hero) {
    return hero.room() == Room::Prologue_3 || hero.room() == Room::Prologue_3chase;
}

void begin_throw(Hero& hero) {
    hero.animate(hero.pickedup ? Sprite::EPthrow : Sprite::Ethrow, 1);
    hero.start(Hero::shot_leaves, 4);
    // A hero who is neither rising nor on a platform gets a small lift with the throw.
    if (hero.velocity.y() >= 0 && !hero.platformed) hero.velocity.add(0, -2);
}

void begin_shot(Hero& hero) {
    // An end still pending from the last action would set him free in the middle of this shot.
    hero.cancel(Hero::action_ends);
    hero.attack = attack_shoot;
    hero.frame = 0;
    const auto gun = std::ranges::find(guns, hero.global().weapon().kind, &Gun::kind);
    // Full hands come before any gun: he throws his load whatever weapon is chosen.
    if (hero.pickedup || gun == std::end(guns)) return begin_throw(hero);
    hero.animate(gun->pose, 0.5);
    hero.start(Hero::shot_leaves, gun->shot_after);
}

void finish_shot(Hero& hero) {
    const auto gun = std::ranges::find(guns, hero.sprite, &Gun::pose);
    // Poses outside the table, such as the throws, end at frame 12, or at their last frame if they
    // are shorter.
    const int last_frame = std::min(gun == std::end(guns) ? 12 : gun->last_frame, hero.last_frame());
    // The running() test keeps later steps from putting the end off again.
    if (at_least(hero.frame, last_frame) && !hero.running(Hero::action_ends)) hero.start(Hero::action_ends, 1);
}

void stand_up(Hero& hero) {
    hero.attack = attack_free;
    // Every duck starts from this stage, so it is reset whenever he is set free.
    hero.index = Duck::going_down;
}

// Goes through three stages: down, crawling, and up again. Positive gravity means that he has lost
// the ground, which breaks the duck off at once.
void crouch(Hero& hero) {
    if (hero.gravity > 0) {
        stand_up(hero);
        hero.velocity.set_x(0);
    } else if (hero.index == Duck::going_down) {
        hero.animate(Sprite::Educk, crouch_animation);
        if (above(hero.frame, 4)) hero.index = Duck::down;
    } else if (hero.index == Duck::getting_up) {
        // The animation runs backwards here, so a frame below one step's worth means that he is
        // upright.
        if (below(hero.frame, crouch_animation)) stand_up(hero);
    } else if (!holds(hero, Key::down, PadKey::down) && !hero.touching<block>(0, -4)) {
        // Reached only when the key is up and no block lies within 4 above him; under a low
        // ceiling he goes on crawling.
        hero.velocity.set_x(0);
        hero.index = Duck::getting_up;
        hero.animate(Sprite::Educk, -crouch_animation);
        // Played backwards, the animation has to begin at its end.
        hero.frame = hero.last_frame();
    } else {
        hero.animate(Sprite::Ecrawl, 1);
        if (std::abs(hero.velocity.x()) < 1) hero.hold_frame(0);
    }
}

bool stands_free(const Hero& hero) { return hero.grounded() && hero.attack == attack_free && !hero.pickedup; }

bool pick_up(Hero& hero) {
    if (!stands_free(hero) || !hero.touching<Carried>() || hero.touching<block>(0, -10)) return false;
    // The touching test above has made sure that there is one to dereference.
    hero.carry(*hero.nearest<Carried>(hero.position()));
    return true;
}

// Returns whether something was used, so that callers can chain attempts with || and stop at the
// first success.
template <class T>
bool use_nearest(const Hero& hero, double reach_down = 1) {
    if (!hero.touching<T>(0, reach_down)) return false;
    hero.nearest(type_of<T>(), hero.position())->on_use();
    return true;
}

bool trade(const Hero& hero) {
    // An open shop or trader keeps the same key from opening another.
    return (!hero.exists<shop>() && use_nearest<Machine>(hero)) ||
           (!hero.exists<trader>() && use_nearest<Salesman>(hero));
}

bool mount(Hero& hero, const ladder* rungs, double step, double speed) {
    // He must stand strictly within the ladder's 16 units. With rungs at x 64 he may be between 64
    // and 80, and is moved to 72.
    if (!rungs || !stands_free(hero) || hero.x <= rungs->x || hero.x >= rungs->x + 16) return false;
    hero.attack = attack_ladder;
    hero.slip = hero.brake = false;
    hero.move_to({rungs->x + 8, hero.y + step});
    hero.velocity.set(0, speed);
    return true;
}

/// In the witch's fight both keys tell the count to drop his weight.
bool signal_dracula(const Hero& hero) {
    if (hero.room() != Room::Level_4g) return false;
    if (Object* count = hero.first(type_of<Dracula>())) count->on_use();
    // True even when no count is found: in this room the key is used up either way, so Hero_duck
    // does not go on to duck.
    return true;
}

}  // namespace

bool holds(const Hero& hero, Key key, PadKey pad_key) {
    return hero.world().keys.held(key) || std::ranges::count(hero.global().device, pad_key) > 0;
}

void Hero_weapon(Hero& hero) {
    // Comes before the test for control, so that a cinematic can be skipped while he is being
    // driven.
    if (Object* skipper = hero.first(type_of<skip_cinematic>())) skipper->on_use();
    if (holds_on_tight(hero) || hero.water || !hero.in_control()) return;
    if (hero.attack == attack_free || hero.attack == attack_roll) begin_shot(hero);
    // During a movie in this room the throw replaces whatever begin_shot has just set up, and it
    // comes even if his current action allowed no shot.
    if (hero.room() == Room::Level_6sh && hero.exists<movie>()) begin_throw(hero);
}

void release_shot(Hero& hero) {
    const bool aiming_up = holds(hero, Key::up, PadKey::up);
    if (!hero.pickedup) return fire_weapon(hero.game(), aiming_up);
    // The load may have vanished since the throw began; his hands are emptied all the same.
    if (Carried* load = hero.find(hero.pickeditem)) {
        load->throw_at((aiming_up ? 2 : 4) * hero.facing(), aiming_up ? -6.5 : -3);
    }
    hero.empty_hands();
}

void step_actions(Hero& hero) {
    if (hero.in_control()) {
        if (hero.attack == attack_shoot) finish_shot(hero);
        if (hero.attack == attack_roll) hero.frame_speed -= 0.02;
        if (hero.attack == attack_duck) crouch(hero);
    }
    // Set but not found means that the load was destroyed while he held it.
    if (hero.pickedup && hero.pickeditem.is_set() && !hero.find(hero.pickeditem)) {
        stand_up(hero);  // Driven or not.
        hero.empty_hands();
    }
}

void Hero_duck(Hero& hero) {
    if (hero.touching<Shadowman>()) return;
    if (hero.attack == attack_ladder) return hero.velocity.set_y(climbing_speed);
    // The order decides what the key does. Picking up needs empty hands, so a press with a load
    // goes on to put it down, and only a press that finds nothing else leads to a duck.
    if (pick_up(hero)) return;
    if (hero.pickedup && !holds_on_tight(hero)) {
        if (Carried* load = hero.find(hero.pickeditem)) load->put_down();
        return hero.empty_hands();
    }
    if (trade(hero)) return;

    if (const ladder* rungs = hero.at_point<ladder>(hero.beside(0, 1)); rungs && !hero.pickedup) {
        // The branch is taken even if mount() refuses, so above a ladder he never ducks.
        mount(hero, rungs, 10, climbing_speed);
    } else if (hero.attack == attack_hang) {
        hero.attack = attack_free;
        hero.start(Hero::grab_pause, 3);
        hero.pos = Pos::air;
    } else if (!signal_dracula(hero) && stands_free(hero)) {
        hero.frame = 0;
        hero.attack = attack_duck;
        hero.index = Duck::going_down;
    }
}

void Hero_up(Hero& hero) {
    if (hero.attack == attack_ladder) return hero.velocity.set_y(-climbing_speed);
    // Stops at the first attempt that succeeds, so one press does one thing.
    const bool done = pick_up(hero) || use_nearest<Phonebooth>(hero) ||
                      (hero.grounded() && use_nearest<teleportblock>(hero, 0)) ||
                      mount(hero, hero.meets<ladder>(), -3, -climbing_speed) || trade(hero);
    if (!done) signal_dracula(hero);
}

}  // namespace acornaut
