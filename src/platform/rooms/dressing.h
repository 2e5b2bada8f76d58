// Gives terrain its looks, from the pieces of a terrain set. docs/content.md shows how the pieces are drawn.
#pragma once

#include <compare>
#include <map>
#include <vector>

#include "platform/room_plan.h"

namespace acornaut {

/// A terrain cell, by its top left corner. Cells sort row by row.
struct Cell {
    int y, x;

    static constexpr Cell at(int x, int y) { return {y, x}; }
    constexpr Cell beside(int across, int down) const {
        return at(x + across * TerrainCell::size, y + down * TerrainCell::size);
    }
    constexpr Point corner() const { return {x, y}; }
    friend constexpr auto operator<=>(Cell, Cell) = default;
};

/// The pieces that a mass of ground is drawn with. Only the fill is a must.
struct GroundLook {
    SpriteId fill, top, cap, side, bottom, corner, tuft;
    Style style;

    /// Without a fill if there is no such set.
    static GroundLook of_set(const std::string& set, const Style& style);
};

/// A piece that repeats along a line: a ledge, a bar, a ladder or a platform.
struct StripLook {
    SpriteId piece;
    Style style;
};

using Ground = std::map<Cell, GroundLook>;
using Strips = std::map<Cell, StripLook>;

/// Ground shows no edge where it leaves the room or meets `in_front`, which may be null.
void dress_ground(const Ground& ground, const Ground* in_front, Point room_size, std::vector<Tile>& tiles);

enum class Run { across, down };
void dress_strips(const Strips& strips, Run run, std::vector<Tile>& tiles);

/// The part of the repeating fill that belongs to a cell.
Tile fill_tile(Cell cell, const GroundLook& look);

}  // namespace acornaut
