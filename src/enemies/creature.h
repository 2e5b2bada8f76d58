// How every regular enemy lives: counted and remembered, stomped or hurting, blinking, captured, and paid for.
// An enemy's own file says only how it differs. The plainest is fields/mushroom.cpp.
#pragma once

#include "core/contracts/enemy.h"
#include "core/effects/remains.h"
#include "core/hero/hero.h"

namespace acornaut {

class Creature : public enemy {
public:
    /// The stomp or the standard hurt.
    virtual void touch_hero(Hero& player);

    void on_create() final;
    void on_room_start() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;

protected:
    /// Its own part of being created. It has its save id by now; clear that if it is never to be remembered.
    virtual void set_up() = 0;
    /// Its step, its end step and its timers (any but `hit_ends`), for as long as it is not captured.
    virtual void behave() = 0;
    virtual void behave_after_moving() {}
    virtual void on_behaviour_timer(TimerId) {}
    /// Once, after its animation and gravity have been stopped.
    virtual void on_captured() {}
    /// The frame on which a capture stops it.
    virtual double captured_frame() const { return 0; }
    virtual void on_stomped() { wound(10); }
    /// A burn pays for itself, so the death that follows pays nothing more. In the fire mode a death outside the hit
    /// blink is taken for a burn too.
    virtual bool burnt() const { return scorched() || (global().hyper == hyper_burning && !hit); }
    virtual Corpse corpse() const = 0;
    /// Leaves `corpse()`. Not called for a silent removal or a burn.
    virtual void leave_remains();

    /// The ground step, the wall turn, facing, the fall cap and the view check of a plain walker.
    Footfall walk(const Footing& footing = {});
    /// A corpse that faces its killer and flies away from it: from the nearest shot, or else from the hero.
    Corpse fleeing(SpriteId picture) const;

    static constexpr double fall_cap = 12;
};

}  // namespace acornaut
