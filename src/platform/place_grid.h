// Where the awake objects stand, in square cells, so that a test of a place looks at those near it and not at each of
// a crowd in turn: a room made longer costs no more to test in.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_type.h"

namespace acornaut {

class Object;

/// The cells that an object is filed under. None at first.
struct GridCells {
    int left = 0, top = 0, right = -1, bottom = -1;
    friend bool operator==(const GridCells&, const GridCells&) = default;
};

class PlaceGrid {
public:
    /// Files the object under the cells that its box covers now, unless it is filed there already. An object that
    /// changes its type is filed again.
    void file(Object& object);
    void unfile(Object& object);
    void clear();

    /// Calls `action` for each object of the type filed under a cell that the box covers, perhaps more than once; the
    /// caller tests the shapes. False, without a call, when that would mean looking at `most` or more, or the box
    /// covers too many cells: then looking at each of those asked for is as quick.
    bool visit_near(const Box& box, TypeId type, std::size_t most, auto action) const {
        return visit_cells(cells_of(box), type, most, action);
    }
    /// The same for those whose cells meet these, as those that an object is filed under.
    bool visit_cells(const GridCells& cells, TypeId type, std::size_t most, auto action) const {
        if (spans_too_many(cells)) return false;
        std::size_t filed = wide_.size();
        each_cell(cells, [&](std::size_t bucket) { filed += buckets_[bucket].size(); });
        if (filed >= most) return false;
        // A bucket also holds those of far cells that share it, and of other types; what is filed with them tells them
        // apart without a look at the objects themselves.
        const auto visit = [&](const Filed& filed) {
            if (cells_meet(filed.cells, cells) && filed.type->is_a(type)) action(filed.object);
        };
        std::ranges::for_each(wide_, visit);
        each_cell(cells, [&](std::size_t bucket) { std::ranges::for_each(buckets_[bucket], visit); });
        return true;
    }

    static bool cells_meet(const GridCells& one, const GridCells& other) {
        return one.left <= other.right && other.left <= one.right && one.top <= other.bottom && other.top <= one.bottom;
    }

private:
    static constexpr int cell_shift = 6;  ///< Cells of 64 pixels.
    /// An object wider or taller than this many cells is looked at by every test instead.
    static constexpr int most_cells = 12;
    /// Cells share buckets by a hash of their place, so that a room of any size needs no plan of its own.
    static constexpr int bucket_count = 2048;

    static GridCells cells_of(const Box& box);
    static bool spans_too_many(const GridCells& cells) {
        return cells.right - cells.left >= most_cells || cells.bottom - cells.top >= most_cells;
    }
    /// Calls `action` with the bucket of each of the cells in turn.
    static void each_cell(const GridCells& cells, auto action) {
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                const auto mixed =
                    static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
                action(std::size_t{mixed % bucket_count});
            }
        }
    }
    /// An object as a bucket holds it, with its type and the cells that it is filed under.
    struct Filed {
        Object* object;
        TypeId type;
        GridCells cells;
    };
    using Bucket = std::vector<Filed>;

    void each_bucket(const GridCells& cells, auto action);

    std::array<Bucket, bucket_count> buckets_;
    Bucket wide_;
};

}  // namespace acornaut
