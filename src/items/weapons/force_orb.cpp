// The force cannon's orb: it charges beside the hero, then ricochets about and burns up any enemy at all.
#include "items/weapons/shot.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {
namespace {

constexpr ParticleLook motes{.sprite = Sprite::s_glow,
                             .size = {0.5, 0.8},
                             .life = {20, 30},
                             .alpha = {1, 0},
                             .direction = {0, 360},
                             .speed = {0.5, 1},
                             .wiggle = {.direction = 10}};

}  // namespace

class Orb2 final : public Shot {
    static constexpr TimerId runs_out = 0;

    void on_create() override {
        // The width scale doubles as the charge, and charged(), hit_block() and on_draw() read it.
        // From 0 it grows by 0.2 a step, so the orb is full after five steps.
        scale_x = 0;
        // The time spent charging counts toward these 150 frames.
        start(runs_out, 150);
        play(Sound::sound_zap, 0.4);
    }

    void on_step() override {
        emit(Layer::rear, motes, Region::around(position(), 10, 10), 2);
        pulse = (pulse + 20) % 360;
        if (!charged()) {
            approach(scale_x, 1, 0.2);
            // The distance grows with the charge, from 24 at a scale of 0.2 to 35 at full size, so
            // the scale has to be advanced first.
            hold_beside_hero(20 + 15 * scale_x, 11);
        } else if (velocity.still()) {
            // Only an orb at rest is launched. Once it moves, this branch is skipped and the
            // course set by its rebounds stands.
            velocity.set_speed(8);
        }
        if (view().far_from(position(), 200, 100)) destroy();
    }

    void on_timer(TimerId) override { burst(); }

    void hit_enemy(enemy& victim) override {
        // The coins and embers read the victim's place, box and worth, so they come before it
        // vanishes. There is no strike here and no test of what the enemy resists.
        Coins(game(), victim.position(), victim.coins);
        scatter_embers(game(), victim.box(), 20);
        victim.vanish_as_killed();
        play(Sound::sound_burn);
    }

    // Without this empty answer the base class would pass a stunnable enemy on to hit_enemy().
    void hit_stunnable(enemy&) override {}
    void hit_boss() override { burst(); }
    void hit_water() override { burst(); }

    void hit_block(block& wall) override {
        // The charge decides what a wall does: under 0.8 the orb ignores it, from there to just
        // short of full it bursts, and at full charge it rebounds.
        if (below(scale_x, 0.8)) return;
        if (!charged()) return burst();
        Firework_small(game(), position() + polar(velocity.direction(), 15), colour::cyan, colour::white);
        rebound_from(wall);
        // The few degrees of deflection keep it from bouncing back and forth along one line.
        velocity.set_direction(velocity.direction() + random().pick({5, -5, 10, -10}));
        play(Sound::sound_bell, 0.3);
    }

    void on_draw(const Painter& painter) const override {
        // At full charge the drawn size swings between 0.925 and 1.075. The swing is never stored
        // in scale_x, so it can't upset the charge tests.
        const double size = scale_x + 0.075 * sin_degrees(pulse);
        painter.sprite(sprite, 0, position(), {.alpha = 0.8, .scale = {size, size}});
    }

    bool charged() const { return at_least(scale_x, 1); }

    void burst() {
        Firework(game(), position(), colour::white, colour::cyan);
        destroy();
    }

    int pulse = 0;  ///< In degrees.
};

namespace {
const auto definition = define<Orb2, Shot>("Orb2").sprite(Sprite::Orb2);
}

}  // namespace acornaut
