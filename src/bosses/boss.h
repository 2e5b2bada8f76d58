// What the six world bosses share. No shot harms one: each is hurt in its own way.
#pragma once

#include "core/contracts/arena.h"
#include "core/effects/remains.h"
#include "core/hero/hero.h"

namespace acornaut {

class boss : public Body {
public:
    int life = 0;

    Quarry quarry() const override { return Quarry::boss; }

    /// The arena has closed: the fight begins.
    virtual void appear() = 0;
    /// The room is entered with this boss beaten. It is parked at (0, 0) by now, and puts back whatever its defeat
    /// had changed in the room.
    virtual void stay_beaten() {}

protected:
    /// The room's arena, which every boss room has.
    boss_start& arena() const;
    /// "Boss:" and a row of icons.
    void draw_life(const Painter& painter, int icons) const;
    void thud() const;
    /// Takes the hero and leaves the `Victim`, which calls the stretcher team and the tally.
    Object& leave_victim(Point at, const Corpse& look) const;
};

}  // namespace acornaut
