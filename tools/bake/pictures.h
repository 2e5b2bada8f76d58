// Bakes sprites and fonts into sheets.
#pragma once

#include <string>
#include <vector>

#include "bake/drawing.h"
#include "bake/oven.h"

namespace acornaut::bake {

struct BakedSprite {
    SpriteSource source;
    PixelArea picture;
};

/// The sprites of all the files, sorted by name. Refuses a name that is used twice.
std::vector<SpriteSource> gather_sprites(const std::vector<std::filesystem::path>& files, DrawingLibrary& library);

std::vector<BakedSprite> bake_sprites(const std::vector<SpriteSource>& sprites, DrawingLibrary& library,
                                      const Oven& oven, OutputFolder& out);

/// In the order of `Font`.
std::vector<FontMetrics> bake_fonts(const Oven& oven, OutputFolder& out);

}  // namespace acornaut::bake
