// What using an item starts: an object that runs for a while, outlives the room, and shows its icon in a column at the
// left of the HUD. Most have their effect simply by existing, where others ask for them.
#pragma once

#include "core/actor.h"

namespace acornaut {

class object_powerup : public Actor {
public:
    static constexpr TimerId runs_out = 0;
    static constexpr int until_ended = -1;

    void on_create() final;
    void on_timer(TimerId timer) override;
    void on_step() final;
    void on_destroy() final;
    void on_draw(const Painter& painter) const override;
    /// 0 for the top of the column: how many of those running now were started before it.
    int place_in_column() const;

protected:
    static constexpr int warning_frames = 70;

    object_powerup(Kind kind, int frames) : kind_(kind), frames_(frames) {}

    virtual void begin() {}
    virtual void act() {}
    virtual void finish() {}
    virtual bool blinks() const { return running(runs_out) && frames_left(runs_out) < warning_frames; }

    /// The hero's middle, where most sparkles start.
    Point at_hero() const;

private:
    Kind kind_;
    int frames_;
};

/// False if the item has to stay in its slot.
bool start_power_up(Game& game, Kind kind);

}  // namespace acornaut
