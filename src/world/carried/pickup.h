// The key, and the parent of everything that the hero lifts over his head and throws.
#pragma once

#include "core/contracts/carried.h"

namespace acornaut {

class enemy;

/// Rides on the hero while carried, bounces while free, hurts what it is thrown at, and goes back to where it started
/// when it has been left alone for a while.
class pickup : public Carried {
public:
    /// Leaves a fresh one of its kind at its start, and is gone.
    void return_home();

    void run_into(Actor& other);
    void show_hint();

    void on_create() override {
        pos = Pos::air;
        take_save_id();
    }
    void on_room_start() override;
    void on_timer(TimerId) override { return_home(); }
    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override { return_home(); }

protected:
    /// The step without its looks: held still while carried, else falling, landing and rebounding from walls.
    void move_freely();
    /// The usual looks: still while carried, and a slow shimmer on the ground.
    void shimmer();
    virtual bool harmful() const { return at_least(std::abs(velocity.x()), 1); }

private:
    void blink_before_returning();
    void bounce_or_settle();
    void land_blow();
    void rebound() { velocity.scale(-0.5, 1); }
};

class pick_seed final : public pickup {};
class pick_crystalball final : public pickup {};

}  // namespace acornaut
