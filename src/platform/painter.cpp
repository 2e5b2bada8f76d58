/*
 * Turns drawing in room coordinates into canvas calls and drops what would not show. Sprites are
 * checked against the view, while rectangles, lines and rings are cut into triangles and sent
 * through `triangles`. Each route subtracts `corner_` and multiplies alpha by `opacity_` once, at
 * its last step, so the shape helpers must pass on unshifted points and their plain alpha.
 * Snapshots bypass all this and replay directly on the canvas.
 */
#include "platform/painter.h"

#include "platform/snapshot.h"

namespace acornaut {
namespace {

void add_quad(std::vector<Vertex>& vertices, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The corners must be given in order round the edge, since both triangles share the diagonal
    // from `a` to `c`.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

}  // namespace

int shown_frame(SpriteId sprite, double frame) {
    // The remainder keeps the sign of a negative frame: -0.5 of 4 frames gives -1, which becomes
    // 3. The sprite must exist and have at least one frame.
    const int index = floor_to_int(frame + tolerance) % sprite->frames;
    return index < 0 ? index + sprite->frames : index;
}

Style Painter::clamped(Style style) const {
    style.alpha = std::min(style.alpha, 1.) * opacity_;
    return style;
}

bool Painter::in_sight(PixelArea picture, Point at, const Style& style) const {
    if (style.alpha <= 0 || opacity_ <= 0 || picture.width <= 0 || picture.height <= 0) return false;
    if (style.scale.x == 0 || style.scale.y == 0) return false;
    // Both are offsets from the origin. A negative scale swaps their sides: a picture from -8 to 8
    // mirrored runs from 8 to -8.
    const Point near{picture.left * style.scale.x, picture.top * style.scale.y};
    const Point far = near + Point{picture.width * style.scale.x, picture.height * style.scale.y};
    const Box view = Box::between(corner_, corner_ + size_).grown(1);
    if (style.rotation == 0) return Box::between(at + near, at + far).overlaps(view);
    // The sum of the largest offsets is at least the distance to any corner, so it holds at every
    // angle. Offsets of 8 and 6 give 14, where the corner is 10 away; a few unseen sprites may
    // pass.
    const double reach = std::max(std::abs(near.x), std::abs(far.x)) + std::max(std::abs(near.y), std::abs(far.y));
    return view.grown(whole(reach)).contains(at);
}

void Painter::sprite(SpriteId sprite, double frame, Point at, const Style& style) const {
    if (!sprite || !in_sight(sprite->picture, at, style)) return;
    canvas_.sprite(sprite, shown_frame(sprite, frame), at - corner_, clamped(style));
}

void Painter::sprite_part(SpriteId sprite, double frame, PixelArea part, Point at, const Style& style) const {
    if (!sprite) return;
    const PixelArea& all = sprite->picture;
    const int left = std::max(part.left, all.left), top = std::max(part.top, all.top);
    // Trimmed to the picture: with a picture from -8 to 8, a part at 4 of width 10 keeps width 4.
    // A part wholly outside gets no positive size in some direction, and `in_sight` refuses it.
    part = {left, top, std::min(part.left + part.width, all.left + all.width) - left,
            std::min(part.top + part.height, all.top + all.height) - top};
    if (!in_sight(part, at, style)) return;
    canvas_.sprite_part(sprite, shown_frame(sprite, frame), part, at - corner_, clamped(style));
}

void Painter::triangles(std::vector<Vertex> vertices, bool additive) const {
    // An empty list also ends here, as `all_of` is true of nothing.
    if (opacity_ <= 0 || std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.alpha <= 0; })) return;
    for (Vertex& vertex : vertices) {
        vertex = {vertex.at - corner_, vertex.colour, std::clamp(vertex.alpha, 0., 1.) * opacity_};
    }
    canvas_.triangles(vertices, additive);
}

void Painter::rectangle(Point corner, Point opposite, Corners colours, double alpha) const {
    // Sorting lets the caller name either pair of opposite corners; the colours still run
    // clockwise from the top left.
    const auto [left, right] = std::minmax(corner.x, opposite.x);
    const auto [top, bottom] = std::minmax(corner.y, opposite.y);
    const auto& [a, b, c, d] = colours.colours;
    std::vector<Vertex> vertices;
    add_quad(vertices, {{left, top}, a, alpha}, {{right, top}, b, alpha}, {{right, bottom}, c, alpha},
             {{left, bottom}, d, alpha});
    triangles(std::move(vertices));
}

void Painter::veil(Corners colours, double alpha) const { rectangle(corner_, corner_ + size_, colours, alpha); }

void Painter::line(Point from, Point to, double width, Colour from_colour, Colour to_colour, double alpha) const {
    // Half the width at right angles to the line, added on one side and taken off on the other.
    const Point side = polar(direction_between(from, to) + 90, width / 2);
    std::vector<Vertex> vertices;
    add_quad(vertices, {from + side, from_colour, alpha}, {to + side, to_colour, alpha}, {to - side, to_colour, alpha},
             {from - side, from_colour, alpha});
    triangles(std::move(vertices));
}

void Painter::band(Point centre, double inner_radius, double outer_radius, Vertex inner, Vertex outer,
                   bool additive) const {
    // Small rings get 18 slices and larger ones 45. Both angles divide 360 evenly, so the last
    // slice meets the first.
    const int slice = outer_radius < 12 ? 20 : 8;
    const auto on_rim = [centre](Vertex vertex, double radius, int angle) {
        // Overwrites whatever place the given vertex had; callers leave it blank and supply only
        // colour and alpha.
        vertex.at = centre + polar(angle, radius);
        return vertex;
    };
    std::vector<Vertex> vertices;
    for (int angle = 0; angle < 360; angle += slice) {
        add_quad(vertices, on_rim(inner, inner_radius, angle), on_rim(outer, outer_radius, angle),
                 on_rim(outer, outer_radius, angle + slice), on_rim(inner, inner_radius, angle + slice));
    }
    triangles(std::move(vertices), additive);
}

void Painter::disc(Point centre, double radius, Colour middle, Colour rim, double alpha) const {
    band(centre, 0, radius, {{}, middle, alpha}, {{}, rim, alpha}, false);
}

void Painter::glow(Point centre, double radius, Colour colour, double alpha) const {
    // Alpha falls to 0 at the rim, so the added light has no visible edge.
    band(centre, 0, radius, {{}, colour, alpha}, {{}, colour, 0}, true);
}

void Painter::circle(Point centre, double radius, Colour colour, double alpha, double width) const {
    band(centre, std::max(0., radius - width / 2), radius + width / 2, {{}, colour, alpha}, {{}, colour, alpha}, false);
}

void Painter::darkness(Point hole, double radius, double soft, double alpha) const {
    const Vertex dark{{}, colour::black, alpha}, clear{{}, colour::black, 0};
    // Measured from the hole to the view's centre and a full width beyond. In a view of 320 by 240
    // the corners lie 200 from the centre, well within that; the view's half diagonal must stay
    // below its width.
    const double past_the_view = radius + distance_between(hole, corner_ + size_ * 0.5) + size_.x;
    // The soft edge lies inside `radius`, and the second band continues from there at full
    // `alpha`, so the two meet without overlapping.
    band(hole, std::max(0., radius - soft), radius, clear, dark, false);
    band(hole, radius, past_the_view, dark, dark, false);
}

void Painter::snapshot(const Snapshot& snapshot) const { snapshot.replay(canvas_); }

}  // namespace acornaut
