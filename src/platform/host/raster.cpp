#include "platform/host/raster.h"

#include <bit>
#include <cstring>
#include <numbers>

namespace acornaut::host {
namespace {

using Pixel = std::uint32_t;
constexpr Pixel opaque_white = 0xffffffff;

Pixel* row_of(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch);
}

/// A pixel with 16 bits to a channel, so that one multiplication scales all four.
using Wide = std::uint64_t;
constexpr Wide low_bytes = 0x00ff00ff00ff00ff;

Wide widen(Pixel pixel) { return (pixel | Wide(pixel) << 24) & low_bytes; }
Pixel narrow(Wide wide) { return Pixel(wide | wide >> 24); }
/// `amount` runs from 0 to 256.
Wide scaled(Wide wide, unsigned amount) { return wide * amount >> 8 & low_bytes; }
Wide mixed(Wide from, Wide to, unsigned amount) { return (from * (256 - amount) + to * amount) >> 8 & low_bytes; }

Pixel premultiplied(Colour colour, double alpha) {
    const Pixel solid = 0xff000000 | colour.r << 16 | colour.g << 8 | colour.b;
    return narrow(scaled(widen(solid), unsigned(alpha * 256 + 0.5)));
}

/// Each channel scaled by a grey tint's, such as faded white or a shadow: two multiplications.
inline Pixel grey_tinted(Pixel pixel, Pixel tint) {
    constexpr Wide alpha_lane = Wide(255) << 48;
    const Wide wide = widen(pixel);
    return narrow(scaled(wide & ~alpha_lane, (tint & 255) + 1) | scaled(wide & alpha_lane, (tint >> 24) + 1));
}

/// Each channel scaled by the tint's, in a form that the compiler does all at once.
inline Pixel colour_tinted(Pixel pixel, Pixel tint) {
    std::array<std::uint8_t, 4> channels, tints;
    std::memcpy(channels.data(), &pixel, sizeof(Pixel));
    std::memcpy(tints.data(), &tint, sizeof(Pixel));
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = std::uint8_t(channels[i] * (tints[i] + 1) >> 8);
    std::memcpy(&pixel, channels.data(), sizeof(Pixel));
    return pixel;
}

bool grey(Pixel tint) { return (tint & 0xffffff) == (tint & 255) * 0x010101; }

inline Pixel tinted(Pixel pixel, Pixel tint) {
    return grey(tint) ? grey_tinted(pixel, tint) : colour_tinted(pixel, tint);
}

/// Calls `draw` with what one tint does to a pixel, so that its loops ask nowhere what kind of tint it is.
template <class Draw>
void tinting(Pixel tint, Draw draw) {
    if (tint == opaque_white) {
        draw([](Pixel pixel) { return pixel; });
    } else if (grey(tint)) {
        draw([=](Pixel pixel) { return grey_tinted(pixel, tint); });
    } else {
        draw([=](Pixel pixel) { return colour_tinted(pixel, tint); });
    }
}

/// The blend would be exact for clear and solid sources too; leaving it out for them is what makes pictures cheap.
template <bool additive>
inline void put(Pixel& target, Pixel source) {
    if constexpr (additive) {
        const Wide sum = widen(target) + widen(source);
        target = narrow((sum | (sum >> 8 & low_bytes) * 255) & low_bytes);
    } else if (source >= 0xff000000) {
        target = source;
    } else if (source != 0) {
        target = source + narrow(scaled(widen(target), 256 - (source >> 24)));
    }
}

/// Calls `draw` with the way of blending as a constant, so that its loops test for it nowhere.
template <class Draw>
void blending(bool additive, Draw draw) {
    additive ? draw(std::true_type{}) : draw(std::false_type{});
}

/// The first pixel whose centre lies at or past a coordinate. Shapes that share an edge so share no pixel.
int first_pixel(double coordinate, int limit) { return -floor_to_int(-std::clamp(coordinate - 0.5, 0., 1. * limit)); }

/// A stamp of its natural size, upright or mirrored, in one colour: nearly all of a picture.
void copy(const RasterSheet& sheet, const Stamp& stamp, Pixel tint, SDL_Surface& target) {
    const SDL_Rect source = stamp.source;
    const int way = sign(stamp.across.x);
    const int left = whole(stamp.corner.x) - (way < 0 ? source.w : 0), top = whole(stamp.corner.y);
    const int from = std::max(left, 0), count = std::min(left + source.w, target.w) - from;
    const int first_column = source.x + (way < 0 ? source.w - 1 : 0) + way * (from - left);
    const bool plain = tint == opaque_white && !stamp.additive, additive = stamp.additive;
    if (count <= 0) return;

    const int lowest = way > 0 ? first_column : first_column - count + 1, highest = lowest + count;
    for (int y = std::max(top, 0); y < std::min(top + source.h, target.h); ++y) {
        const int row = source.y + y - top;
        const Pixel* in = row_of(*sheet.surface, row);
        Pixel* out = row_of(target, y) + from;
        if (plain && sheet.opaque && way > 0) {
            std::memcpy(out, in + first_column, count * sizeof(Pixel));
            continue;
        }
        // Clear runs are left out, solid ones copied when untinted, and only the rest blended pixel by pixel.
        int start = 0;
        for (const RasterSheet::Run run : sheet.runs(row)) {
            const int low = std::max(start, lowest), high = std::min(run.end, highest);
            start = run.end;
            if (low < high && run.cover != RasterSheet::Run::clear) {
                const int length = high - low;
                // The target's pixels go left to right, the source's either way.
                Pixel* onto = out + (way > 0 ? low - first_column : first_column - (high - 1));
                const Pixel* pixels = in + (way > 0 ? low : high - 1);
                if (!plain) {
                    blending(additive, [&](auto add) {
                        tinting(tint, [&](auto tint_of) {
                            for (int i = 0; i < length; ++i) put<add>(onto[i], tint_of(pixels[i * way]));
                        });
                    });
                } else if (run.cover == RasterSheet::Run::partial) {
                    for (int i = 0; i < length; ++i) put<false>(onto[i], pixels[i * way]);
                } else if (way > 0) {
                    std::memcpy(onto, pixels, length * sizeof(Pixel));
                } else {
                    for (int i = 0; i < length; ++i) onto[i] = pixels[-i];
                }
            }
            if (start >= highest) break;
        }
    }
}

/// Where a place given from 0 to 1 along a side of the source falls between its pixels: the pixel before it, counted
/// from the source's edge, and how far on toward the next, from 0 to 255.
struct Tap {
    int pixel;
    unsigned weight;
};

inline Tap tap(double along, int pixels) {
    const int at = std::clamp(int(along * pixels * 256) - 128, 0, (pixels - 1) * 256);
    return {at >> 8, unsigned(at & 255)};
}

/// Filters between the four pixels from `upper` on, and as many below it. Equal pixels, and weights of 0, need no
/// mixing: the result would be the same.
inline Pixel filtered(const Pixel* upper, const Pixel* lower, unsigned across, unsigned down) {
    if ((upper[0] == upper[1]) & (upper[0] == lower[0]) & (upper[0] == lower[1])) return upper[0];
    const Wide above = across == 0 ? widen(upper[0]) : mixed(widen(upper[0]), widen(upper[1]), across);
    if (down == 0) return narrow(above);
    return narrow(mixed(above, across == 0 ? widen(lower[0]) : mixed(widen(lower[0]), widen(lower[1]), across), down));
}

bool outside(double along) { return below(along, 0) || above(along, 1); }

/// A stamp's tints, at its corners and, unless it has only `one`, between them.
struct Tints {
    const std::array<Pixel, 4>& corners;
    bool one;

