/*
 * Holds the state of the timed target game: action, time and var_targets are public and start at
 * idle, 70 and 30, so that other actors can follow the game, as the salesman does when he looks
 * for finish.
 */
#pragma once

#include "core/actor.h"

namespace acornaut {

/// The shooting gallery: for 20 coins, 70 seconds to hit 30 targets with endless acorns.
class target_test final : public Actor {
public:
    enum class Action { idle, start, done, finish };

    static constexpr int fee = 20, ticks_given = 70, targets_placed = 30;

    Action action = Action::idle;
    int time = ticks_given;
    int var_targets = targets_placed;

    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

private:
    enum Timer : TimerId { ticks, host_speaks, walks_out };

    void open_door(bool open) const;
    void begin();
    void tick();
    void give_verdict();
    void give_prize();

    bool leave = false;
};

}  // namespace acornaut
