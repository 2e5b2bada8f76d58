/*
 * Works on 32-bit pixels with alpha in the top byte and colours already multiplied by it, the form
 * in which cairo draws. Measuring, copying and shrinking stay in that form, which lets colours be
 * averaged by plain sums. Only write_png converts to straight colours, pixel by pixel, because PNG
 * stores them so.
 */
#include "bake/image.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <png.h>

#include "platform/content_error.h"

namespace acornaut::bake {
namespace {

struct ChannelSums {
    std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;

    void add(std::uint32_t pixel) {
        alpha += pixel >> 24;
        red += pixel >> 16 & 255;
        green += pixel >> 8 & 255;
        blue += pixel & 255;
    }

    /// The colour, each channel times `numerator / denominator`, without alpha.
    std::uint32_t colour(std::uint32_t numerator, std::uint32_t denominator) const {
        const auto scaled = [&](std::uint32_t sum) {
            // Adding half the denominator rounds to nearest, and the cap stops a channel from
            // spilling into the next. Callers make sure the denominator is not zero.
            return std::min(255u, (sum * numerator + denominator / 2) / denominator);
        };
        return scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
    }
};

}  // namespace

Image::Painter Image::painter() {
    // Cairo draws directly into pixels_, so the image must outlive the painter and keep its buffer
    // in place.
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                        CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    Painter painter(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so this one can go.
    cairo_surface_destroy(surface);
    return painter;
}

PixelArea Image::ink() const {
    constexpr std::uint32_t faintest_visible = 2;
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) >> 24 < faintest_visible) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows are visited downwards, so the last hit is the lowest. A lone pixel at (3, 5)
            // gives {3, 5, 1, 1}.
            bottom = y + 1;
        }
    }
    // A hit sets right to at least 1, so 0 means that nothing visible was found.
    return right == 0 ? PixelArea{} : PixelArea{left, top, right - left, bottom - top};
}

void Image::paste(const Image& other, int left, int top) {
    for (int y = std::max(0, top); y < std::min(height_, top + other.height_); ++y) {
        for (int x = std::max(0, left); x < std::min(width_, left + other.width_); ++x) {
            // Replaces the pixel, transparent ones included, rather than blending. The loop bounds
            // cut off what falls outside.
            at(x, y) = other.at(x - left, y - top);
        }
    }
}

void Image::extrude(PixelArea area, int distance) {
    const int right = area.left + area.width - 1, bottom = area.top + area.height - 1;
    for (int y = area.top - distance; y <= bottom + distance; ++y) {
        for (int x = area.left - distance; x <= right + distance; ++x) {
            // Each pixel around the area copies the nearest one on its edge: with left at 4 and a
            // distance of 2, columns 2 and 3 repeat column 4. Nothing is clipped here, so the
            // margin must lie within the image.
            at(x, y) = at(std::clamp(x, area.left, right), std::clamp(y, area.top, bottom));
        }
    }
}

Image Image::shrunk(int from, int to) const {
    if (from == to) return *this;
    // Going from 3 to 2 gives factor 3 and repeats 2: each source pixel counts as two samples a
    // side, and each new pixel averages 3 by 3 of them. New column 1 takes samples 3, 4 and 5,
    // which are source columns 1, 2 and 2.
    const int factor = from / std::gcd(from, to), repeats = to / std::gcd(from, to);
    Image small(width_ * to / from, height_ * to / from);
    const std::uint32_t samples = factor * factor;
    for (int y = 0; y < small.height_; ++y) {
        for (int x = 0; x < small.width_; ++x) {
            ChannelSums sums;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx)
                    sums.add(at((x * factor + dx) / repeats, (y * factor + dy) / repeats));
            }
            if (sums.alpha > 0) small.at(x, y) = (sums.alpha + samples / 2) / samples << 24 | sums.colour(1, samples);
        }
    }
    return small;
}

std::uint32_t Image::straight_pixel(int x, int y) const {
    const std::uint32_t pixel = at(x, y), alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    // A fully transparent pixel borrows the average colour of its neighbours and keeps alpha 0, so
    // that smooth scaling does not draw a dark rim from it. Others use just themselves: alpha 128
    // with red 64 becomes red 128.
    const int reach = alpha == 0 ? 1 : 0;
    ChannelSums sums;
    for (int j = std::max(0, y - reach); j <= std::min(height_ - 1, y + reach); ++j) {
        for (int i = std::max(0, x - reach); i <= std::min(width_ - 1, x + reach); ++i) sums.add(at(i, j));
    }
    return sums.alpha == 0 ? 0 : alpha << 24 | sums.colour(255, sums.alpha);
}

void Image::write_png(const std::filesystem::path& path) const {
    // A second image is needed because neighbours must still be read in their multiplied form.
    Image straight(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) straight.at(x, y) = straight_pixel(x, y);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    // Names the order of the bytes in memory, which for the same pixel value depends on the
    // machine.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.pixels_.data(), 0, nullptr)) {
        throw ContentError(path, std::string("cannot be written: ") + png.message);
    }
}

}  // namespace acornaut::bake
