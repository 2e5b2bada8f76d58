// The forest's boss and his things: the mushroom house he lives in and the pickaxe he throws.
#pragma once

#include "bosses/boss.h"

namespace acornaut {

class Pickaxe;

/// Charges, spins, and throws his pickaxe. Stomped, he ducks behind his arms, and only his own pickaxe, coming back
/// to him while he cowers, can strike him. Four strikes beat him.
class Dwarf final : public boss {
public:
    enum class Action { none, appear, appear2, walk, spin, throw_, catch_, hit, hit2, die };
    enum Timer : TimerId { charges = 0, stops = 1, stands_up = 2, recovers = 3, lies_still = 4, turn_cools = 5 };
    static constexpr int full_life = 40, strike = 10, angry_below = 20;

    Action action = Action::none;
    int index = 0;  ///< 0 in his house, 1 while its door opens, 2 once he is out.

    /// His house's door stands open.
    void come_out() { action = Action::appear2; }
    void touch_hero(Hero& player);
    void touch_pickaxe(Pickaxe& pick);
    void touch_wall(block_bossleft& wall);

    void on_create() override;
    void appear() override { action = Action::appear; }
    void on_step() override;
    void on_timer(TimerId timer) override;
    void on_animation_end() override;
    void on_draw(const Painter& painter) const override;

private:
    bool angry() const { return life <= angry_below; }
    /// Where the pickaxe must be to come back to him: behind his middle, or level with it.
    bool behind(const Object& thing) const { return (thing.x - x) * facing() <= 0; }

    void step_out();
    void charge();
    void spin_up();
    void keep_spinning();
    void throw_pickaxe();
    void catch_pickaxe(Pickaxe& pick);
    void take_strike(Pickaxe& pick);
    void get_up();
    void give_up();
};

/// Flies out, turns, and comes back along the same line like a boomerang.
class Pickaxe final : public Actor {
public:
    static constexpr TimerId turns = 0, vanishes = 1;
    static constexpr double speed = 9, angry_speed = 11;
    static constexpr int flight = 60, angry_flight = 50;

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override { rotation += 20; }
    void touch_hero(Hero& player);
};

/// The dwarf's home. Its door opens when the fight starts, and the room's way out lies far above it.
class Mushroomhouse final : public Actor {
public:
    static constexpr TimerId door_swings = 0, door_stands_open = 1;

    double sindex = 0;  ///< The frame of the door that it draws over itself.

    void open_door();

    void on_create() override { hold_frame(0); }
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;
};

}  // namespace acornaut
