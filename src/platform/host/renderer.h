// Turns the canvas's sprites and text into rectangles of baked sheets, placed in real pixels.
// How those get onto the screen is left to `GpuRenderer` and `SoftwareRenderer`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/host/sheet.h"

namespace acornaut::host {

/// A rectangle of a sheet, laid onto a parallelogram of the target.
struct Stamp {
    SDL_Rect source;
    Point corner;        ///< Where the source's top left corner goes.
    Point across, down;  ///< Where its top and left edges lead from there.
    Corners colours;
    double alpha;
    bool additive;
    bool any_turn = false;  ///< See `Style`.
};

class Renderer : public Canvas {
public:
    /// Draws on a picture of `size` game pixels from now on. A whole `scale` keeps tiles on whole pixels: no seams.
    void begin_picture(SDL_Point size, int scale);
    /// Stretches the picture over `place` in an otherwise black window, and draws in the window's pixels from now on.
    void begin_overlay(SDL_Point window_size, SDL_Rect place);
    virtual void present() = 0;
    /// Frees the sheets that the latest picture did not need, and maybe some more: see `Trim`.
    virtual void trim_sheets(Trim trim) = 0;
    /// Goes through the drawing without drawing, and loads every sheet that it would need at once.
    void preload_sheets(const std::function<void()>& drawing);

    void sprite(SpriteId sprite, int frame, Point origin, const Style& style) final;
    void sprite_part(SpriteId sprite, int frame, PixelArea part, Point origin, const Style& style) final;
    void text(Font font, std::span<const Glyph> glyphs, bool outlined, const Style& style) final;
    void triangles(std::span<const Vertex> vertices, bool additive) final;

private:
    virtual void target_picture(SDL_Point pixels) = 0;
    virtual void target_window(SDL_Point pixels, SDL_Rect picture_place) = 0;
    virtual void draw_stamp(const SheetId& sheet, const Stamp& stamp) = 0;
    virtual void draw_triangles(std::span<const Vertex> vertices, bool additive) = 0;
    virtual void load_sheets(std::span<const SheetId> sheets) = 0;

    struct Frame {
        std::string_view sheet;
        int index, frames;
        PixelArea picture;
    };
    void place(const Frame& frame, PixelArea part, Point origin, const Style& style, const Corners& colours);

    int scale_ = 1;
    std::vector<Vertex> scaled_;
    std::optional<std::vector<SheetId>> wanted_;  ///< While it only gathers.
};

/// The smallest baked scale that needs no enlarging, or else the largest.
int baked_scale_for(double magnification);

}  // namespace acornaut::host
