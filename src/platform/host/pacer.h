#pragma once

#include <algorithm>
#include <chrono>

namespace acornaut::host {

/// Says when the game's steps are due. Each is timed from when the last was due, not from when it ran,
/// so that waking late never adds up to a slower game.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the lost time is dropped: a game that raced to make it up would kill the hero.
    static constexpr int most_steps_behind = 3;

    explicit Pacer(Clock::time_point now) : next_step_(now) {}

    Clock::time_point next_step() const { return next_step_; }

    /// Books a step taken at `now`. Returns whether to draw it, which is skipped while catching up.
    bool count_step(Clock::time_point now, int steps_a_second) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / steps_a_second;
        next_step_ = std::max(next_step_ + period, now - (most_steps_behind - 1) * period);
        undrawn_ = next_step_ <= now && undrawn_ < most_steps_behind ? undrawn_ + 1 : 0;
        return undrawn_ == 0;
    }

private:
    Clock::time_point next_step_;
    int undrawn_ = 0;
};

}  // namespace acornaut::host
