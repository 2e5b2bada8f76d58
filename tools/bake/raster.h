// Turns posed frames into pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/image.h"
#include "platform/sheet_layout.h"

namespace acornaut::bake {

/// Pictures are rendered once, at the largest size; the smaller ones are averaged from it.
inline constexpr int master_scale = baked_scales.back();

struct RenderedSprite {
    PixelArea picture;          ///< Of no size if there is no ink.
    std::vector<Image> frames;  ///< Each covers `picture` at `master_scale`.
};

/// Crops to the box, or without one fits the picture to the ink. Throws std::invalid_argument on bad markup.
RenderedSprite render_frames(const std::vector<std::string>& poses, std::optional<PixelArea> box);

/// All frames in the arrangement of `SheetLayout`. Tiles get their edges repeated into the gutter, against seams.
Image pack_sheet(const RenderedSprite& sprite, bool is_tile);

}  // namespace acornaut::bake