    /// The tints of the top and bottom edges at a place across.
    std::pair<Wide, Wide> column(double across) const {
        const auto between = [&](int from, int to) {
            return mixed(widen(corners[from]), widen(corners[to]), int(across * 256));
        };
        return {between(0, 1), between(3, 2)};
    }
    /// The tint between those at a place down.
    Pixel at(std::pair<Wide, Wide> column, double down) const {
        return narrow(mixed(column.first, column.second, int(down * 256)));
    }
};

/// A place along a side of the source in 2^-32nds of a 256th of its pixels, as `tap` counts them, so that a row can
/// step through the source by whole numbers.
using Fixed = std::int64_t;
constexpr int fixed_bits = 24;

/// The same as `tap`, for a place at which it needs no clamping.
Tap fixed_tap(Fixed along) {
    const int at = int(along >> fixed_bits) - 128;
    return {at >> 8, unsigned(at & 255)};
}

/// The same as `tap`, for any place inside the source give or take its tolerance; `last` is `tap`'s highest.
Tap clamped_fixed_tap(Fixed along, int last) {
    const int at = std::clamp(int(along >> fixed_bits) - 128, 0, last);
    return {at >> 8, unsigned(at & 255)};
}

/// The steps `i` from 0 to `count` at which `from + i * step` lies from `low` to `high`.
std::pair<int, int> steps_between(Fixed from, Fixed step, Fixed low, Fixed high, int count) {
    if (step == 0) return from >= low && from <= high ? std::pair(0, count) : std::pair(0, 0);
    if (step < 0) return steps_between(-from, -step, -high, -low, count);
    // Estimated in the reals, then set right by whole numbers: a division of whole numbers this long is slow, and
    // this is done for every row of a turned picture.
    const auto floor_divided = [=](Fixed number) {
        Fixed quotient = Fixed(double(number) / double(step));
        while (quotient * step > number) --quotient;
        while ((quotient + 1) * step <= number) ++quotient;
        return quotient;
    };
    const Fixed first = -floor_divided(from - low), last = floor_divided(high - from);
    return {int(std::clamp<Fixed>(first, 0, count)), int(std::clamp<Fixed>(last + 1, 0, count))};
}

/// The part of a sheet that a turned stamp reads: its corner pixel, the pitch of its rows, and the highest places that
/// `tap` gives across and down it.
struct Reading {
    const Pixel* corner;
    int pitch, last_x, last_y;

