#pragma once

#include "core/actor.h"

namespace acornaut {

/// The part of an explosion that does the harm. It lasts two frames.
class shockwave final : public Actor {
public:
    bool lethal = true;   ///< It hurts the hero too.
    bool cannon = false;  ///< It breaks `xblock`s.

    void on_create() override;
    void on_timer(TimerId) override { destroy(); }
};

}  // namespace acornaut
