#include "platform/place_grid.h"

#include <algorithm>

#include "platform/object.h"

namespace acornaut {

GridCells PlaceGrid::cells_of(const Box& box) {
    // Shifting rounds down, also left of and above the room. An object without a mask has a box from its origin to one
    // pixel before it; either way it covers both.
    return {std::min(box.left, box.right) >> cell_shift, std::min(box.top, box.bottom) >> cell_shift,
            std::max(box.left, box.right) >> cell_shift, std::max(box.top, box.bottom) >> cell_shift};
}

void PlaceGrid::each_bucket(const GridCells& cells, auto action) {
    if (spans_too_many(cells)) {
        action(wide_);
        return;
    }
    each_cell(cells, [&](std::size_t bucket) { action(buckets_[bucket]); });
}

void PlaceGrid::file(Object& object) {
    const GridCells cells = cells_of(object.box());
    if (cells == object.filed_) return;
    unfile(object);
    object.filed_ = cells;
    each_bucket(cells, [&](Bucket& bucket) {
        // Two of its cells can share a bucket.
        if (std::ranges::find(bucket, &object, &Filed::object) == bucket.end()) {
            bucket.push_back({&object, object.type(), cells});
        }
    });
}

void PlaceGrid::unfile(Object& object) {
    if (object.filed_ == GridCells{}) return;
    each_bucket(object.filed_, [&object](Bucket& bucket) {
        std::erase_if(bucket, [&](const Filed& filed) { return filed.object == &object; });
    });
    object.filed_ = {};
}

void PlaceGrid::clear() {
    for (auto& bucket : buckets_) bucket.clear();
    wide_.clear();
}

}  // namespace acornaut