    /// The sheet's gutter makes it safe to read one pixel past the source.
    Pixel sample(Tap column, Tap row) const {
        const Pixel* upper = corner + row.pixel * pitch + column.pixel;
        return filtered(upper, upper + pitch, column.weight, row.weight);
    }
};

/// Samples from `from` to `to` along a row, the source's places stepping from `x` and `y`. All is given by value, so
/// that storing a pixel cannot be thought to change any of it. Unless `clamping`, every place lies half a pixel inside.
template <bool clamping, bool additive, class TintOf>
void sample_span(Pixel* out, int from, int to, Fixed x, Fixed y, Fixed step_x, Fixed step_y, Reading source,
                 TintOf tint_of) {
    for (int i = from; i < to; ++i, x += step_x, y += step_y) {
        const Tap column = clamping ? clamped_fixed_tap(x, source.last_x) : fixed_tap(x);
        const Tap row = clamping ? clamped_fixed_tap(y, source.last_y) : fixed_tap(y);
        const Pixel pixel = source.sample(column, row);
        if (pixel != 0) put<additive>(out[i], tint_of(pixel));
    }
}

/// Several pixels at once, a channel to each of their lanes, so that the compiler works on all of them together with
/// whatever vector instructions the processor has, or none. The arithmetic is that of the pixel-by-pixel loop.
#pragma GCC diagnostic ignored "-Wpsabi"
constexpr int batch = 4;
using Pixels = Pixel __attribute__((vector_size(batch * sizeof(Pixel))));
using Bytes = std::uint8_t __attribute__((vector_size(batch * sizeof(Pixel))));
using Lanes = std::uint16_t __attribute__((vector_size(batch * sizeof(Pixel) * 2)));
/// Pixels widened by `widen`, whose lanes take a pixel's channels in another order.
using Wides = Wide __attribute__((vector_size(batch * sizeof(Wide))));
/// The lane of each pixel's four that holds its alpha.
constexpr int alpha_lane = std::endian::native == std::endian::little ? 3 : 0;

inline Lanes widen(Pixels pixels) { return __builtin_convertvector(Bytes(pixels), Lanes); }
inline Pixels narrow(const Lanes& lanes) { return Pixels(__builtin_convertvector(lanes, Bytes)); }
/// Each pixel's amount in each of its four lanes.
inline Lanes spread(const std::array<Wide, batch>& amounts) {
    std::array<Wide, batch> spread;
    for (int i = 0; i < batch; ++i) spread[i] = amounts[i] * 0x0001000100010001;
    Lanes lanes;
    std::memcpy(&lanes, spread.data(), sizeof lanes);
    return lanes;
}
template <class Vector>
inline Vector mixed(const Vector& from, const Vector& to, const Vector& amounts) {
    return (from * (256 - amounts) + to * amounts) >> 8;
}

/// `put` for several pixels. The blend is exact for clear and solid sources alike, so it needs no test for them.
template <bool additive>
inline Pixels put(Pixels target, const Lanes& source) {
    const Lanes wide_target = widen(target);
    if constexpr (additive) {
        const Lanes sum = wide_target + source;
        return narrow(sum < 256 ? sum : 255);
    } else {
        constexpr int a = alpha_lane;
        const Lanes alphas = __builtin_shufflevector(source, source, a, a, a, a, 4 + a, 4 + a, 4 + a, 4 + a, 8 + a,
                                                     8 + a, 8 + a, 8 + a, 12 + a, 12 + a, 12 + a, 12 + a);
        return narrow(source) + narrow(wide_target * (256 - alphas) >> 8);
    }
}

/// A batch of filtered pixels tinted, if `tinted`, by amounts one more than the tint's channels, and put from `out` on.
template <bool additive, bool tinted>
inline void put_batch(Pixel* out, const Lanes& filtered, const Lanes& tint_amounts) {
    Lanes pixels = filtered;
    if constexpr (tinted) pixels = pixels * tint_amounts >> 8;
    Pixels onto;
    std::memcpy(&onto, out, sizeof onto);
    onto = put<additive>(onto, pixels);
    std::memcpy(out, &onto, sizeof onto);
}

/// `sample_span` where no clamping is needed, a batch at a time, and any pixels left over one by one. `tint` is the
/// stamp's; `tinted` says whether it differs from opaque white.
template <bool additive, bool tinted, class TintOf>
void sample_batches(Pixel* out, int from, int to, Fixed x, Fixed y, Fixed step_x, Fixed step_y, Reading source,
                    Pixel tint, TintOf tint_of) {
    const Lanes tint_amounts = widen(Pixels{} + tint) + 1;
    for (; from + batch <= to; from += batch) {
        std::array<Pixel, batch> upper_left, upper_right, lower_left, lower_right;
        std::array<Wide, batch> across, down;
        Pixel any = 0;
#pragma GCC unroll 4
        for (int i = 0; i < batch; ++i, x += step_x, y += step_y) {
            const Tap column = fixed_tap(x), row = fixed_tap(y);
            const Pixel* upper = source.corner + row.pixel * source.pitch + column.pixel;
            upper_left[i] = upper[0];
            upper_right[i] = upper[1];
            lower_left[i] = upper[source.pitch];
            lower_right[i] = upper[source.pitch + 1];
            any |= upper_left[i] | upper_right[i] | lower_left[i] | lower_right[i];
            across[i] = column.weight;
            down[i] = row.weight;
        }
        if (any == 0) continue;  // Clear all round: nothing to draw.
        const auto gathered = [](const std::array<Pixel, batch>& pixels) {
            return widen(Pixels{pixels[0], pixels[1], pixels[2], pixels[3]});
        };
        const Lanes across_each = spread(across);
        const Lanes above = mixed(gathered(upper_left), gathered(upper_right), across_each);
        const Lanes below = mixed(gathered(lower_left), gathered(lower_right), across_each);
        put_batch<additive, tinted>(out + from, mixed(above, below, spread(down)), tint_amounts);
    }
    sample_span<false, additive>(out, from, to, x, y, step_x, step_y, source, tint_of);
}

/// A sheet of white shapes, whose channels all equal its alpha, is filtered in alpha alone: every channel of the result
/// would be the same. Its alphas take a lane each, so twice as many pixels fit in a vector.
constexpr int white_batch = 2 * batch;
using Alphas = std::uint16_t __attribute__((vector_size(white_batch * sizeof(std::uint16_t))));
using Quads = std::uint32_t __attribute__((vector_size(white_batch * sizeof(std::uint32_t))));
/// Places in the source, as `tap` counts them, a lane to each pixel of a white batch.
using Places = std::int32_t __attribute__((vector_size(white_batch * sizeof(std::int32_t))));
constexpr Fixed fraction_mask = (Fixed(1) << fixed_bits) - 1;

/// How far a white batch's pixels lie from its first along one side of the source, as `Fixed` steps: in whole 256ths
/// of a pixel and what is left over. So a batch finds all its places from its first in 32 bits, and the sum is exact:
/// the whole part of a place's fraction and its lane's, each below one, is carried over. Vectors are made here once,
/// not from scalars in every batch, which the compiler may do through memory.
struct LaneSteps {
    Quads wholes, fractions;  // Unsigned, so that a sum may wrap for pixels far out; those are never read.
    int last;                 ///< `tap`'s highest place, for pixels left over from whole batches.
    Places lasts;             ///< The same in every lane.
    Fixed step, batch;        ///< From one pixel to the next, and from one batch's first pixel to the next's.

