// The homing missile: it leaves the hero straight, and then curves toward the nearest enemy.
#include "items/weapons/shot.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {
namespace {

constexpr ParticleLook smoke{.sprite = Sprite::s_puff,
                             .colour = mix(colour::grey, colour::dark_grey),
                             .size = {0.1, 0.3},
                             .life = {30, 40},
                             .alpha = {1, 0}};

ParticleLook exhaust(double direction) {
    return {.sprite = Sprite::s_glow,
            .colour = mix(colour::red, colour::yellow),
            .size = {0.3, 0.8},
            .life = {10, 20},
            .direction = direction,
            .speed = {1, 2},
            .wiggle = {.direction = 10}};
}

}  // namespace

class Rocket final : public Shot {
    static constexpr TimerId starts_homing = 0;
    static constexpr double turn_rate = 15;

    void on_create() override {
        velocity.set_speed(6);
        // There may be no enemy to find. choose_course() looks again once homing begins.
        target = nearest_quarry(*this, position());
        start(starts_homing, 5);
        play(Sound::sound_burn);
    }

    void on_step() override {
        // For its first five frames it keeps the course it was fired on.
        if (!running(starts_homing)) {
            choose_course();
            steer();
        }
        // The picture points upward, so a rocket that flies up needs no rotation.
        rotation = velocity.direction() - heading::up;
        emit(Layer::rear, exhaust(velocity.direction() + 180), position(), 5);
        emit(Layer::rear, smoke, position(), 0.25);
    }

    void hit_enemy(enemy& victim) override {
        // It explodes whether or not the strike does any harm.
        victim.strike(Harm::rocket, heavy_damage);
        explode();
    }

    void hit_boss() override { explode(); }
    void hit_block(block&) override { explode(); }
    void hit_water() override { explode(); }

    void hit_thing(Actor& thing, Quarry quarry) override {
        if (quarry == Quarry::gallery_target) return;
        // The thing is asked to give way but its answer is ignored, and the rocket is used up
        // either way.
        thing.give_way();
        Explode2(game(), position());
        destroy();
    }

    void on_draw(const Painter& painter) const override { draw_on_whole_pixel(*this, painter, style()); }

    void choose_course() {
        // A target that has died or sits parked in a prison is given up for the nearest one.
        if (const enemy* prey = find(target); !prey || prey->parked) target = nearest_quarry(*this, position());
        // The target is looked up anew, because the line above may have replaced it or found
        // nothing.
        if (const enemy* prey = find(target)) {
            course = direction_between(position(), prey->aim_point());
            roaming = false;
        } else if (!std::exchange(roaming, true)) {
            // The exchange lets this run only in the first step without a target. Otherwise the
            // rocket would draw a new course in every step and jitter. Finding prey clears the
            // flag, so the next loss draws again.
            course = random().real(0, 360);
        }
    }

    // It turns by at most 15 degrees a step. Flying at 100 with a course of 40 it is 60 off, and
    // goes to 85, 70, 55 and 40. The other way round the difference wraps to 300, which isn't
    // below 190, so it turns upward from 40 to 55.
    void steer() {
        const double off_course = wrap(velocity.direction() - course, 360);
        // Less than one turn off is close enough. Turning on would carry it past the course.
        if (below(off_course, turn_rate)) return;
        velocity.set_direction(wrap(velocity.direction() + (below(off_course, 190) ? -turn_rate : turn_rate), 360));
    }

    void explode() {
        Explode_small(game(), position());
        destroy();
    }

    // A reference and not a pointer, as the enemy may be gone by any later step.
    Ref<enemy> target;
    double course = 0;
    bool roaming = false;  ///< With nothing to aim at, it has picked a course at random.
};

namespace {
const auto definition = define<Rocket, Shot>("Rocket").sprite(Sprite::Rocket);
}

}  // namespace acornaut
