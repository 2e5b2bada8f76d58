/*
 * Renders SVG poses through librsvg into images and packs them into a sheet. Without a box, every
 * pose is rendered with a margin wide enough to hold all its ink, then all frames are cut to one
 * area that covers the ink of each. With a box, the poses are rendered to exactly that area. Areas
 * are in sprite pixels, while images have master_scale pixels to each of these. Failures are
 * thrown as invalid_argument with a bare reason, for the caller to say which sprite it was.
 */
#include "bake/raster.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>

namespace acornaut::bake {
namespace {

constexpr int largest_picture = 2040;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    // Copied before the error is freed, since the message belongs to it. A failure may also come
    // without an error set.
    const std::string reason = error ? error->message : "cannot be rendered";
    g_clear_error(&error);
    throw std::invalid_argument(reason);
}

// The view becomes the viewBox, so its top left corner lands on the first pixel of the image, even
// when it is negative.
Svg parse(const std::string& pose, PixelArea view) {
    const auto text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::to_string(view.left) + " " +
                      std::to_string(view.top) + " " + std::to_string(view.width) + " " + std::to_string(view.height) +
                      "\">" + pose + "</svg>";
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg) fail(error);
    return svg;
}

Image render(const std::string& pose, PixelArea view) {
    // Checked in sprite pixels, before master_scale enlarges them. This limit also ends the
    // widening in render_whole.
    if (std::max(view.width, view.height) > largest_picture) {
        throw std::invalid_argument("is larger than " + std::to_string(largest_picture) + " pixels");
    }
    Image image(view.width * master_scale, view.height * master_scale);
    const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(pose, view).get(), image.painter().get(), &viewport, &error)) fail(error);
    return image;
}

// Rounds the two edges outward rather than the size. Left 1.5 and width 2 span 1.5 to 3.5, which
// gives x 1 and width 3; rounding the width alone would give 2 and lose the right edge.
PixelArea whole_pixels_around(double left, double top, double width, double height) {
    const int x = int(std::floor(left)), y = int(std::floor(top));
    return {x, y, int(std::ceil(left + width)) - x, int(std::ceil(top + height)) - y};
}

PixelArea joined(PixelArea a, PixelArea b) {
    // An area without width means no ink. Joining it like the others would stretch the result to
    // its corner at (0, 0).
    if (a.width == 0 || b.width == 0) return a.width == 0 ? b : a;
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

/// Where the shapes lie. Knows nothing of blurs and clips, so it is only a first guess at the ink.
PixelArea outline_bounds(const std::string& pose) {
    constexpr int side = 64;
    // Viewport and viewBox have the same size, so the bounds come back in sprite pixels.
    const RsvgRectangle viewport{0, 0, side, side};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    const auto svg = parse(pose, {0, 0, side, side});
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, &logical, &error)) fail(error);
    return whole_pixels_around(ink.x, ink.y, ink.width, ink.height);
}

struct Frame {
    Image image;
    PixelArea view, ink;
};

/// Widens the view until no ink touches its edge, so that a sprite is never clipped by its own frame.
Frame render_whole(const std::string& pose) {
    const PixelArea bounds = outline_bounds(pose);
    // Tries margins of 4, 12, 36 and so on. A sprite whose ink always reaches the edge, such as an
    // endless fill, ends in the error that render throws for too large a view.
    for (int margin = 4;; margin *= 3) {
        const PixelArea view{bounds.left - margin, bounds.top - margin, bounds.width + 2 * margin,
                             bounds.height + 2 * margin};
        Image image = render(pose, view);
        const PixelArea ink = image.ink();
        if (ink.width == 0) return {};
        // Ink in the outermost row or column may go on beyond it, so at least one clear pixel is
        // asked for on each side.
        if (ink.left > 0 && ink.top > 0 && ink.left + ink.width < image.width() &&
            ink.top + ink.height < image.height()) {
            constexpr double unit = 1.0 / master_scale;
            return {std::move(image), view,
                    whole_pixels_around(view.left + ink.left * unit, view.top + ink.top * unit, ink.width * unit,
                                        ink.height * unit)};
        }
    }
}

// Takes two passes, because the shared area is known only once every pose has been rendered.
// Giving all frames the same area keeps the origin in the same place in each, so the animation
// does not jitter.
RenderedSprite render_to_fit(const std::vector<std::string>& poses) {
    RenderedSprite sprite;
    std::vector<Frame> frames;
    for (const auto& pose : poses) {
        frames.push_back(render_whole(pose));
        sprite.picture = joined(sprite.picture, frames.back().ink);
    }
    const PixelArea picture = sprite.picture;
    for (const auto& frame : frames) {
        sprite.frames.emplace_back(picture.width * master_scale, picture.height * master_scale)
            .paste(frame.image, (frame.view.left - picture.left) * master_scale,
                   (frame.view.top - picture.top) * master_scale);
    }
    return sprite;
}

}  // namespace

RenderedSprite render_frames(const std::vector<std::string>& poses, std::optional<PixelArea> box) {
    // A box is taken as it is: what a pose draws outside it is cut off, and the view is not
    // widened.
    if (!box) return render_to_fit(poses);
    RenderedSprite rendered{*box};
    for (const auto& pose : poses) rendered.frames.push_back(render(pose, *box));
    return rendered;
}

Image pack_sheet(const RenderedSprite& sprite, bool is_tile) {
    const SheetLayout layout{sprite.picture.width, sprite.picture.height, int(sprite.frames.size())};
    Image sheet(layout.width() * master_scale, layout.height() * master_scale);
    for (int i = 0; i < layout.frames; ++i) {
        const Image& frame = sprite.frames[i];
        const int left = layout.frame(i).left * master_scale, top = layout.frame(i).top * master_scale;
        sheet.paste(frame, left, top);
        // Fills the gutter around the frame with its own edge pixels, so that filtering at the
        // border of a tile blends in its own colour and not transparency. It must follow the
        // paste, as it reads the pixels just placed.
        if (is_tile) sheet.extrude({left, top, frame.width(), frame.height()}, SheetLayout::gutter * master_scale);
    }
    return sheet;
}

}  // namespace acornaut::bake
