#pragma once

#include "core/inventory.h"
#include "platform/geometry.h"

namespace acornaut {

/// What the shop and the power-ups call a kind.
std::string_view Item_message(Kind kind);

/// From an icon's top left corner to its centre.
inline constexpr Point to_icon_centre{12, 12};

/// The top left corners of the HUD's icons, in the view.
inline constexpr Point weapon_icon_place{27, 22};
constexpr Point item_icon_place(int slot) { return {289, 6 + 39 * slot}; }

}  // namespace acornaut
