// What a room shows that is no object: its colour, its backdrops and its tiles.
#pragma once

#include <array>

#include "platform/room_plan.h"

namespace acornaut {

class Painter;

/// Moves, hides and tints every backdrop that the room has put into it.
struct BackgroundSlot {
    Point position;
    Point speed;  ///< Added to the position every frame.
    bool visible = true;
    Colour tint;
    double alpha = 1;
};

class TileLayer {
public:
    /// Names a tile of this layer for as long as the room lasts.
    using TileId = std::size_t;

    explicit TileLayer(const TileLayerPlan& plan) : depth(plan.depth), visible(plan.visible), tiles_(plan.tiles) {}

    int depth;
    bool visible;
    Point offset;  ///< Shifts the whole layer.

    /// The tile whose origin is at the point, or else the topmost one whose picture covers it.
    std::optional<TileId> find(Point at) const;
    Point position_of(TileId tile) const;
    void move(TileId tile, Point to);
    void remove(TileId tile);

    void draw(const Painter& painter, int age) const;

private:
    Tile& edit(TileId tile);
    Tile current(TileId tile) const;

    std::shared_ptr<const std::vector<Tile>> tiles_;
    std::vector<std::pair<TileId, Tile>> edited_;  ///< Few tiles ever change, so the rest stay shared. By id.
};

class Scenery {
public:
    Scenery() = default;
    explicit Scenery(const RoomPlan& plan);

    Colour colour = colour::black;
    std::array<BackgroundSlot, 8> backgrounds;

    /// An empty layer if the room has none at that depth.
    TileLayer& tiles(int depth);
    const std::vector<TileLayer>& tile_layers() const { return layers_; }

    void advance();
    /// Frames since the room began.
    int age() const { return age_; }
    /// `view` is the corner of the view that parallax is reckoned from.
    void draw(const Backdrop& backdrop, const Painter& painter, Point view) const;

private:
    std::vector<TileLayer> layers_;
    int age_ = 0;
};

}  // namespace acornaut
