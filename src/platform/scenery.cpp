/*
 * Draws a room's backdrops and tile layers and holds what changes in them during play. A tile
 * layer shares its tiles with the plan and copies one only when it is edited, and look-ups and
 * drawing put those copies in place of the shared tiles. A backdrop's place is worked out anew for
 * each draw from its offset, the age that advance counts, and either its slot or the view.
 */
#include "platform/scenery.h"

#include "platform/painter.h"

namespace acornaut {
namespace {

constexpr auto id_of = [](const auto& edit) { return edit.first; };

/// The first and the last place along one axis at which a picture has to be drawn to fill the view.
std::pair<double, double> repeats(bool repeat, double origin, int near_edge, int length, double from, double size) {
    if (!repeat) return {origin, origin};
    // Goes back from the view's edge to a place that is a whole number of pictures from the
    // origin. With an origin of 10, a length of 32 and a view from 100, the remainder of 90 is 26,
    // so the first place is 74. Without repetition, first and last are equal and the caller's loop
    // runs once.
    const double first = from - wrap(from - origin - near_edge, length) - near_edge;
    return {first, from + size - near_edge};
}

/// Stretches one row of a picture over the room's rows from `top` to `bottom`.
void stretch_row(const Painter& painter, SpriteId sprite, int row, double x, double top, double bottom, Style style) {
    // The picture already reaches the edge of the view, so there is no gap to fill.
    if (bottom <= top) return;
    style.scale.y = bottom - top;
    const PixelArea part{sprite->picture.left, row, sprite->picture.width, 1};
    // The row is one pixel high, so its scale is the height to fill. Scaling also moves the row
    // away from the origin, which is undone here: row 3 stretched from 0 to 40 is drawn at -120,
    // and 3 * 40 brings it back to 0.
    painter.sprite_part(sprite, 0, part, {x, top - row * style.scale.y}, style);
}

}  // namespace

Tile TileLayer::current(TileId tile) const {
    const auto edit = std::ranges::lower_bound(edited_, tile, {}, id_of);
    return edit != edited_.end() && edit->first == tile ? edit->second : tiles_->at(tile);
}

Tile& TileLayer::edit(TileId tile) {
    auto edit = std::ranges::lower_bound(edited_, tile, {}, id_of);
    // Inserting at the lower bound keeps the ids ascending, which the binary searches and the
    // single pass in draw depend on. The reference returned holds only until the next insertion.
    if (edit == edited_.end() || edit->first != tile) edit = edited_.emplace(edit, tile, tiles_->at(tile));
    return edit->second;
}

std::optional<TileLayer::TileId> TileLayer::find(Point at) const {
    std::optional<TileId> covering;
    // Later tiles are drawn over earlier ones, so the last match is the topmost. A tile whose
    // origin is at the point ends the search at once, and a removed tile has no sprite and is
    // passed over.
    for (TileId id = 0; tiles_ && id < tiles_->size(); ++id) {
        const Tile tile = current(id);
        if (!tile.sprite) continue;
        const Point inside = at - offset - tile.at;
        if (about(inside.x, 0) && about(inside.y, 0)) return id;
        const auto [left, top, width, height] = tile.part.value_or(tile.sprite->picture);
        if (Box{left, top, left + width - 1, top + height - 1}.contains(inside)) covering = id;
    }
    return covering;
}

Point TileLayer::position_of(TileId tile) const { return current(tile).at + offset; }
void TileLayer::move(TileId tile, Point to) { edit(tile).at = to - offset; }
// The entry stays without its sprite, so the ids of the other tiles do not shift.
void TileLayer::remove(TileId tile) { edit(tile).sprite = {}; }

void TileLayer::draw(const Painter& painter, int age) const {
    if (!visible || !tiles_) return;
    const Painter shifted = painter.shifted(offset);
    // Ids and edits both ascend, so one iterator moving along with the loop finds every edit
    // without a search.
    auto edit = edited_.begin();
    for (TileId id = 0; id < tiles_->size(); ++id) {
        const Tile& tile = edit != edited_.end() && edit->first == id ? (edit++)->second : (*tiles_)[id];
        const double frame = tile.frame + tile.frame_speed * age;
        if (tile.part) {
            shifted.sprite_part(tile.sprite, frame, *tile.part, tile.at, tile.style);
        } else {
            shifted.sprite(tile.sprite, frame, tile.at, tile.style);
        }
    }
}

Scenery::Scenery(const RoomPlan& plan)
    : colour(plan.colour), layers_(plan.tile_layers.begin(), plan.tile_layers.end()) {}

TileLayer& Scenery::tiles(int depth) {
    const auto layer = std::ranges::find(layers_, depth, &TileLayer::depth);
    // Adding a layer can move the others in memory, so a reference from an earlier call must not
    // be kept across this one.
    return layer != layers_.end() ? *layer : layers_.emplace_back(TileLayerPlan{.depth = depth});
}

void Scenery::advance() {
    ++age_;
    for (BackgroundSlot& slot : backgrounds) slot.position = slot.position + slot.speed;
}

void Scenery::draw(const Backdrop& backdrop, const Painter& painter, Point view) const {
    Point origin = backdrop.offset + backdrop.drift * age_;
    Style style{.tint = backdrop.tint, .alpha = backdrop.alpha};
    if (backdrop.slot) {
        const BackgroundSlot& slot = backgrounds.at(*backdrop.slot);
        if (!slot.visible) return;
        origin = origin + slot.position;
        style.alpha *= slot.alpha;
        // White means that the slot has no tint of its own, and the backdrop's stays.
        if (slot.tint != colour::white) style.tint = slot.tint;
    } else {
        // At a parallax of 1 the backdrop stays fixed in the room, and at 0 it travels with the
        // view. At 0.25, a view at 400 shifts it by 300, so it crosses the screen at a quarter of
        // the speed.
        origin = origin + Point{view.x * (1 - backdrop.parallax.x), view.y * (1 - backdrop.parallax.y)};
    }

    const SpriteId sprite = backdrop.sprite;
    const auto [left, top, width, height] = sprite->picture;
    // The loops below step by these measures and would never end at 0.
    if (width <= 0 || height <= 0) return;
    const Point corner = painter.corner(), size = painter.size();
    const auto [first_x, last_x] = repeats(backdrop.repeat_x, origin.x, left, width, corner.x, size.x);
    const auto [first_y, last_y] = repeats(backdrop.repeat_y, origin.y, top, height, corner.y, size.y);
    for (double x = first_x; x <= last_x; x += width) {
        // The stretched rows reach one pixel under the picture, so that no seam opens between them.
        if (backdrop.extend_top) stretch_row(painter, sprite, top, x, corner.y, origin.y + top + 1, style);
        if (backdrop.extend_bottom) {
            stretch_row(painter, sprite, top + height - 1, x, origin.y + top + height - 1, corner.y + size.y, style);
        }
        // The pictures come after the stretched rows, so they cover the pixel where the two
        // overlap.
        for (double y = first_y; y <= last_y; y += height) painter.sprite(sprite, 0, {x, y}, style);
    }
}

}  // namespace acornaut
