/*
 * Draws the view into a texture, then stretches that texture onto the window. target_picture must
 * come first: it makes the texture and aims the device at it. target_window turns back to the
 * window and copies the texture there, so whatever is drawn next lies over it at the window's own
 * resolution. Stamps and plain triangles both become SDL vertices and leave through
 * SDL_RenderGeometry.
 */
#include "platform/host/gpu_renderer.h"

namespace acornaut::host {
namespace {

SDL_BlendMode blend_mode(bool additive) { return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_FPoint to_sdl(Point point) { return {float(point.x), float(point.y)}; }

SDL_Vertex to_sdl(const Vertex& vertex, Point in_texture = {}) {
    const auto [r, g, b] = vertex.colour;
    return {to_sdl(vertex.at), {r, g, b, Uint8(whole(vertex.alpha * 255))}, to_sdl(in_texture)};
}

}  // namespace

GpuRenderer::GpuRenderer(const std::filesystem::path& content, Owned<SDL_Renderer> device)
    : device_(std::move(device)), sheets_(content, [this](Owned<SDL_Surface> loaded) {
          // The surface is freed when this returns, as SDL has copied its pixels into the texture.
          return smoothed(SDL_CreateTextureFromSurface(device_.get(), loaded.get()));
      }) {}

Owned<SDL_Texture> GpuRenderer::smoothed(SDL_Texture* made) const {
    auto texture = own(made, "the graphics card cannot hold a picture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void GpuRenderer::target_picture(SDL_Point pixels) {
    sheets_.next_picture();
    // The texture is kept from picture to picture and made anew only when the size changes.
    if (pixels.x != picture_size_.x || pixels.y != picture_size_.y) {
        picture_ = smoothed(
            SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y));
        picture_size_ = pixels;
    }
    SDL_SetRenderTarget(device_.get(), picture_.get());
}

void GpuRenderer::target_window(SDL_Point, SDL_Rect picture_place) {
    SDL_SetRenderTarget(device_.get(), nullptr);
    // Blackens the window first, since picture_place may leave bars around the picture.
    clear(colour::black);
    SDL_RenderCopy(device_.get(), picture_.get(), nullptr, &picture_place);
}

void GpuRenderer::clear(Colour colour) {
    SDL_SetRenderDrawColor(device_.get(), colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
}

void GpuRenderer::draw_stamp(const SheetId& sheet, const Stamp& stamp) {
    static constexpr std::array<Point, 4> clockwise{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::array two_triangles{0, 1, 2, 0, 2, 3};

    const auto [left, top, width, height] = stamp.source;
    std::array<SDL_Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [x, y] = clockwise[i];
        // SDL wants texture places as fractions of the sheet. With a layout 256 wide at scale 2, a
        // source left of 128 gives 128 / 512 = 0.25.
        corners[i] = to_sdl({stamp.corner + stamp.across * x + stamp.down * y, stamp.colours.colours[i], stamp.alpha},
                            {(left + width * x) / (sheet.layout.width() * sheet.scale),
                             (top + height * y) / (sheet.layout.height() * sheet.scale)});
    }
    SDL_Texture* texture = sheets_.get(sheet).get();
    // Set for each stamp, because the cached texture keeps the mode of the last one drawn from it.
    SDL_SetTextureBlendMode(texture, blend_mode(stamp.additive));
    SDL_RenderGeometry(device_.get(), texture, corners.data(), corners.size(), two_triangles.data(),
                       two_triangles.size());
}

void GpuRenderer::draw_triangles(std::span<const Vertex> vertices, bool additive) {
    vertices_.clear();
    for (const Vertex& vertex : vertices) vertices_.push_back(to_sdl(vertex));
    // Without a texture, SDL takes the blend mode from the renderer; without indices, it reads the
    // vertices three by three.
    SDL_SetRenderDrawBlendMode(device_.get(), blend_mode(additive));
    SDL_RenderGeometry(device_.get(), nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

}  // namespace acornaut::host
