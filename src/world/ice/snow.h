#pragma once

#include "core/actor.h"

namespace acornaut {

/// Lets it snow over the view: gently, or as a blizzard on the summit.
class level_snow final : public Actor {
public:
    bool racing = false;  ///< The ground is made to rush by, so the flakes must too.

    void on_create() override { start(next_flake, 1); }
    void on_timer(TimerId) override;

private:
    static constexpr TimerId next_flake = 0;
};

}  // namespace acornaut
