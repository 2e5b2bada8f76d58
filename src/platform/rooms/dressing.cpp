/*
 * Turns maps of cells into tiles, appended to the caller's list in drawing order. For ground,
 * `GroundDresser` first works out which cells show, then lays fills, edges, tufts and tops in
 * separate passes, choosing each piece by the neighbouring cells. Strips look only at the two
 * neighbours along their run. Variants come from dice seeded by the cell, so equal maps give equal
 * tiles.
 */
#include "platform/rooms/dressing.h"

#include "platform/random.h"

namespace acornaut {
namespace {

constexpr int size = TerrainCell::size;
// An edge is also the step to the neighbour on that side, so `beside(edge, 0)` and `-edge` depend
// on these values.
constexpr int left = -1, right = 1;
constexpr double share_with_tufts = 0.4;

/// A cell always gets the same variants, however the room around it is edited.
Random dice_for(Cell cell) { return Random(std::uint64_t(cell.x) * 0x10001 + (std::uint64_t(cell.y) << 32)); }

/// Pieces are drawn for a left edge, and mirrored within their cell for a right one.
Tile piece_tile(SpriteId piece, Cell cell, Style style, int edge = left) {
    // A mirrored piece runs leftwards from its origin, so that lies on the cell's right border:
    // for the cell at x 32 it is at 48.
    if (edge == right) style.scale.x = -1;
    return {.sprite = piece,
            .at = cell.beside(edge == right, 0).corner(),
            .frame = double(dice_for(cell).between(0, piece->frames - 1)),
            .style = style};
}

class GroundDresser {
public:
    GroundDresser(const Ground& ground, const Ground* in_front, Point room_size, std::vector<Tile>& tiles)
        : ground_(ground), in_front_(in_front), room_size_(room_size), tiles_(tiles) {}

    void dress() {
        const Ground shown = cells_to_show();
        // All fills go first, or a later cell's fill would cover what hangs over from its
        // neighbours.
        for (const auto& [cell, look] : shown) tiles_.push_back(fill_tile(cell, look));
        for (const auto& [cell, look] : shown) add_edges(cell, look);
        for (const auto& [cell, look] : shown) add_tuft(cell, look);
        for (const auto& [cell, look] : shown) add_top(cell, look);
    }

private:
    /// The nearest cell that shows in the room: what touches the border goes on beyond it.
    Cell inside(Cell cell) const {
        while (cell.x <= -size) cell.x += size;
        while (cell.y <= -size) cell.y += size;
        while (cell.x >= room_size_.x) cell.x -= size;
        while (cell.y >= room_size_.y) cell.y -= size;
        return cell;
    }

    /// With one more cell beyond the border, which an earthquake brings into view.
    Ground cells_to_show() const {
        Ground shown;
        for (const auto& [cell, look] : ground_) {
            for (const int down : {0, -1, 1}) {
                for (const int across : {0, -1, 1}) {
                    // A neighbour counts only if it folds back onto this very cell. In a room 320
                    // wide, ground at 304 also yields 320, while ground placed at 320 yields
                    // nothing.
                    if (inside(cell.beside(across, down)) == cell) shown.emplace(cell.beside(across, down), look);
                }
            }
        }
        return shown;
    }

    SpriteId fill_at(Cell cell) const {
        // Folding the cell into the room hides edges at the border: beside 304 in a room 320 wide,
        // 320 is looked up as 304 and has the same fill.
        const auto found = ground_.find(inside(cell));
        return found == ground_.end() ? SpriteId{} : found->second.fill;
    }
    bool open(Cell cell) const { return !fill_at(cell) && !(in_front_ && in_front_->contains(inside(cell))); }

    /// Where two sets meet, one of them draws the line between them.
    bool has_side(Cell cell, int edge) const {
        const SpriteId neighbour = fill_at(cell.beside(edge, 0));
        // The fill with the lower index draws the side, so two sets never both do; equal fills
        // draw none.
        return neighbour ? neighbour->index > fill_at(cell)->index : open(cell.beside(edge, 0));
    }
    bool has_bottom(Cell cell) const {
        const SpriteId below = fill_at(cell.beside(0, 1));
        // Between two sets the upper cell draws its bottom. The lower one adds no top, since
        // `has_top` wants open space.
        return below ? below != fill_at(cell) : open(cell.beside(0, 1));
    }
    bool has_top(Cell cell) const { return open(cell.beside(0, -1)); }
    /// At a drop, but also at the foot of a wall, which the cap then laps over.
    bool top_ends(Cell cell, int edge) const {
        const Cell neighbour = cell.beside(edge, 0);
        return fill_at(neighbour) != fill_at(cell) || !has_top(neighbour);
    }

