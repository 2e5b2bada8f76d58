// What an object draws with. Drawing changes nothing in the game, and may be skipped.
#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/random.h"

namespace acornaut {

class Snapshot;

enum class Align { start, centre, end };

struct TextStyle {
    Font font = Font::font1;
    Corners colour;
    double alpha = 1;
    Align across = Align::centre, down = Align::centre;
    double wrap_at = 0;     ///< 0 breaks lines only at '#'.
    double line_pitch = 0;  ///< 0 is the font's own.
    Point scale{1, 1};
    double rotation = 0;
    bool outlined = true;
};

/// Of the widest line.
double text_width(Font font, std::string_view text);
/// Breaks at each '#', and between words to keep within `wrap_at` if that is above 0.
std::vector<std::string_view> break_lines(Font font, std::string_view text, double wrap_at);

/// Floored and wrapped, also from below.
int shown_frame(SpriteId sprite, double frame);

/// Takes room coordinates, unless it came from `on_screen`.
class Painter {
public:
    /// `corner` and `size` give the part of the room that the canvas shows.
    Painter(Canvas& canvas, Point corner, Point size, Random& random)
        : canvas_(canvas), corner_(corner), size_(size), random_(random) {}

    /// A painter that measures from the view's top left corner.
    Painter on_screen() const { return {canvas_, {}, size_, random_, opacity_}; }
    /// A painter that draws everything moved by an offset.
    Painter shifted(Point offset) const { return {canvas_, corner_ - offset, size_, random_, opacity_}; }
    /// A painter that draws everything the more transparent.
    Painter faded(double opacity) const { return {canvas_, corner_, size_, random_, opacity_ * opacity}; }
    Point corner() const { return corner_; }
    Point size() const { return size_; }
    /// For sparks and flicker. The same frame drawn twice gets the same numbers.
    Random& random() const { return random_; }

    /// Draws nothing for no sprite, or when it is out of sight.
    void sprite(SpriteId sprite, double frame, Point at, const Style& style = {}) const;
    /// `part` is measured from the sprite's origin, and is drawn where it would be in the whole.
    void sprite_part(SpriteId sprite, double frame, PixelArea part, Point at, const Style& style = {}) const;
    void text(std::string_view text, Point at, const TextStyle& style = {}) const;

    void rectangle(Point corner, Point opposite, Corners colours, double alpha = 1) const;
    /// The whole view.
    void veil(Corners colours, double alpha = 1) const;
    void line(Point from, Point to, double width, Colour from_colour, Colour to_colour, double alpha = 1) const;
    void disc(Point centre, double radius, Colour middle, Colour rim, double alpha = 1) const;
    /// Light that fades from the centre to nothing, added to what is there.
    void glow(Point centre, double radius, Colour colour, double alpha = 1) const;
    void circle(Point centre, double radius, Colour colour, double alpha = 1, double width = 1) const;
    /// Darkens the whole view but for a hole, whose edge is `soft` pixels wide.
    void darkness(Point hole, double radius, double soft, double alpha = 1) const;
    void triangles(std::vector<Vertex> vertices, bool additive = false) const;
    /// Covers the view.
    void snapshot(const Snapshot& snapshot) const;

private:
    Painter(Canvas& canvas, Point corner, Point size, Random& random, double opacity)
        : canvas_(canvas), corner_(corner), size_(size), random_(random), opacity_(opacity) {}

    Style clamped(Style style) const;
    bool in_sight(PixelArea picture, Point at, const Style& style) const;
    void band(Point centre, double inner_radius, double outer_radius, Vertex inner, Vertex outer, bool additive) const;

    Canvas& canvas_;
    Point corner_, size_;
    Random& random_;
    double opacity_ = 1;
};

}  // namespace acornaut
