/*
 * Draws with the processor into surfaces in memory, then copies the finished one to the window.
 * Drawing goes through `target_`, so `target_picture` has to come first in a frame;
 * `target_window` then either leaves it on the picture or moves it to a framed copy, and `present`
 * shows whichever it points at.
 */
#include "platform/host/software_renderer.h"

namespace acornaut::host {

// The preparation captures nothing and works on the surface it is given, so it can run on the
// decoding threads.
SoftwareRenderer::SoftwareRenderer(const std::filesystem::path& content, SDL_Window* window)
    : window_(window),
      sheets_(
          content, [](Owned<SDL_Surface> loaded) { return RasterSheet(std::move(loaded)); }, Preparing::side_by_side) {}

void SoftwareRenderer::target(Owned<SDL_Surface>& surface, SDL_Point pixels) {
    if (!surface || surface->w != pixels.x || surface->h != pixels.y) {
        surface = own(SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot make room for the picture");
    }
    target_ = surface.get();
}

void SoftwareRenderer::target_picture(SDL_Point pixels) {
    // Counted before sheets are fetched, so that those drawn now carry this picture's number when
    // `trim` compares.
    sheets_.next_picture();
    target(picture_, pixels);
}

void SoftwareRenderer::target_window(SDL_Point pixels, SDL_Rect picture_place) {
    const bool same_size = picture_place.w == picture_->w && picture_place.h == picture_->h;
    const bool fills_window = picture_place.w == pixels.x && picture_place.h == pixels.y;
    // `target_` still points at the picture, which `present` then copies unscaled.
    if (same_size && fills_window) return;

    target(framed_picture_, pixels);
    // The framed surface is reused, so its margins would still show the frame before.
    if (!fills_window) clear(colour::black);
    (same_size ? SDL_BlitSurface(picture_.get(), nullptr, target_, &picture_place)
               : SDL_SoftStretchLinear(picture_.get(), nullptr, target_, &picture_place));
}

void SoftwareRenderer::clear(Colour colour) {
    SDL_FillRect(target_, nullptr, SDL_MapRGB(target_->format, colour.r, colour.g, colour.b));
}

void SoftwareRenderer::draw_stamp(const SheetId& sheet, const Stamp& stamp) {
    rasterise(sheets_.get(sheet), stamp, *target_);
}

void SoftwareRenderer::draw_triangles(std::span<const Vertex> vertices, bool additive) {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) rasterise(vertices.first<3>(), additive, *target_);
}

void SoftwareRenderer::present() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) fail("cannot draw in the window");
    SDL_BlitSurface(target_, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace acornaut::host
