// Sits and stares at the hero, then hops at him.
#pragma once

#include "enemies/creature.h"

namespace acornaut {

class Frog final : public Creature {
public:
    /// With this stopped it hops only when it is made to.
    static constexpr TimerId hops = 0;

    double horspeed = 0;  ///< Its speed across, for as long as it is in the air.

    /// With a croak of its own unless `croaks` is false, as when the witch it has been cries for it.
    void leap(double speed_x, double speed_y, bool croaks = true);

    void on_animation_end() override { hold_last_frame(); }

private:
    void set_up() override;
    void behave() override;
    void behave_after_moving() override { ride_and_bump(); }
    void on_behaviour_timer(TimerId) override;
    Corpse corpse() const override;
};

}  // namespace acornaut
