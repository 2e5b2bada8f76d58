// Where pictures go. The simulation knows no more of the screen than this.
#pragma once

#include <array>
#include <span>

#include "platform/assets.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace acornaut {

struct Style {
    Colour tint;  ///< Multiplies.
    double alpha = 1;
    Point scale{1, 1};    ///< About the origin; negative mirrors.
    double rotation = 0;  ///< About the origin, after scaling.
    bool additive = false;
    /// The turn is only chance, such as a puff of smoke's, and stays: a renderer may round it to a few steps, and the
    /// size and place to whole pixels, to draw it quicker. Nobody could tell.
    bool any_turn = false;
};

/// A colour at each corner, clockwise from the top left.
struct Corners {
    std::array<Colour, 4> colours;

    constexpr Corners(Colour all = {}) : colours{all, all, all, all} {}
    constexpr Corners(Colour top, Colour bottom) : colours{top, top, bottom, bottom} {}
    constexpr Corners(Colour top_left, Colour top_right, Colour bottom_right, Colour bottom_left)
        : colours{top_left, top_right, bottom_right, bottom_left} {}
};

struct Vertex {
    Point at;
    Colour colour;
    double alpha = 1;
};

struct Glyph {
    char character;
    Point pen;  ///< At the top of its line.
    Corners colours;
};

/// Coordinates are pixels from the view's top left corner, or the window's pixels while the overlay is drawn.
/// Whatever arrives here is valid: a real sprite, one of its frames, and an alpha above 0 and at most 1.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void clear(Colour colour) = 0;
    virtual void sprite(SpriteId sprite, int frame, Point origin, const Style& style) = 0;
    /// Only `part` of the frame, which is measured from the sprite's origin and lies within its picture.
    virtual void sprite_part(SpriteId sprite, int frame, PixelArea part, Point origin, const Style& style) = 0;
    /// The outlines of all glyphs, if wanted, and then their letters. Each is scaled and turned about its own pen.
    virtual void text(Font font, std::span<const Glyph> glyphs, bool outlined, const Style& style) = 0;
    /// Three vertices each.
    virtual void triangles(std::span<const Vertex> vertices, bool additive) = 0;
};

}  // namespace acornaut
