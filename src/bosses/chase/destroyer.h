// The villains' flying machine: a head that trails a chain of seven segments and shoots lasers. It cannot be hurt, and
// whatever it touches dies. Scenes set it loose and call it off.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Destroyer final : public Actor {
public:
    static constexpr TimerId fires = 0;
    static constexpr double pursuit_speed = 3;
    /// Where it hovers, seen from the hero: behind him and above his head.
    static constexpr Point hover_offset{-80, -32};

    bool thing = false;  ///< It has built its chain.

    void touch_hero(Hero& player);

    void on_step() override;
    void on_end_step() override;
    void on_timer(TimerId) override;
    void on_animation_end() override;
    void on_draw(const Painter& painter) const override;

private:
    bool hero_alive() const;
    void build_chain();
    void pursue();
    void fire();
};

/// A segment of the chain. It follows the part before it and touches nothing.
class Destroyer_body final : public Actor {
public:
    Ref<Actor> thing;  ///< The part it follows: the head or the segment before.

    void on_step() override;
    void on_draw(const Painter& painter) const override;
};

}  // namespace acornaut
