// How baked pictures are laid out in their files. The bake writes by these rules and the renderer reads by them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/assets.h"

namespace acornaut {

/// Every picture is baked at these multiples of game size, so that drawing it is mostly plain copying.
inline constexpr std::array baked_scales{1, 2, 3, 4};

/// Frames of one size in rows, each inside a gutter so that filtering never reads a neighbour. In game pixels.
struct SheetLayout {
    static constexpr int gutter = 1;
    static constexpr int widest_row = 1024;

    int frame_width, frame_height, frames;

    constexpr int columns() const { return std::clamp(widest_row / (frame_width + 2 * gutter), 1, frames); }
    constexpr int rows() const { return (frames + columns() - 1) / columns(); }
    constexpr int width() const { return columns() * (frame_width + 2 * gutter); }
    constexpr int height() const { return rows() * (frame_height + 2 * gutter); }

    constexpr PixelArea frame(int index) const {
        return {gutter + index % columns() * (frame_width + 2 * gutter),
                gutter + index / columns() * (frame_height + 2 * gutter), frame_width, frame_height};
    }
};

/// A font is baked like a sprite with two frames a character: the white letters, then their dark outlines.
/// A frame's origin is the pen, at the top of the line.
struct Typeface {
    static constexpr char first_character = ' ';
    static constexpr int characters = 95;

    std::string_view sheet;
    int weight;
    double size, outline, line_height, baseline;
    PixelArea cell;

    constexpr SheetLayout layout() const { return {cell.width, cell.height, 2 * characters}; }
};

/// In the order of `Font`.
inline constexpr std::array<Typeface, 3> typefaces{{
    {"font.0", 800, 10.5, 1.0, 12, 10, {-2, -1, 14, 16}},
    {"font.1", 700, 10.5, 0.9, 11, 9, {-2, -2, 14, 16}},
    {"font.2", 800, 24, 1.7, 26, 22, {-4, -2, 30, 34}},
}};

/// Relative to the folder of baked content.
inline std::string sheet_file(std::string_view name, int scale) {
    // File systems that ignore case must still tell `Spike` from `spike`.
    std::string file = "pictures/" + std::to_string(scale) + "x/";
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') file += '-';
        file += c;
    }
    return file + ".png";
}

}  // namespace acornaut
