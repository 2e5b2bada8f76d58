#pragma once

#include "core/actor.h"

namespace acornaut {

/// The shop, the trader and the pause menu: they freeze the world and stand on a picture of it. No pause menu opens
/// while one exists.
class Panel : public Actor {
public:
    bool has_frozen_world() const { return dummy_.is_set(); }

protected:
    /// Takes the picture, puts everything to sleep but the controller, and leaves an unseen stand-in for the hero.
    void freeze_world();
    /// Does nothing if the world is not frozen.
    void thaw_world();
    /// Draws nothing unless the world is frozen.
    void draw_frozen_world(const Painter& painter) const { painter.snapshot(picture_); }

private:
    Ref<Hero> dummy_;
    Snapshot picture_;
    bool walking_ = false, climbing_ = false;  ///< The keys held as the world froze.
};

}  // namespace acornaut