    LaneSteps(Fixed one, int highest) : last(highest), lasts(Places{} + highest), step(one), batch(one * white_batch) {
        for (int i = 0; i < white_batch; ++i) {
            wholes[i] = std::uint32_t(one * i >> fixed_bits);
            fractions[i] = std::uint32_t(one * i & fraction_mask);
        }
    }

    /// The places of a batch whose first pixel lies at `first`, clamped into the source as `clamped_fixed_tap` does,
    /// which changes none half a pixel inside it.
    Places places(Fixed first) const {
        const Quads fraction = std::uint32_t(first & fraction_mask) + fractions;
        const Places at = Places(std::uint32_t(first >> fixed_bits) + wholes + (fraction >> fixed_bits)) - 128;
        // By sign bits, not by comparisons that the compiler may turn into a minimum that old processors lack.
        const Places below_first = at >> 31, above_last = (lasts - at) >> 31;
        return (at ^ ((at ^ lasts) & above_last)) & ~below_first;
    }
};

/// What a white batch reads of a turned stamp, found once for all its rows.
struct WhiteReading {
    LaneSteps x, y;
    const std::uint32_t* corner;  ///< The stamp's corner in the sheet's quads.
    int row_shift;                ///< The shift from a row of quads to the next: see `RasterSheet::quad_shift`.
};

/// A white batch's alphas, tinted and put from `out` on.
template <bool additive, bool tinted>
inline void put_whites(Pixel* out, const Alphas& alphas, const Lanes& tint_amounts) {
    // Each alpha back in all four channels of its pixel, by shifts: lanes copied across a vector one by one are slow.
    const Quads wide = __builtin_convertvector(alphas, Quads), twice = wide | wide << 8, whites = twice | twice << 16;
    put_batch<additive, tinted>(out, widen(Pixels(__builtin_shufflevector(whites, whites, 0, 1, 2, 3))), tint_amounts);
    put_batch<additive, tinted>(out + batch, widen(Pixels(__builtin_shufflevector(whites, whites, 4, 5, 6, 7))),
                                tint_amounts);
}

/// The filter of one white pixel from the quad at its place, as a white batch works it out for several.
Wide white_filtered(std::uint32_t quad, Tap column, Tap row) {
    const Wide above = mixed(Wide(quad & 255), Wide(quad >> 8 & 255), column.weight),
               below = mixed(Wide(quad >> 16 & 255), Wide(quad >> 24), column.weight);
    return mixed(above, below, row.weight);
}

/// One white batch at `out`. The quad at each place is all that the filter reads there, and each channel's product
/// with the tint fits in its lane.
template <bool additive, bool tinted>
inline void white_batch_at(Pixel* out, Fixed x, Fixed y, const WhiteReading& source, const Lanes& tint_amounts) {
    const Places column = source.x.places(x), row = source.y.places(y);
    const Places at = (row >> 8 << source.row_shift) + (column >> 8);
    Quads quads;
    std::uint32_t any = 0;
#pragma GCC unroll 8
    for (int i = 0; i < white_batch; ++i) any |= quads[i] = source.corner[at[i]];
    if (any == 0) return;  // Clear all round: nothing to draw.
    const Alphas across = __builtin_convertvector(column & 255, Alphas),
                 down = __builtin_convertvector(row & 255, Alphas);
    const Alphas upper = __builtin_convertvector(quads, Alphas), lower = __builtin_convertvector(quads >> 16, Alphas);
    put_whites<additive, tinted>(
        out, mixed(mixed(upper & 255, upper >> 8, across), mixed(lower & 255, lower >> 8, across), down), tint_amounts);
}

/// Samples a white sheet from `from` to `to` along a row, the source's places stepping from `x` and `y`, a white batch
/// at a time and any pixels left over one by one. Places outside the source are clamped into it, so one pass draws
/// the whole row.
template <bool additive, bool tinted>
void sample_white_batches(Pixel* out, int from, int to, Fixed x, Fixed y, const WhiteReading& source, Pixel tint) {
    const Lanes tint_amounts = widen(Pixels{} + tint) + 1;
    for (; from + white_batch <= to; from += white_batch, x += source.x.batch, y += source.y.batch) {
        white_batch_at<additive, tinted>(out + from, x, y, source, tint_amounts);
    }
    const Wide one_tint = widen(tint) + 0x0001000100010001;
    for (; from < to; ++from, x += source.x.step, y += source.y.step) {
        const Tap column = clamped_fixed_tap(x, source.x.last), row = clamped_fixed_tap(y, source.y.last);
        const std::uint32_t quad = source.corner[(row.pixel << source.row_shift) + column.pixel];
        const Wide alpha = white_filtered(quad, column, row);
        if (alpha != 0) put<additive>(out[from], narrow(alpha * one_tint >> 8 & low_bytes));
    }
}

/// Any other stamp: each pixel under it looks up where in the source it lies.
void warp(const RasterSheet& sheet, const Stamp& stamp, const Tints& tints, bool batching, SDL_Surface& target) {
    const Point corner = stamp.corner, across = stamp.across, down = stamp.down;
    const double area = across.x * down.y - across.y * down.x;
    if (about(area, 0)) return;
    const auto reach = [](double from, double a, double b, int limit) {
        return std::pair(first_pixel(from + std::min(a, 0.) + std::min(b, 0.), limit),
                         first_pixel(from + std::max(a, 0.) + std::max(b, 0.), limit));
    };
    const auto [left, right] = reach(corner.x, across.x, down.x, target.w);
    const auto [top, bottom] = reach(corner.y, across.y, down.y, target.h);
    const Point per_column{down.y / area, -across.y / area}, per_row{-down.x / area, across.x / area};
    const SDL_Rect source = stamp.source;
    const Pixel* corner_pixel = row_of(*sheet.surface, source.y) + source.x;
    const int pitch = sheet.surface->pitch / sizeof(Pixel);
    const int count = right - left;

    // A row steps through the source by whole numbers, which differ from the reals only by rounding in their last
    // bits: first where the source begins, then half a pixel inside it, where the filter's taps need no clamping,
    // then out to where it ends. Before and after, it need not look.
    struct Side {
        double scale;
        Fixed inner_low, inner_high, outer_low, outer_high;

        explicit Side(int pixels)
            : scale(std::ldexp(pixels * 256., fixed_bits)),
              inner_low(Fixed(128) << fixed_bits),
              inner_high((Fixed((pixels - 1) * 256 + 128) << fixed_bits) + (Fixed(1) << fixed_bits) - 1),
              outer_low(fixed(-tolerance)),
              outer_high(fixed(1 + tolerance)) {}
        bool fits(double along) const { return std::abs(along * scale) < 0x1p60; }
        /// Rounded half away from zero, as `std::llround` rounds, without calling the library for every row.
        Fixed fixed(double along) const {
            const double place = along * scale;
            const Fixed whole = Fixed(place);  // Exact: a double too large to hold a fraction is whole already.
            const double rest = place - double(whole);
            return whole + (rest >= 0.5) - (rest <= -0.5);
        }
    };
    const Side side_x(source.w), side_y(source.h);
    // Steps are held in whole numbers only where they fit; in a stamp that misses the target's columns, they need not.
    const bool steppable =
        count > 0 && tints.one && side_x.fits(per_column.x * count) && side_y.fits(per_column.y * count);
    const Fixed step_x = steppable ? side_x.fixed(per_column.x) : 0,
                step_y = steppable ? side_y.fixed(per_column.y) : 0;

    const Reading reading{corner_pixel, pitch, (source.w - 1) * 256, (source.h - 1) * 256};
    const WhiteReading white{{step_x, reading.last_x},
                             {step_y, reading.last_y},
                             sheet.white ? sheet.quads.data() + (source.y << sheet.quad_shift) + source.x : nullptr,
                             sheet.quad_shift};
    // With tints that vary across the stamp, or far from the source, each pixel finds its place and tint in the reals.
    const auto real_row = [&](auto add, int y, Point start) {
        Pixel* out = row_of(target, y) + left;
        for (int i = 0; i < count; ++i) {
            const Point at = start + per_column * i;
            if (outside(at.x) || outside(at.y)) continue;
            const Pixel pixel = reading.sample(tap(at.x, source.w), tap(at.y, source.h));
            if (pixel == 0) continue;
            const Pixel tint = tints.one ? tints.corners[0] : tints.at(tints.column(at.x), at.y);
            put<add>(out[i], tint == opaque_white ? pixel : tinted(pixel, tint));
        }
    };
    const auto stepped_row = [&](auto add, auto tint_of, int y, Point start) {
        Pixel* out = row_of(target, y) + left;
        const Fixed from_x = side_x.fixed(start.x), from_y = side_y.fixed(start.y);
        const auto steps = [&](Fixed Side::*low, Fixed Side::*high) {
            const auto [first_x, last_x] = steps_between(from_x, step_x, side_x.*low, side_x.*high, count);
            const auto [first_y, last_y] = steps_between(from_y, step_y, side_y.*low, side_y.*high, count);
            return std::pair(std::max(first_x, first_y), std::min(last_x, last_y));
        };
        const auto [outer_first, outer_last] = steps(&Side::outer_low, &Side::outer_high);
        if (outer_first >= outer_last) return;
        if (batching && sheet.white) {
            const Pixel tint = tints.corners[0];
            const Fixed x = from_x + step_x * outer_first, y = from_y + step_y * outer_first;
            return (tint != opaque_white
                        ? sample_white_batches<add, true>
                        : sample_white_batches<add, false>)(out, outer_first, outer_last, x, y, white, tint);
        }
        const auto [inner_first, inner_last] = steps(&Side::inner_low, &Side::inner_high);
        const int first = inner_first < inner_last ? inner_first : outer_last;
        const int last = inner_first < inner_last ? inner_last : outer_last;
        const auto span = [&](auto clamping, int from, int to) {
            const Fixed x = from_x + step_x * from, y = from_y + step_y * from;
            const Pixel tint = tints.corners[0];
            const bool tinted = tint != opaque_white;
            if (!batching || clamping) {
                sample_span<clamping, add>(out, from, to, x, y, step_x, step_y, reading, tint_of);
            } else if (tinted) {
                sample_batches<add, true>(out, from, to, x, y, step_x, step_y, reading, tint, tint_of);
            } else {
                sample_batches<add, false>(out, from, to, x, y, step_x, step_y, reading, tint, tint_of);
            }
        };
        span(std::true_type{}, outer_first, first);
        span(std::false_type{}, first, last);
        span(std::true_type{}, last, outer_last);
    };
    blending(stamp.additive, [&](auto add) {
        tinting(tints.corners[0], [&](auto tint_of) {
            for (int y = top; y < bottom; ++y) {
                const Point start = per_column * (left + 0.5 - corner.x) + per_row * (y + 0.5 - corner.y);
                if (steppable && side_x.fits(start.x) && side_y.fits(start.y)) {
                    stepped_row(add, tint_of, y, start);
                } else {
                    real_row(add, y, start);
                }
            }
        });
    });
}

/// Rounded turned stamps: a turn in steps of this many to the circle, and at most this many pixels to one, its width
/// and height together less than this, lest a large stamp be kept that is seldom drawn twice. A sheet lets go of those
/// drawn longest ago once they take more bytes than this; the crash landing's smoke keeps some 5 MiB in a window of
/// 640 by 480.
constexpr int turn_steps = 32;
constexpr int most_turned_pixels = 1 << 16, most_turned_side = 1 << 10;
constexpr std::size_t most_turned_bytes = std::size_t(8) << 20;

/// Lets go of the kept turned stamps of a sheet that were drawn longer ago than the rest.
void forget_older_half(const RasterSheet& sheet) {
    std::vector<std::uint64_t> drawn;
    for (const auto& [key, turned] : sheet.turned) drawn.push_back(turned.last_drawn);
    const auto middle = drawn.begin() + std::ssize(drawn) / 2;
    std::ranges::nth_element(drawn, middle);
    std::erase_if(sheet.turned, [&](const auto& entry) {
        if (entry.second.last_drawn >= *middle) return false;
        sheet.turned_bytes -= entry.second.bytes();
        return true;
    });
}

/// A turned white stamp of one tint, rounded and kept as `rasterise` says, or false if it is not a picture turned and
/// stretched but sheared, or too small or large to keep, for `warp` to draw.
bool put_turned(const RasterSheet& sheet, const Stamp& stamp, Pixel tint, SDL_Surface& target) {
    const Point across = stamp.across, down = stamp.down;
    const double width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    if (!(width >= 1 && height >= 1 && width + height < most_turned_side) ||
        std::abs(across.x * down.x + across.y * down.y) > 1e-6 * width * height) {
        return false;
    }
    const double step = 2 * std::numbers::pi / turn_steps;
    const int turn = (int(std::lround(std::atan2(across.y, across.x) / step)) + turn_steps) % turn_steps;
    const int wide = int(std::lround(width)),
              high = int(std::lround(height)) * sign(across.x * down.y - across.y * down.x);
    const Point rounded_across = Point{std::cos(turn * step), std::sin(turn * step)} * wide;
    const Point rounded_down = Point{-rounded_across.y, rounded_across.x} * (double(high) / wide);
    // Drawn in a box with a pixel to spare all round, whose centre is the stamp's.
    const int box_width = int(std::ceil(std::abs(rounded_across.x) + std::abs(rounded_down.x))) + 2;
    const int box_height = int(std::ceil(std::abs(rounded_across.y) + std::abs(rounded_down.y))) + 2;
    if (box_width * box_height > most_turned_pixels) return false;

    const SDL_Rect source = stamp.source;
    const RasterSheet::TurnedKey key{source.x, source.y, source.w, source.h, turn, wide, high};
    const auto found = sheet.turned.find(key);
    if (found == sheet.turned.end()) {
        // Drawn the exact way the first time, and kept only once it is drawn again: a stamp drawn once, as each of a
        // burst's swelling puffs may be, would cost more to keep than to draw.
        if (sheet.turned_bytes > most_turned_bytes) forget_older_half(sheet);
        RasterSheet::Turned& seen = sheet.turned.emplace(key, RasterSheet::Turned{box_width, box_height}).first->second;
        seen.last_drawn = ++sheet.turned_draws;
        sheet.turned_bytes += seen.bytes();
        return false;
    }
    RasterSheet::Turned& turned = found->second;
    turned.last_drawn = ++sheet.turned_draws;
    if (turned.rows.empty()) {
        // Filtered as `warp` filters it, untinted onto black: each channel of the result is its alpha.
        thread_local std::vector<Pixel> black;
        black.assign(std::size_t(box_width) * box_height, 0);
        const Owned<SDL_Surface> box =
            own(SDL_CreateRGBSurfaceWithFormatFrom(black.data(), box_width, box_height, 32,
                                                   box_width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888),
                "cannot make room for a turned picture");
        const Point middle{box_width / 2.0, box_height / 2.0};
        const std::array<Pixel, 4> white{opaque_white, opaque_white, opaque_white, opaque_white};
        warp(sheet,
             {.source = source,
              .corner = middle - (rounded_across + rounded_down) * 0.5,
              .across = rounded_across,
              .down = rounded_down},
             {white, true}, true, *box);
        sheet.turned_bytes -= turned.bytes();
        for (int y = 0; y < box_height; ++y) {
            const std::span row(row_of(*box, y), box_width);
            const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel != 0; });
            const auto end = std::find_if(row.rbegin(), std::make_reverse_iterator(first), [](Pixel pixel) {
                                 return pixel != 0;
                             }).base();
            turned.rows.push_back({int(first - row.begin()), int(end - row.begin()), turned.alphas.size()});
            for (auto pixel = first; pixel != end; ++pixel) turned.alphas.push_back(std::uint8_t(*pixel));
        }
        sheet.turned_bytes += turned.bytes();
    }

    const Point centre = stamp.corner + (across + down) * 0.5;
    const int left = whole(centre.x - turned.width / 2.0), top = whole(centre.y - turned.height / 2.0);
    const Lanes tint_amounts = widen(Pixels{} + tint) + 1;
    const Wide one_tint = widen(tint) + 0x0001000100010001;
    using Eight = std::uint8_t __attribute__((vector_size(white_batch)));
    blending(stamp.additive, [&](auto add) {
        const auto put_span = [&](auto tinted, Pixel* out, const std::uint8_t* alphas, int count) {
            int i = 0;
            for (; i + white_batch <= count; i += white_batch) {
                Eight eight;
                std::memcpy(&eight, alphas + i, sizeof eight);
                if (std::bit_cast<std::uint64_t>(eight) == 0) continue;
                put_whites<add, tinted>(out + i, __builtin_convertvector(eight, Alphas), tint_amounts);
            }
            for (; i < count; ++i) {
                if (alphas[i] != 0) put<add>(out[i], narrow(alphas[i] * one_tint >> 8 & low_bytes));
            }
        };
        for (int y = std::max(top, 0); y < std::min(top + turned.height, target.h); ++y) {
            const RasterSheet::Turned::Row row = turned.rows[y - top];
            const int from = std::max(row.first, -left), to = std::min(row.end, target.w - left);
            if (from >= to) continue;
            Pixel* out = row_of(target, y) + left + from;
            const std::uint8_t* alphas = turned.alphas.data() + row.alphas + (from - row.first);
            tint != opaque_white ? put_span(std::true_type{}, out, alphas, to - from)
                                 : put_span(std::false_type{}, out, alphas, to - from);
        }
    });
    return true;
}

