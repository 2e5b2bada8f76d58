// An enemy inside a bubble or an ice block. It waits unseen in a corner of the room, while its prison draws it.
#pragma once

#include "core/contracts/enemy.h"

namespace acornaut {

class Prisoner {
public:
    void take(const Actor& prison, enemy& captive);
    /// Null before it is taken, and once it has died by other means.
    enemy* held_by(const Actor& prison) const { return prison.find(captive_); }
    /// Puts it back with its feet at a point, to die in its next step. Returns it, if it is still there.
    enemy* release(const Actor& prison, Point feet) const;
    void draw(const Actor& prison, const Painter& painter, Point feet) const;

    /// Of its box, upright.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Ref<enemy> captive_;
    SpriteId captive_mask_;
    int width_ = 0, height_ = 0;
    Point origin_;  ///< From its feet: a flier's lies in the middle of its body.
};

}  // namespace acornaut
