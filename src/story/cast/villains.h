// The Boss and his henchman Bolton, as puppets for the scenes.
#pragma once

#include "core/body.h"

namespace acornaut {

/// Hops along whenever he is given a speed. His origin is in the middle of his head.
class Boltonhead final : public Body {
public:
    /// Sprouts a fan, and lets down a platform for the Boss.
    void take_off();

    void hit_ground(const block& ground);

    void on_create() override { frame_speed = 0.2; }
    void on_timer(TimerId) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_draw(const Painter& painter) const override;

private:
    static constexpr TimerId bobs = 0;

    void hop();
    void unfold();

    bool flying = false;
    double fan_size = 0, rope_size = 0;
};

/// Walks whenever he is given a speed.
class TheBoss final : public Actor {
public:
    bool floating = false;  ///< He stands on the platform under Bolton.

    void on_create() override { frame_speed = 0; }
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
};

}  // namespace acornaut
