// The ground, and the markers that things steer by. Each is 16 by 16 from its top left corner, times its scale, and
// is not seen: the room's scenery is its picture.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// Solid wall, floor and ceiling.
class block : public Actor {};
class block_ice final : public block {};

/// A floor that is landed on from above only. Its y is its surface.
class owblock : public Actor {};
class owblock_ice final : public owblock {};

/// A one-way floor whose riders follow it. Gadgets make one as their top, and move it.
class platform : public owblock {
public:
    void on_end_step() override;
};

/// Turns moving things round.
class turnblock final : public Actor {};
class ladder final : public Actor {};
/// A bar to hang from.
class hangblock final : public Actor {};

/// Any body of water. It does nothing: those who enter it know how to behave there.
class Waters : public Actor {
public:
    void on_create() override;
    void on_draw(const Painter& painter) const override;
};

/// Takes the hero elsewhere when he presses up in front of it.
class teleportblock final : public Actor {
public:
    double xpos = 0, ypos = 0;
    std::optional<Room> level;  ///< A room to go to instead.

    void on_create() override;
    void on_use() override;
    void on_timer(TimerId) override;
    void show_hint();

private:
    bool butler = false;  ///< It has carried the mansion's guide, and now always does.
};

/// Makes a piece of ground of a size in pixels.
template <class Ground>
Ground& lay(const Lookup& maker, Point corner, double width, double height = 16) {
    Ground& ground = maker.create<Ground>(corner);
    ground.scale_x = width / TerrainCell::size;
    ground.scale_y = height / TerrainCell::size;
    return ground;
}

}  // namespace acornaut
