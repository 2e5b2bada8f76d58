// Drawing with the processor alone. SDL's own software renderer filters neither triangles nor their textures, and
// takes a temporary surface for every blended triangle, which is too slow for the darkness around a torch.
#pragma once

#include <unordered_map>

#include "platform/host/renderer.h"

namespace acornaut::host {

/// All surfaces here hold 0xAARRGGBB. A sheet's colours are premultiplied by alpha; a target is opaque.
struct RasterSheet {
    explicit RasterSheet(Owned<SDL_Surface> straight);

    /// Pixels side by side in a row that are all clear, all solid or all neither, from where the one before ends.
    struct Run {
        enum Cover : std::uint8_t { clear, solid, partial };
        int end;
        Cover cover;
    };
    /// A row's runs, from its first column to its last.
    std::span<const Run> runs(int row) const;

    Owned<SDL_Surface> surface;
    bool opaque = true;
    bool white = true;  ///< Every pixel's colour, premultiplied, is its alpha in each channel: shapes to be tinted.
    /// A white sheet's pixels, each with the three that the filter mixes with it: the alphas of the pixel, its right,
    /// lower and lower right neighbours, a byte each from the lowest on. Else nothing.
    std::vector<std::uint32_t> quads;
    /// Rows of quads are 2 to this apart, so that a batch of pixels finds theirs by shifting, not multiplying.
    int quad_shift = 0;

    /// A turned stamp of a white sheet, rounded and filtered once, kept as alphas, a byte a pixel, from where each
    /// row's first pixel that is not clear to its last: see `rasterise`. No rows until it is drawn a second time.
    struct Turned {
        struct Row {
            int first, end;      ///< Columns, the same where all the row is clear.
            std::size_t alphas;  ///< Where its first pixel's alpha is in `alphas`.
        };
        int width, height;
        std::vector<Row> rows;
        std::vector<std::uint8_t> alphas;
        std::uint64_t last_drawn = 0;  ///< As `turned_draws` counted then.

        std::size_t bytes() const { return sizeof(Turned) + alphas.size() + rows.size() * sizeof(Row); }
    };
    /// The stamp's source, its turn in steps, its width and its height, less than 0 where it is mirrored.
    using TurnedKey = std::array<int, 7>;
    struct TurnedHash {
        std::size_t operator()(const TurnedKey& key) const {
            std::size_t hash = 0;
            for (const int part : key) hash = (hash ^ std::size_t(unsigned(part))) * 0x100000001b3;
            return hash;
        }
    };
    mutable std::unordered_map<TurnedKey, Turned, TurnedHash> turned;
    mutable std::size_t turned_bytes = 0;  ///< Of all those kept.
    mutable std::uint64_t turned_draws = 0;

private:
    std::vector<Run> runs_;
    std::vector<std::size_t> row_starts_;  ///< Where each row's runs begin in `runs_`, and where the last row's end.
};

/// Turned and stretched stamps are worked out several pixels at a time. One by one gives the same picture, slowly: it
/// is there for tests to hold the quick way to.
enum class Batching : bool { off, on };
/// A stamp of a white sheet in one tint that may take `any_turn`, such as a puff of smoke, is rounded to a turn of a
/// few steps, to whole pixels in size and to the nearest whole pixel in place. Drawn a second time so, it is filtered
/// once and kept in its sheet: from then on it is only tinted and put down.
void rasterise(const RasterSheet& sheet, const Stamp& stamp, SDL_Surface& target, Batching batching = Batching::on);
void rasterise(std::span<const Vertex, 3> triangle, bool additive, SDL_Surface& target);

}  // namespace acornaut::host
