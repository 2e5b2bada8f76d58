#pragma once

#include <filesystem>
#include <vector>

#include "bake/drawing.h"

namespace acornaut::bake {

/// A page for the artist: every frame of the sprites with their names, origins and masks.
/// `zoom` holds for sprites that fit the page at it; larger ones are shown smaller.
void write_proof_sheet(const std::filesystem::path& out, const std::vector<SpriteSource>& sprites,
                       DrawingLibrary& library, double zoom);

}  // namespace acornaut::bake
