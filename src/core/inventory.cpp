/*
 * Ties each item, weapon and prize to its picture through one table that is searched both ways:
 * from kind to sprite, and from sprite name back to kind. A kind without a row gets the blank
 * sprite, and read_setting uses that same answer to decide whether a number names a real kind. So
 * the table is both the list of pictures and the list of kinds that a setting may name.
 */
#include "core/inventory.h"

#include <stdexcept>

#include "platform/settings.h"
#include "sprites/core/blocks.h"
#include "sprites/items/icons.h"

namespace acornaut {
namespace {

struct Icon {
    Kind kind;
    SpriteId sprite;
};

// Both searches take the first match, so a kind or a picture should appear once. A new kind needs
// a row here as well as its number.
constexpr Icon icons[]{
    {Kind::heart, Sprite::s_itemheart},
    {Kind::shield, Sprite::s_itemshield},
    {Kind::multiplyer, Sprite::s_itemfruit},
    {Kind::invincibility, Sprite::s_iteminvincibility},
    {Kind::health, Sprite::s_itemhealth},
    {Kind::fireballs, Sprite::s_itemfireballs},
    {Kind::ammo, Sprite::s_itemammo},
    {Kind::regen, Sprite::s_itemregen},
    {Kind::magnet, Sprite::s_itemmagnet},
    {Kind::coin, Sprite::s_itemcoin},
    {Kind::bovimax, Sprite::s_itembovimax},
    {Kind::boost, Sprite::s_itemboost},
    {Kind::vortex, Sprite::s_itemvortex},
    {Kind::acorns, Sprite::s_xeikeltjes},
    {Kind::thunder, Sprite::s_xthunder},
    {Kind::bomb, Sprite::s_xbomb},
    {Kind::dog, Sprite::s_xdog},
    {Kind::bubble, Sprite::s_xbubble},
    {Kind::icebeam, Sprite::s_xicebeam},
    {Kind::rocket, Sprite::s_xrocket},
    {Kind::dart, Sprite::s_xdart},
    {Kind::trap, Sprite::s_xtrap},
    {Kind::spike, Sprite::s_xspike},
    {Kind::magicbeam, Sprite::s_xmagicbeam},
    {Kind::zap, Sprite::s_xzap},
    {Kind::force_cannon, Sprite::s_xfcannon},
    {Kind::one_life, Sprite::s_prize1up},
    {Kind::three_lives, Sprite::s_prize3up},
    {Kind::coins10, Sprite::s_prizecoins10},
    {Kind::coins20, Sprite::s_prizecoins20},
    {Kind::coins50, Sprite::s_prizecoins50},
};

}  // namespace

SpriteId icon_of(Kind kind) {
    const auto icon = std::ranges::find(icons, kind, &Icon::kind);
    return icon == std::end(icons) ? SpriteId(Sprite::s_blank) : icon->sprite;
}

std::optional<Kind> kind_with_icon(std::string_view sprite_name) {
    // Compared by name, because the caller has text and no sprite.
    const auto icon = std::ranges::find(icons, sprite_name, [](const Icon& one) { return one.sprite->name; });
    return icon == std::end(icons) ? std::nullopt : std::optional(icon->kind);
}

void read_setting(std::string_view text, Kind& kind) {
    // The cast accepts any number, so the check comes after it: 301 is the heart and 0 passes as
    // no kind, but 317 has no row and throws.
    kind = Kind{setting_as<int>(text)};
    if (kind != Kind::none && icon_of(kind) == Sprite::s_blank) {
        throw std::invalid_argument("'" + std::string(text) + "' is not an item or weapon kind");
    }
}

}  // namespace acornaut
