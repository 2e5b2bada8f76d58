// The terrain and scenery of a room while its file is read: cells are gathered, and dressed once all are known.
#pragma once

#include "platform/rooms/dressing.h"
#include "platform/rooms/map_element.h"

namespace acornaut {

namespace tile_depth {
inline constexpr int back_walls = 1000020, props = 1000010, terrain = 1000000, platforms = 999997, secrets = -50;
}

class Landscape {
public:
    /// `theme` is the terrain set of whatever names none.
    explicit Landscape(std::string theme) : theme_(std::move(theme)) {}

    void add_terrain(MapElement& object);
    void add_scenery(MapElement& object);
    /// Moving and crumbling platforms are shown by tiles, which they find at their own place and take along.
    void add_platform_tiles(const MapElement& object, const std::string& set, const Placement& placement);

    const std::string& theme() const { return theme_; }
    void finish(RoomPlan& plan);

private:
    struct Layer {
        Ground ground;
        Strips ledges, bars, ladders;
        std::vector<Tile> props;
    };

    void add_props(MapElement& object, SpriteId sprite);
    void carve(const std::vector<Cell>& cells);
    void top_ladders();
    GroundLook ground_look(const MapElement& object, const std::string& set, const Style& style) const;
    SpriteId strip_piece(const MapElement& object, const std::string& set, const std::string& piece) const;

    std::string theme_;
    std::map<Cell, TypeId> floors_, climbs_;  ///< A cell can hold one of each: a ladder through a ledge.
    std::map<int, Layer> layers_;             ///< By depth.
};

/// Whether the type falls away under the hero, and so has to be placed cell by cell.
bool crumbles(TypeId type);

}  // namespace acornaut
