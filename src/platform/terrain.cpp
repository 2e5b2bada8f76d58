/*
 * Builds one object for each terrain cell and an index of them by grid square, then answers
 * overlap queries from that index. The constructor first makes the cells and measures the grid,
 * then lists every cell under each square it touches. Queries clip a shape to the grid and walk
 * its squares row by row through search. Boxes and types are copied into the index, so a cell must
 * not move or change type afterwards.
 */
#include "platform/terrain.h"

#include <numeric>

namespace acornaut {
namespace {

constexpr int square_bits = 4;
static_assert(1 << square_bits == TerrainCell::size);

/// Above any id that a population hands out.
constexpr std::uint32_t first_id = 1u << 31;

// Shifting rounds down for negative places too: -1 >> 4 is -1, while -1 / 16 would be 0 and share
// a square with the places from 0 to 15.
Box in_squares(const Box& box) {
    return {box.left >> square_bits, box.top >> square_bits, box.right >> square_bits, box.bottom >> square_bits};
}

}  // namespace

Terrain::Terrain(std::span<const TerrainCell> cells) : families_(all_types().size()) {
    for (const auto& [type, at] : cells) {
        Object& cell = *cells_.emplace_back(type->make());
        cell.id_ = ObjectId{first_id + static_cast<std::uint32_t>(cells_.size() - 1)};
        cell.state_ = Object::State::terrain;
        cell.wear(type);
        cell.move_to(at);
        cell.previous = cell.home = at;
        // A cell is filed under its type and all its ancestors, so members() of a parent type
        // includes it.
        for (TypeId family = type; family; family = family->parent) families_[family->index].push_back(&cell);

        const Box squares = in_squares(cell.box());
        grid_ = {std::min(grid_.left, squares.left), std::min(grid_.top, squares.top),
                 std::max(grid_.right, squares.right), std::max(grid_.bottom, squares.bottom)};
    }

    // Needs the finished grid, as square_at counts from its corner and width. A box from 8 to 23
    // touches columns 0 and 1 and is placed in both.
    std::vector<std::pair<std::size_t, Entry>> placed;
    for (const auto& cell : cells_) {
        const Box box = cell->box(), squares = in_squares(box);
        for (int row = squares.top; row <= squares.bottom; ++row) {
            for (int column = squares.left; column <= squares.right; ++column) {
                placed.push_back({square_at(column, row), {box, cell->type(), cell.get()}});
            }
        }
    }
    // Stable, so that cells in one square keep the order in which they were given.
    std::ranges::stable_sort(placed, {}, [](const auto& entry) { return entry.first; });
    starts_.resize(square_at(grid_.left, grid_.bottom + 1) + 1);
    for (const auto& [square, entry] : placed) {
        // Counted one place ahead, so that the running sum yields starts: squares with 2, 0 and 3
        // entries give 0, 2, 0, 3 and then 0, 2, 2, 5. The last number closes the last square.
        ++starts_[square + 1];
        entries_.push_back(entry);
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
}

Object* Terrain::find(ObjectId id) const {
    const auto number = static_cast<std::uint32_t>(id);
    return number >= first_id && number - first_id < cells_.size() ? cells_[number - first_id].get() : nullptr;
}

Object* Terrain::search(TypeId type, const Shape& shape, auto accept) const {
    if (members(type).empty()) return nullptr;
    const Box squares = squares_under(shape.box());
    if (squares.right < squares.left) return nullptr;
    for (int row = squares.top; row <= squares.bottom; ++row) {
        // Neighbouring squares of a row are also neighbours in entries_, so the row is a single
        // run.
        const std::size_t end = starts_[square_at(squares.right, row) + 1];
        for (std::size_t i = starts_[square_at(squares.left, row)]; i < end; ++i) {
            const Entry& entry = entries_[i];
            if (entry.type->is_a(type) && shape.overlaps(Shape(entry.box)) && accept(entry.object)) return entry.object;
        }
    }
    return nullptr;
}

Object* Terrain::overlapping(TypeId type, const Shape& shape) const {
    return search(type, shape, [](Object*) { return true; });
}

void Terrain::gather(TypeId type, const Shape& shape, std::vector<Object*>& found) const {
    search(type, shape, [&found](Object* cell) {
        // A cell in several squares is met several times, and the caller's list may already hold
        // it. Returning false keeps the search going.
        if (std::ranges::count(found, cell) == 0) found.push_back(cell);
        return false;
    });
}

// A box beside the grid comes out with right less than left, which search checks before it looks
// up any square.
Box Terrain::squares_under(const Box& box) const {
    const Box squares = in_squares(box);
    return {std::max(grid_.left, squares.left), std::max(grid_.top, squares.top), std::min(grid_.right, squares.right),
            std::min(grid_.bottom, squares.bottom)};
}

std::size_t Terrain::square_at(int column, int row) const {
    return static_cast<std::size_t>((row - grid_.top) * (grid_.width() + 1) + column - grid_.left);
}

}  // namespace acornaut
