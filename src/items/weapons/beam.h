// A fast, straight ray with a glittering trail, which does something other than hurt to the enemy that it strikes.
#pragma once

#include "items/weapons/shot.h"

namespace acornaut {

class Beam : public Shot {
public:
    void on_create() override { velocity.set_speed(15); }
    void on_outside_view() override { destroy(); }
    void on_destroy() override { play(Sound::sound_burn); }

protected:
    explicit Beam(Colour colour) : colour_(colour) {}

    /// Call it in every step.
    void fly(const ParticleLook& trail, double trail_radius);
    void burst();

private:
    void hit_stunnable(enemy&) override {}
    void hit_boss() override { burst(); }
    void hit_block(block&) override;

    Colour colour_;
};

/// What a beam's trail is made of.
constexpr ParticleLook glitter(SpriteId sprite, Colour colour, Spread size, Spread life) {
    return {.sprite = sprite,
            .colour = colour,
            .size = size,
            .life = life,
            .alpha = {0.7, 0},
            .direction = {0, 360},
            .speed = {0.2, 0.5},
            .wiggle = {.speed = 0.1f, .direction = 0.1f}};
}

}  // namespace acornaut
