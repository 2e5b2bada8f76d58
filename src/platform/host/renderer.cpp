/*
 * Turns each canvas call into stamps or triangles in target pixels and hands them to the virtual
 * functions of a derived renderer. Sprites and text both end in `place`, which picks a baked sheet
 * and works out the parallelogram. `begin_picture` or `begin_overlay` sets the target and `scale_`
 * together, and later calls are multiplied by that scale. While `wanted_` holds a list, sheets are
 * noted in it and nothing is drawn.
 */
#include "platform/host/renderer.h"

namespace acornaut::host {

int baked_scale_for(double magnification) {
    const auto enough = std::ranges::find_if(baked_scales, [=](int scale) { return at_least(scale, magnification); });
    return enough == baked_scales.end() ? baked_scales.back() : *enough;
}

void Renderer::begin_picture(SDL_Point size, int scale) {
    scale_ = scale;
    target_picture({size.x * scale, size.y * scale});
}

void Renderer::begin_overlay(SDL_Point window_size, SDL_Rect place) {
    scale_ = 1;
    target_window(window_size, place);
}

void Renderer::sprite(SpriteId sprite, int frame, Point origin, const Style& style) {
    sprite_part(sprite, frame, sprite->picture, origin, style);
}

void Renderer::sprite_part(SpriteId sprite, int frame, PixelArea part, Point origin, const Style& style) {
    place({sprite->name, frame, sprite->frames, sprite->picture}, part, origin, style, style.tint);
}

void Renderer::text(Font font, std::span<const Glyph> glyphs, bool outlined, const Style& style) {
    const Typeface& face = typefaces[static_cast<int>(font)];
    const auto write = [&](const Glyph& glyph, int first_frame, const Corners& colours) {
        // The outlined frames follow the plain ones: the third character is frame 2, or
        // `Typeface::characters` + 2 outlined.
        const int index = first_frame + glyph.character - Typeface::first_character;
        place({face.sheet, index, face.layout().frames, face.cell}, face.cell, glyph.pen, style, colours);
    };
    // All outlines go down first, so that none covers the face of a nebouring glyph.
    if (outlined) {
        for (const Glyph& glyph : glyphs) write(glyph, Typeface::characters, colour::white);
    }
    for (const Glyph& glyph : glyphs) write(glyph, 0, glyph.colours);
}

void Renderer::triangles(std::span<const Vertex> vertices, bool additive) {
    // Triangles take no sheet, so there is nothing to gather.
    if (wanted_) return;
    scaled_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : scaled_) vertex.at = vertex.at * scale_;
    draw_triangles(scaled_, additive);
}

void Renderer::preload_sheets(const std::function<void()>& drawing) {
    wanted_.emplace();
    try {
        drawing();
    } catch (...) {
        // Otherwise all later drawing would still only be gathered.
        wanted_.reset();
        throw;
    }
    // Gathering ends before the loading starts, so a throw from there leaves the renderer ready to
    // draw. A sheet is listed once for each stamp that needs it, so repeats are passed on.
    const auto wanted = *std::exchange(wanted_, std::nullopt);
    load_sheets(wanted);
}

void Renderer::place(const Frame& frame, PixelArea part, Point origin, const Style& style, const Corners& colours) {
    const Point stretch = style.scale * scale_;
    // The less magnified axis decides: a stretch of 3 by -1 asks for a scale of 1. The sign only
    // mirrors.
    const SheetId sheet{frame.sheet,
                        baked_scale_for(std::min(std::abs(stretch.x), std::abs(stretch.y))),
                        {frame.picture.width, frame.picture.height, frame.frames}};
    if (wanted_) return wanted_->push_back(sheet);
    const PixelArea cell = sheet.layout.frame(frame.index);
    // Offsets are from the origin, which is therefore the point that a sprite turns about.
    const auto laid = [&](int x, int y) {
        const Point stretched{x * stretch.x, y * stretch.y};
        return style.rotation == 0 ? stretched : rotated(stretched, style.rotation);
    };
    // On whole pixels, a picture of its natural size stays sharp.
    const Point snapped{whole(origin.x * scale_), whole(origin.y * scale_)};
    // With a cell at 40, a part at 5, a picture starting at -3 and a sheet scale of 2, the
    // source's left is (40 + 5 + 3) * 2 = 96.
    draw_stamp(sheet, {.source = {(cell.left + part.left - frame.picture.left) * sheet.scale,
                                  (cell.top + part.top - frame.picture.top) * sheet.scale, part.width * sheet.scale,
                                  part.height * sheet.scale},
                       .corner = snapped + laid(part.left, part.top),
                       .across = laid(part.width, 0),
                       .down = laid(0, part.height),
                       .colours = colours,
                       .alpha = style.alpha,
                       .additive = style.additive,
                       .any_turn = style.any_turn});
}

}  // namespace acornaut::host
