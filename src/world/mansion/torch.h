// The mansion's flames: the torches on its walls, and the wisp that leads the hero to its butler.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// Flames and a glow, whose strength is its `alpha`. The bracket is scenery.
class Torch final : public Actor {
public:
    bool carried = false;  ///< Burns lower.

    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

private:
    int phase = 0;
};

/// Sleeps until the raven is beaten. Then it darts on ahead of the hero, and at last lights the `Butler`'s candle.
class Torch_move final : public Actor {
public:
    void wake();

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;

private:
    enum class Action { off, active, move, done };

    void lead_hero();

    Action action = Action::off;
};

}  // namespace acornaut
