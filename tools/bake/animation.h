// Samples SVG's key-pose animation at a sprite's frames.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace acornaut::bake {

struct FramePosition {
    int index, count;
};

bool is_animation(pugi::xml_node node);

/// What the animated attribute is on this frame, given what it is without the animation.
/// Throws std::invalid_argument if the animation is malformed.
std::string animated_value(pugi::xml_node animation, const std::string& base, FramePosition frame);

/// Whether a list such as "0 2 5-7" holds the frame.
bool lists_frame(std::string_view list, int frame);

}  // namespace acornaut::bake
