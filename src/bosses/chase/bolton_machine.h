// Bolton's walking machine: the pursuer of the chase through the villains' hold. It cannot be hurt, has no life and
// no bar; the chase that builds it also stops it.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Bolton_boss final : public Actor {
public:
    enum class Action { stand, walk };

    Action action = Action::stand;

    /// Sets off after so many frames, and speeds up toward the right.
    void set_off_in(int frames) { start(sets_off, frames); }
    /// Stops where it is, hovering, and plants its legs wide.
    void stand_still();
    /// Grows its lower body and its cannon.
    void build_cannon() { cannon_stage = CannonStage::body; }
    Point muzzle() const { return beside(4, 52); }
    bool crushed() const { return wrecked; }
    /// A weight falls on it from above. Once only, while it still hovers.
    void crush(Actor& weight);

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

    // Where its feet come down: the hold's floor.
    static constexpr double floor_y = 272;

private:
    enum Timer : TimerId {
        arms_turn = 0,
        legs_turn = 1,
        bobs = 2,
        hovers = 3,
        strides = 4,
        ring_turns = 5,
        sets_off = 8,
        stumbles = 9,
    };
    enum class Stage { body, thighs, shins, upper_arms, forearms, hands, ring, done };
    enum class CannonStage { none, body, barrel, done };

    struct Leg {
        double x;  ///< Its hip, across from the middle of the head.
        double hip, knee;
        bool front;
    };

    void assemble();
    void swing();
    void bend_knees();
    void clunk(SoundId sound) const;
    void draw_leg(const Painter& painter, const Leg& leg) const;
    void draw_arm(const Painter& painter, Point shoulder, double upper, double lower, double hand,
                  SpriteId hand_sprite) const;

    Stage index = Stage::body;
    CannonStage cannon_stage = CannonStage::none;
    bool hovering = false;  ///< The head has finished its leap.
    bool wrecked = false;

    double bxscale = 0, byscale = 0, l1xscale = 0, l1yscale = 0, l2xscale = 0, l2yscale = 0;
    double a1xscale = 0, a1yscale = 0, a2xscale = 0, a2yscale = 0, hxscale = 0, hyscale = 0;
    double b2yscale = 0, b3yscale = 0, cyscale = 0;

    // Back legs, then front legs.
    Leg legs[4]{{-31, 90, 0, false}, {-25, 100, 0, false}, {-36, -90, 0, true}, {-26, -100, 0, true}};
    double a1rot = -40, a2rot = 60, a1brot = 20, a2brot = 20, h1rot = 50, h2rot = -70;

    int arotindex = 1, lrotindex = 1;
    int stride[4]{1, -1, 1, -1};  ///< Which way each leg swings while it walks.
    int ringindex = 0, ring_way = 1;
};

}  // namespace acornaut
