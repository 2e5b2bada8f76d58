// The dark of the mansion, with a pool of light round the butler's candle or round the hero.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Blackhole final : public Actor {
public:
    enum class Action { round_candle = 1, round_hero = 2 };

    Action action = Action::round_candle;
    bool toofar = false;  ///< The light is out of view, and all is black.

    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;

private:
    int index = 1;  ///< 1 while the pool widens, -1 while it narrows.
};

}  // namespace acornaut
