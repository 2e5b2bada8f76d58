// Lakes, rivers and flooded tunnels. One stretched piece fills a whole cave: it shows only where there is no rock.
#include "core/terrain/blocks.h"
#include "sprites/world/water.h"

namespace acornaut {

/// The same water by another name.
class Waterblock2 final : public Waters {};
/// What a boat lands on, and what it sails over. Both are one cell high and dry for the first few pixels of it.
class Waterblock final : public Waters {};
class Watertop final : public Waters {};

namespace {

constexpr int cell = TerrainCell::size;
constexpr Colour water_blue = Colour::hex(0x2aa8ff);

int cell_start(int coordinate) { return floor_to_int(coordinate / double{cell}) * cell; }

Box overlap(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// Draws the part of an endlessly repeated picture that lies in a box. The repeats line up with `anchor`.
void draw_pattern(const Painter& painter, SpriteId pattern, double frame, Point anchor, const Box& part, double alpha) {
    const PixelArea& picture = pattern->picture;
    const int left = whole(wrap(part.left - anchor.x, picture.width));
    const int top = whole(wrap(part.top - anchor.y - picture.top, picture.height)) + picture.top;
    painter.sprite_part(pattern, frame, {left, top, part.width() + 1, part.height() + 1},
                        {part.left - left, part.top - top}, {.alpha = alpha});
}

}  // namespace

void Waters::on_create() {
    alpha = 0.3;
    frame_speed = 0;
}

void Waters::on_draw(const Painter& painter) const {
    const Box body = box();
    const Box seen = overlap(body, Box::between(painter.corner(), painter.corner() + painter.size()).grown(cell));
    const double ripple = world().scenery.age() * 0.4;
    for (int top = cell_start(seen.top); top <= seen.bottom; top += cell) {
        for (int left = cell_start(seen.left); left <= seen.right; left += cell) {
            const Box part = overlap(body, {left, top, left + cell - 1, top + cell - 1});
            if (at_point<block>(part.centre())) continue;
            painter.rectangle({part.left, part.top}, {part.right + 1, part.bottom + 1}, water_blue, alpha);
            draw_pattern(painter, Sprite::s_water_glint, ripple / 2, {}, part, alpha);
            if (part.top != body.top || at_point<Waters>({part.centre().x, part.top - 1})) continue;
            const Box crest{part.left, part.top - 2, part.right, part.top + 3};
            draw_pattern(painter, Sprite::s_water_crest, ripple, {0, part.top}, crest, 0.85);
        }
    }
}

namespace {
const auto definition = define<Waters, Actor>("Waters").sprite(Sprite::Waters).depth(-40);
const auto moving_definition = define<Waterblock2, Waters>("Waterblock2");
const auto mooring_definition = define<Waterblock, Waters>("Waterblock").sprite(Sprite::Watertop);
const auto surface_definition = define<Watertop, Waters>("Watertop").sprite(Sprite::Watertop);
}  // namespace

}  // namespace acornaut