/// Mixes down a batch at a time the rows that `stretch` has mixed across, from the `i`th pixel on while a whole batch
/// is left, and leaves `i` at the first pixel not drawn.
template <bool additive, bool tinted>
void stretched_batches(Pixel* out, const Wide* upper, const Wide* lower, std::size_t count, unsigned down, Pixel tint,
                       std::size_t& i) {
    const Lanes tint_amounts = widen(Pixels{} + tint) + 1;
    const Wide lanes_down = Wide(down) * 0x0001000100010001;
    const Lanes down_each = Lanes(Wides{} + lanes_down);
    for (; i + batch <= count; i += batch) {
        Wides above, below;
        std::memcpy(&above, upper + i, sizeof above);
        std::memcpy(&below, lower + i, sizeof below);
        // Back to the order of a pixel's bytes, in which the blend works.
        const Wides wide = Wides(mixed(Lanes(above), Lanes(below), down_each));
        const Pixels pixels = __builtin_convertvector(wide | wide >> 24, Pixels);
        if ((pixels[0] | pixels[1] | pixels[2] | pixels[3]) == 0) continue;
        put_batch<additive, tinted>(out + i, widen(pixels), tint_amounts);
    }
}

/// An upright stamp, stretched or mirrored: the same as `warp`, but every row meets the source's columns where the
/// row before did. So the filter's taps and tints across are found once for all rows, and each source row is mixed
/// across once for all the rows that mix it down with another.
void stretch(const RasterSheet& sheet, const Stamp& stamp, const Tints& tints, bool batching, SDL_Surface& target) {
    const Point corner = stamp.corner, across = stamp.across, down = stamp.down;
    const double area = across.x * down.y;
    if (about(area, 0)) return;
    const auto reach = [](double from, double length, int limit) {
        return std::pair(first_pixel(from + std::min(length, 0.), limit),
                         first_pixel(from + std::max(length, 0.), limit));
    };
    const auto [left, right] = reach(corner.x, across.x, target.w);
    const auto [top, bottom] = reach(corner.y, down.y, target.h);
    const double per_column = down.y / area, per_row = across.x / area;  // As `warp` finds them.
    const SDL_Rect source = stamp.source;

    // The columns inside the stamp follow one another.
    thread_local std::vector<Tap> taps;
    thread_local std::vector<std::pair<Wide, Wide>> column_tints;
    taps.clear();
    column_tints.clear();
    int first = right;
    double along = per_column * (left + 0.5 - corner.x);
    for (int x = left; x < right; ++x, along += per_column) {
        if (outside(along)) continue;
        first = std::min(first, x);
        taps.push_back(tap(along, source.w));
        if (!tints.one) column_tints.push_back(tints.column(along));
    }

    struct MixedRow {
        int row = -1;
        std::vector<Wide> pixels;
    };
    thread_local std::array<MixedRow, 2> mixed_rows;
    for (MixedRow& mixed_row : mixed_rows) mixed_row.row = -1;
    // A source row mixed across, in one of the two places that do not hold the row `keep`.
    const auto mixed_across = [&](int row, int keep) -> const Wide* {
        for (const MixedRow& mixed_row : mixed_rows) {
            if (mixed_row.row == row) return mixed_row.pixels.data();
        }
        MixedRow& into = mixed_rows[mixed_rows[0].row == keep];
        into.row = row;
        into.pixels.resize(taps.size());
        const Pixel* in = row_of(*sheet.surface, source.y + row) + source.x;
        for (std::size_t i = 0; i < taps.size(); ++i) {  // Reading into the gutter, as `warp` does.
            const Pixel* from = in + taps[i].pixel;
            into.pixels[i] = mixed(widen(from[0]), widen(from[1]), taps[i].weight);
        }
        return into.pixels.data();
    };

    blending(stamp.additive, [&](auto add) {
        tinting(tints.corners[0], [&](auto tint_of) {
            for (int y = top; y < bottom; ++y) {
                const double at = per_row * (y + 0.5 - corner.y);
                if (outside(at)) continue;
                const Tap row = tap(at, source.h);
                const Wide* upper = mixed_across(row.pixel, row.pixel + 1);
                const Wide* lower = row.weight == 0 ? upper : mixed_across(row.pixel + 1, row.pixel);
                Pixel* out = row_of(target, y) + first;
                std::size_t i = 0;
                if (batching && tints.one) {
                    const Pixel tint = tints.corners[0];
                    tint == opaque_white
                        ? stretched_batches<add, false>(out, upper, lower, taps.size(), row.weight, tint, i)
                        : stretched_batches<add, true>(out, upper, lower, taps.size(), row.weight, tint, i);
                }
                for (; i < taps.size(); ++i) {
                    const Pixel pixel = narrow(mixed(upper[i], lower[i], row.weight));
                    if (pixel == 0) continue;
                    if (tints.one) {
                        put<add>(out[i], tint_of(pixel));
                        continue;
                    }
                    const Pixel tint = tints.at(column_tints[i], at);
                    put<add>(out[i], tint == opaque_white ? pixel : tinted(pixel, tint));
                }
            }
        });
    });
}

