/*
 * Declares a renderer that holds an SDL device, the sheets loaded onto it as textures, and the
 * texture that the view is drawn into before it reaches the window.
 */
#pragma once

#include "platform/host/renderer.h"

namespace acornaut::host {

/// Draws through SDL's accelerated renderer.
class GpuRenderer final : public Renderer {
public:
    GpuRenderer(const std::filesystem::path& content, Owned<SDL_Renderer> device);

    void clear(Colour colour) override;
    void present() override { SDL_RenderPresent(device_.get()); }
    void trim_sheets(Trim trim) override { sheets_.trim(trim); }

private:
    void target_picture(SDL_Point pixels) override;
    void target_window(SDL_Point pixels, SDL_Rect picture_place) override;
    void draw_stamp(const SheetId& sheet, const Stamp& stamp) override;
    void draw_triangles(std::span<const Vertex> vertices, bool additive) override;
    void load_sheets(std::span<const SheetId> sheets) override { sheets_.preload(sheets); }

    Owned<SDL_Texture> smoothed(SDL_Texture* made) const;

    // Declared before the textures, so that it is destroyed after them: SDL textures must not
    // outlive their renderer.
    Owned<SDL_Renderer> device_;
    SheetCache<Owned<SDL_Texture>> sheets_;
    Owned<SDL_Texture> picture_;
    // Size of picture_ in pixels, zero until the first target_picture.
    SDL_Point picture_size_{};
    // Refilled by each draw_triangles; a member so that its memory is reused.
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace acornaut::host
