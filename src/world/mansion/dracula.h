// The lord of the mansion, a plump bat count. He tries the hero with wolves and darkness (dracula_trials.cpp), and
// then carries weights for him in the fight with the witch (dracula.cpp).
#pragma once

#include "core/actor.h"

namespace acornaut {

class Weight;

class Dracula final : public Actor {
public:
    /// Rooms give the first state by its number.
    enum class State {
        // In the great hall.
        awaiting_guest = 0,
        welcoming,
        taking_wing,
        challenging,
        leaving_hall,
        wolves_stirring,
        wolves_loose,
        lights_out,
        hall_done,
        // In the maze.
        meeting_in_maze = 10,
        explaining_maze,
        awaiting_in_dungeon,
        explaining_chains,
        leaving_dungeon,
        // On the roof.
        idle = 19,
        sent_for_weight,
        fetching,
        lifting,
        carrying,
        asked_to_drop,
        has_dropped,
        hauling_stone = 30,
        gloating,
    };

    State index = State::awaiting_guest;

    bool busy_with_weight() const { return index >= State::sent_for_weight; }
    /// Shows up at a place, on the wing.
    void fly_in(State errand, Point at);
    void hover();
    /// Unseen and idle.
    void withdraw();

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    /// The hero calls for the weight to be dropped.
    void on_use() override;
    void on_draw(const Painter& painter) const override;
    void lift_weight(Weight& weight);

private:
    enum Timer : TimerId { state_ends, bobs };

    void enter(State state, int frames = 0);
    void spread_wings();
    void fly_off(double speed_x, double speed_y);

    void host_trials();
    void end_trial_state();
    void welcome_guest();
    void take_wing();
    void leave_hall();
    void loose_wolves();
    void put_out_lights();
    void open_way_on();
    void meet_in_maze();
    void wait_in_dungeon();

    void help_fight();
    void head_for_weight();
    void drop_weight();

    double darkness = 0;  ///< Of the whole view.
    int wolfkills = 0;    ///< The world's kills before the wolves came out.
};

}  // namespace acornaut
