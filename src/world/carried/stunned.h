// An enemy knocked silly: it can be carried about like any other thing until it comes to.
#pragma once

#include "world/carried/pickup.h"

namespace acornaut {

/// Its `left_alone` timer wakes it instead of sending it home. It keeps the save id of the enemy that it was.
class Stunned : public pickup {
public:
    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;

protected:
    /// How long it lies after the blow, unless it comes to rest early.
    virtual int stunned_frames() const = 0;
    /// Hops, and becomes the enemy again.
    virtual void wake_up() = 0;
};

}  // namespace acornaut
