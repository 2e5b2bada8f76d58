#pragma once

#include "platform/host/raster.h"

namespace acornaut::host {

/// Draws without a graphics card: into a window, or with none just into its own surfaces.
class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(const std::filesystem::path& content, SDL_Window* window = nullptr);

    /// What is being drawn on: the picture, or after `begin_overlay` all that the window will show.
    SDL_Surface& target() const { return *target_; }

    void clear(Colour colour) override;
    void present() override;
    void trim_sheets(Trim trim) override { sheets_.trim(trim); }

private:
    void target_picture(SDL_Point pixels) override;
    void target_window(SDL_Point pixels, SDL_Rect picture_place) override;
    void draw_stamp(const SheetId& sheet, const Stamp& stamp) override;
    void draw_triangles(std::span<const Vertex> vertices, bool additive) override;
    void load_sheets(std::span<const SheetId> sheets) override { sheets_.preload(sheets); }

    void target(Owned<SDL_Surface>& surface, SDL_Point pixels);

    SDL_Window* window_;
    SheetCache<RasterSheet> sheets_;
    Owned<SDL_Surface> picture_, framed_picture_;
    SDL_Surface* target_ = nullptr;
};

}  // namespace acornaut::host
