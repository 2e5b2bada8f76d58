#pragma once

#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets.h"

namespace acornaut::bake {

/// Pixels as cairo keeps them: 0xAARRGGBB, the colours premultiplied by alpha. Starts transparent.
class Image {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    /// Draws into this image, which must outlive it.
    Painter painter();

    /// The smallest area that holds all that is visible; of no size if nothing is.
    PixelArea ink() const;

    /// Copies the other image's pixels with its corner at (left, top), as far as they fit.
    void paste(const Image& other, int left, int top);

    /// Repeats the area's outermost pixels outward.
    void extrude(PixelArea area, int distance);

    /// Makes `to` pixels of every `from`, across and down. Each is the mean of the square that it covers.
    Image shrunk(int from, int to) const;

    /// Transparent pixels take the colour of visible neighbours, so that filtering draws no dark fringe.
    void write_png(const std::filesystem::path& path) const;

private:
    std::uint32_t straight_pixel(int x, int y) const;

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace acornaut::bake
