// Writes the C++ that gives assets their typed names. Headers hold names only and the catalogue holds the facts,
// so that a redrawn sprite recompiles one file.
#pragma once

#include <string>
#include <vector>

#include "bake/audio.h"
#include "bake/pictures.h"

namespace acornaut::bake {

std::string sprites_header(const Drawing& drawing);
std::string sounds_header(const std::vector<BakedSound>& sounds);
std::string rooms_header(const std::vector<std::string>& rooms);

std::string catalogue_source(const std::vector<BakedSprite>& sprites, const std::vector<BakedSound>& sounds,
                             const std::vector<std::string>& rooms, const std::vector<FontMetrics>& fonts);

}  // namespace acornaut::bake