    void add(SpriteId piece, Cell cell, const GroundLook& look, int edge = left) {
        if (piece) tiles_.push_back(piece_tile(piece, cell, look.style, edge));
    }

    void add_edges(Cell cell, const GroundLook& look) {
        for (const int edge : {left, right}) {
            if (has_side(cell, edge)) add(look.side, cell, look, edge);
        }
        if (!has_bottom(cell)) return;
        add(look.bottom, cell, look);
        for (const int edge : {left, right}) {
            if (has_side(cell, edge)) add(look.corner, cell, look, edge);
        }
    }

    void add_tuft(Cell cell, const GroundLook& look) {
        if (!has_top(cell) || top_ends(cell, left) || top_ends(cell, right)) return;
        // The dice of the cell above, because the cell's own first roll picks the tuft's frame.
        // Sharing it would tie the two: of five frames, a roll below 0.4 could only give 0 or 1.
        Random dice = dice_for(cell.beside(0, -1));
        if (dice.real(0, 1) < share_with_tufts) add(look.tuft, cell, look);
    }

    void add_top(Cell cell, const GroundLook& look) {
        if (!has_top(cell)) return;
        if (!look.cap || (!top_ends(cell, left) && !top_ends(cell, right))) return add(look.top, cell, look);
        for (const int edge : {left, right}) {
            if (!top_ends(cell, edge)) continue;
            add(look.cap, cell, look, edge);
            if (!top_ends(cell, -edge)) continue;
            // With both ends in one cell, each cap keeps only its outer half: a picture that
            // starts at -2 becomes 10 wide and stops at 8. `back()` is that cap only because a
            // missing one has returned above.
            PixelArea& outer_half = tiles_.back().part.emplace(look.cap->picture);
            outer_half.width = size / 2 - outer_half.left;
        }
    }

    const Ground& ground_;
    const Ground* in_front_;
    Point room_size_;
    std::vector<Tile>& tiles_;
};

}  // namespace

GroundLook GroundLook::of_set(const std::string& set, const Style& style) {
    // The pieces fill the fields of `GroundLook` by position, so their order here must follow the
    // declaration.
    const auto piece = [&set](const char* name) { return sprite_named(set + "_" + name); };
    return {piece("fill"),   piece("top"),    piece("cap"),  piece("side"),
            piece("bottom"), piece("corner"), piece("tuft"), style};
}

Tile fill_tile(Cell cell, const GroundLook& look) {
    const auto within = [](int place, int length) {
        return whole(wrap(floor_to_int(double(place) / size), std::max(1, length / size))) * size;
    };
    const PixelArea& pattern = look.fill->picture;
    // The cell's place in the room picks the part, so neighbours join up: with a pattern 64 wide,
    // x 80 is column 5, which wraps to 1, or 16 pixels in.
    const PixelArea part{pattern.left + within(cell.x, pattern.width), pattern.top + within(cell.y, pattern.height),
                         size, size};
    return {.sprite = look.fill, .at = cell.corner() - Point{part.left, part.top}, .style = look.style, .part = part};
}

void dress_ground(const Ground& ground, const Ground* in_front, Point room_size, std::vector<Tile>& tiles) {
    GroundDresser(ground, in_front, room_size, tiles).dress();
}

void dress_strips(const Strips& strips, Run run, std::vector<Tile>& tiles) {
    enum Frame { start, middle, end, single, frames };
    for (const auto& [cell, look] : strips) {
        Tile& tile = tiles.emplace_back(piece_tile(look.piece, cell, look.style));
        // Only a piece of exactly four frames has ends; others keep the variant rolled for the
        // cell.
        if (look.piece->frames != frames) continue;
        const auto goes_on = [&, &from = cell](int way) {
            return strips.contains(run == Run::across ? from.beside(way, 0) : from.beside(0, way));
        };
        tile.frame = goes_on(-1) ? (goes_on(1) ? middle : end) : (goes_on(1) ? start : single);
    }
}

}  // namespace acornaut
