// The ground that never changes: objects of one cell each, found through a grid. They take no events, and all copies
// of a world share them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/object.h"
#include "platform/room_plan.h"

namespace acornaut {

class Terrain {
public:
    explicit Terrain(std::span<const TerrainCell> cells = {});

    std::span<Object* const> members(TypeId type) const { return families_[type->index]; }
    Object* find(ObjectId id) const;
    /// The topmost, then the leftmost.
    Object* overlapping(TypeId type, const Shape& shape) const;
    void gather(TypeId type, const Shape& shape, std::vector<Object*>& found) const;

private:
    struct Entry {
        Box box;
        TypeId type;
        Object* object;
    };

    Box squares_under(const Box& box) const;
    std::size_t square_at(int column, int row) const;
    Object* search(TypeId type, const Shape& shape, auto accept) const;

    std::vector<std::unique_ptr<Object>> cells_;
    std::vector<std::vector<Object*>> families_;
    Box grid_;                         ///< In squares.
    std::vector<Entry> entries_;       ///< Square by square; a cell off the grid's lines is in several.
    std::vector<std::size_t> starts_;  ///< Where each square's entries begin.
};

}  // namespace acornaut
