// What the hero carries from room to room. What can be done with it is in items/services.h.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/assets.h"

namespace acornaut {

/// Anything that can be given, bought, won or traded. Rooms name kinds by these numbers.
enum class Kind {
    none = 0,  ///< An empty weapon slot, or no offer.
    // Items
    heart = 301,
    shield,
    multiplyer,
    invincibility,
    health,
    fireballs,
    ammo,
    regen,
    magnet,
    coin,
    bovimax,
    boost,
    vortex,
    // Weapons
    acorns = 314,
    thunder,
    bomb,
    dog = 318,
    bubble,
    icebeam = 321,
    rocket,
    dart,
    trap,
    spike,
    magicbeam,
    zap,
    force_cannon,
    // Prizes, which the roulette pays out at once
    one_life = 329,
    three_lives,
    coins10,
    coins20,
    coins50,
    no_item = 493,  ///< An empty item slot.
};

constexpr bool is_item(Kind kind) { return kind >= Kind::heart && kind <= Kind::vortex; }
constexpr bool is_weapon(Kind kind) { return kind >= Kind::acorns && kind <= Kind::force_cannon; }

/// 24 by 24 from its top left corner. Blank for no kind.
SpriteId icon_of(Kind kind);
std::optional<Kind> kind_with_icon(std::string_view sprite_name);
/// From its number.
void read_setting(std::string_view text, Kind& kind);

struct WeaponSlot {
    Kind kind = Kind::none;
    int ammunition = 0;
};

using ItemSlots = std::array<Kind, 3>;
/// The filled ones stay packed at the front.
using WeaponSlots = std::array<WeaponSlot, 5>;

}  // namespace acornaut