/// Where an edge of a triangle crosses a row.
struct Crossing {
    double x;
    Wide colour;
};

Crossing cross(const Vertex& upper, const Vertex& lower, double y) {
    const double along = (y - upper.at.y) / (lower.at.y - upper.at.y);
    return {upper.at.x + (lower.at.x - upper.at.x) * along,
            widen(premultiplied(blend(upper.colour, lower.colour, along),
                                upper.alpha + (lower.alpha - upper.alpha) * along))};
}

}  // namespace

RasterSheet::RasterSheet(Owned<SDL_Surface> straight) : surface(std::move(straight)) {
    for (int y = 0; y < surface->h; ++y) {
        row_starts_.push_back(runs_.size());
        const std::span row(row_of(*surface, y), surface->w);
        for (std::size_t x = 0; x < row.size(); ++x) {
            Pixel& pixel = row[x];
            const Pixel alpha = pixel >> 24;
            if (alpha != 255) {
                opaque = false;
                pixel = narrow(scaled(widen(pixel | 0xff000000), alpha + 1));
            }
            white = white && pixel == alpha * 0x01010101;
            const Run::Cover cover = alpha == 255 ? Run::solid : alpha == 0 ? Run::clear : Run::partial;
            if (runs_.size() == row_starts_.back() || runs_.back().cover != cover) runs_.push_back({0, cover});
            runs_.back().end = int(x) + 1;
        }
    }
    row_starts_.push_back(runs_.size());
    if (!white) return;
    while (1 << quad_shift < surface->w) ++quad_shift;
    const auto alpha = [&](int x, int y) -> std::uint32_t {
        return x < surface->w && y < surface->h ? row_of(*surface, y)[x] >> 24 : 0;
    };
    quads.resize(std::size_t(surface->h) << quad_shift);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            quads[(std::size_t(y) << quad_shift) + x] =
                alpha(x, y) | alpha(x + 1, y) << 8 | alpha(x, y + 1) << 16 | alpha(x + 1, y + 1) << 24;
        }
    }
}

