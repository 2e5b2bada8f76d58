// One of the three fairies who live in the crystals. She trails sparkles of her colour.
#pragma once

#include "story/fields/crystal.h"

namespace acornaut {

class Greatfairy final : public Actor {
public:
    /// Start it to make her bob.
    static constexpr TimerId bobs = 0;

    Crystalitem::Type type = Crystalitem::Type::red;

    void on_create() override { frame_speed = 0.2; }
    void on_timer(TimerId) override;
    void on_step() override;
};

}  // namespace acornaut
