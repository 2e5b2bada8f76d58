// What the simulation knows of baked content. The bake writes one constant of these types per asset
// (`Sprite::s_runner`, `Sound::sound_pop`, `Room::Level_1a`), so a wrong name fails the build.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace acornaut {

/// Whole pixels relative to a sprite's origin: covers left to left + width - 1.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
};

struct MaskShape {
    enum class Kind : std::uint8_t { none, rectangle, ellipse };
    Kind kind = Kind::none;
    PixelArea area;
};

struct SpriteAsset {
    std::string_view name;
    int index;  ///< Its place in `all_sprites()`. Changes as content grows: never stored.
    int frames;
    PixelArea picture;                 ///< Holds every frame.
    std::span<const MaskShape> masks;  ///< Empty, one for all frames, or one per frame.
};

struct SoundAsset {
    std::string_view name;
    int index;  ///< Its place in `all_sounds()`.
    int milliseconds;
    bool is_music;
};

/// Names an asset, or none. Compares by identity.
template <class Asset>
class AssetId {
public:
    constexpr AssetId() = default;
    constexpr AssetId(const Asset& asset) : asset_(&asset) {}

    constexpr explicit operator bool() const { return asset_ != nullptr; }
    constexpr const Asset* operator->() const { return asset_; }
    friend constexpr bool operator==(AssetId a, AssetId b) { return a.asset_ == b.asset_; }

private:
    const Asset* asset_ = nullptr;
};

using SpriteId = AssetId<SpriteAsset>;
using SoundId = AssetId<SoundAsset>;

/// The enumerators are in the generated "rooms.h", in playing order.
enum class Room : int;

enum class Font { font0, font1, font2 };

/// Advances of the characters ' ' to '~', in game pixels.
struct FontMetrics {
    float line_height;
    float advance[95];
};

// Defined by the generated catalogue.
std::span<const SpriteId> all_sprites();  ///< Sorted by name.
std::span<const SoundId> all_sounds();    ///< Sorted by name.
std::span<const std::string_view> all_room_names();
const FontMetrics& metrics_of(Font font);

SpriteId sprite_named(std::string_view name);
SoundId sound_named(std::string_view name);
std::optional<Room> room_named(std::string_view name);
std::string_view name_of(Room room);

}  // namespace acornaut