std::span<const RasterSheet::Run> RasterSheet::runs(int row) const {
    return std::span(runs_).subspan(row_starts_[row], row_starts_[row + 1] - row_starts_[row]);
}

void rasterise(const RasterSheet& sheet, const Stamp& stamp, SDL_Surface& target, Batching batching) {
    std::array<Pixel, 4> tints;
    std::ranges::transform(stamp.colours.colours, tints.begin(),
                           [&](Colour colour) { return premultiplied(colour, stamp.alpha); });
    const bool one_tint = std::ranges::count(tints, tints[0]) == std::ssize(tints);
    const bool upright = stamp.across.y == 0 && stamp.down.x == 0;
    const bool natural = upright && std::abs(stamp.across.x) == stamp.source.w && stamp.down.y == stamp.source.h;
    if (natural && one_tint) return copy(sheet, stamp, tints[0], target);
    if (stamp.any_turn && !upright && one_tint && sheet.white && put_turned(sheet, stamp, tints[0], target)) return;
    (upright ? stretch : warp)(sheet, stamp, {tints, one_tint}, batching == Batching::on, target);
}

void rasterise(std::span<const Vertex, 3> triangle, bool additive, SDL_Surface& target) {
    std::array<Vertex, 3> corners{triangle[0], triangle[1], triangle[2]};
    std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.at.y; });
    const auto& [top, middle, bottom] = corners;

    for (int y = first_pixel(top.at.y, target.h); y < first_pixel(bottom.at.y, target.h); ++y) {
        const double centre = y + 0.5;
        Crossing left = cross(top, bottom, centre);
        Crossing right = centre < middle.at.y ? cross(top, middle, centre) : cross(middle, bottom, centre);
        if (left.x > right.x) std::swap(left, right);
        Pixel* out = row_of(target, y);
        const int from = first_pixel(left.x, target.w), to = first_pixel(right.x, target.w);
        blending(additive, [&](auto add) {
            if (left.colour == right.colour) {
                for (int x = from; x < to; ++x) put<add>(out[x], narrow(left.colour));
                return;
            }
            const double per_column = 256 / (right.x - left.x);
            for (int x = from; x < to; ++x) {
                put<add>(out[x], narrow(mixed(left.colour, right.colour, int((x + 0.5 - left.x) * per_column))));
            }
        });
    }
}

}  // namespace acornaut::host
