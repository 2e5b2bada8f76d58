// A room as its file describes it. Entering a room builds it afresh from this.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/object_type.h"
#include "platform/path.h"

namespace acornaut {

struct TerrainCell {
    static constexpr int size = 16;

    TypeId type;
    Point at;
};

struct Placement {
    TypeId type;
    Point at;
    Point scale{1, 1};  ///< The create handler already sees scale and rotation,
    double rotation = 0;
    std::vector<std::pair<std::string, std::string>> settings;  ///< but these come after it.
    int line = 0;                                               ///< In the room's file.
};

/// A piece of scenery.
struct Tile {
    SpriteId sprite;  ///< None once it is removed.
    Point at;
    double frame = 0;
    double frame_speed = 0;
    Style style;
    std::optional<PixelArea> part;  ///< Measured from the sprite's origin.
};

/// All the tiles of one depth, drawn in order.
struct TileLayerPlan {
    int depth = 0;
    bool visible = true;
    std::shared_ptr<const std::vector<Tile>> tiles;
};

/// A picture behind the room. Its origin lies at `offset`, plus either its slot's position or its parallax.
struct Backdrop {
    SpriteId sprite;
    Point offset;
    std::optional<int> slot;  ///< One of the eight that code moves (see `BackgroundSlot`).
    Point parallax;           ///< Without a slot: 0 stays on the screen, 1 stays in the room.
    Point drift;              ///< Pixels a frame.
    bool repeat_x = true, repeat_y = false;
    bool extend_top = false, extend_bottom = false;  ///< Its outermost row goes on to the edge of the view.
    Colour tint;
    double alpha = 1;
    std::optional<int> depth;  ///< Sorts it among the tiles and objects instead, as for fog.
};

struct RoomPlan {
    int width = 320, height = 240;
    Colour colour = colour::black;
    std::optional<Point> view_start;
    std::vector<Backdrop> backdrops;  ///< Farthest first.
    std::vector<TileLayerPlan> tile_layers;
    std::vector<TerrainCell> terrain;
    std::vector<Placement> objects;
    std::map<std::string, Path, std::less<>> paths;
    std::string file;  ///< For saying where a mistake is.
};

/// Shared by all copies of a world, perhaps on several threads.
class RoomSource {
public:
    virtual ~RoomSource() = default;
    virtual std::shared_ptr<const RoomPlan> plan_of(Room room) const = 0;
};

}  // namespace acornaut
