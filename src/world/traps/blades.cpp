// Two blades that a switch sets off once: a saw that skims along the floor, and a crescent that swings round a pivot.
#include "core/hero/hero.h"
#include "sprites/world/traps.h"

namespace acornaut {

class Razor final : public Actor {
    enum class Action { none, move, disappear };
    static constexpr TimerId sinks = 0;
    static constexpr double hidden_depth = 40, flying_depth = 20;  ///< Below where it is placed.

    void on_create() override { y += hidden_depth; }

    void on_step() override {
        rotation += 10;
        if (action == Action::none && active == 1) rise();
        if (action == Action::disappear && at_least(y, home.y + hidden_depth)) destroy();
    }

    void rise() {
        velocity.set(-2, -1);
        if (above(y, home.y + flying_depth)) return;
        action = Action::move;
        velocity.set_y(0);
        play(Sound::sound_helicopter);
        start(sinks, 60);
    }

    void on_timer(TimerId) override {
        action = Action::disappear;
        velocity.set_y(1);
    }

    Action action = Action::none;
};

class Pendulum final : public Actor {
    static constexpr TimerId whistles = 0;
    static constexpr double raised = 180, spent = -160;

    void on_create() override { rotation = raised; }

    void on_step() override {
        if (active != 1) return;
        if (about(rotation, raised)) start(whistles, 20);
        rotation -= 5;
        if (below(rotation, spent)) destroy();
    }

    void on_timer(TimerId) override { play(Sound::sound_swoosh); }
};

namespace {

/// Just behind the terrain, which hides a blade until it comes out.
constexpr int inside_the_walls = 1000001;

void cut(Actor&, Hero& victim) { victim.hurt(); }

const auto razor_definition =
    define<Razor, Actor>("Razor").sprite(Sprite::Razor).depth(inside_the_walls).touches<Hero>(cut);
const auto pendulum_definition =
    define<Pendulum, Actor>("Pendulum").sprite(Sprite::Pendulum).depth(inside_the_walls).touches<Hero>(cut);

}  // namespace
}  // namespace acornaut
