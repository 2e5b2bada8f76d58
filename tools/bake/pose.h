#pragma once

#include <string>
#include <vector>

#include "bake/drawing.h"

namespace acornaut::bake {

/// Each frame of a sprite as still SVG markup that stands alone: the origin at (0, 0), animations sampled, and a copy
/// of every part, gradient and filter it refers to. The picture depends on this text and nothing else.
std::vector<std::string> pose_frames(const SpriteSource& sprite, DrawingLibrary& library);

}  // namespace acornaut::bake
