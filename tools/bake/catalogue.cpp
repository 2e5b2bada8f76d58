#include "bake/catalogue.h"

#include <set>
#include <sstream>

namespace acornaut::bake {
namespace {

constexpr std::string_view notice = "// Written by the bake from content/. Do not edit.\n";

std::string header(const std::string& space, const std::string& body) {
    return std::string(notice) + "#pragma once\n\n#include \"platform/assets.h\"\n\nnamespace " + space + " {\n" +
           body + "}\n";
}

std::ostream& operator<<(std::ostream& out, PixelArea area) {
    return out << '{' << area.left << ", " << area.top << ", " << area.width << ", " << area.height << '}';
}

void define_sprites(std::ostream& out, const std::vector<BakedSprite>& sprites) {
    out << "constexpr std::array<MaskShape, ";
    std::size_t masks = 0;
    for (const auto& sprite : sprites) masks += sprite.source.masks.size();
    out << masks << "> masks{{\n";
    for (const auto& sprite : sprites) {
        for (const auto& mask : sprite.source.masks) {
            out << "{MaskShape::Kind(" << int(mask.kind) << "), " << mask.area << "},\n";
        }
    }
    out << "}};\n";

    std::size_t index = 0, first_mask = 0;
    for (const auto& [source, picture] : sprites) {
        out << "namespace Sprite { extern constexpr SpriteAsset " << source.name << "{\"" << source.name << "\", "
            << index++ << ", " << source.frames << ", " << picture << ", {masks.data() + " << first_mask << ", "
            << source.masks.size() << "u}}; }\n";
        first_mask += source.masks.size();
    }
    out << "constexpr std::array<SpriteId, " << sprites.size() << "> sprites{\n";
    for (const auto& sprite : sprites) out << "Sprite::" << sprite.source.name << ",\n";
    out << "};\nstd::span<const SpriteId> all_sprites() { return sprites; }\n\n";
}

void define_sounds(std::ostream& out, const std::vector<BakedSound>& sounds) {
    std::size_t index = 0;
    for (const auto& sound : sounds) {
        out << "namespace Sound { extern constexpr SoundAsset " << sound.name << "{\"" << sound.name << "\", "
            << index++ << ", " << sound.milliseconds << ", " << std::boolalpha << sound.is_music << "}; }\n";
    }
    out << "constexpr std::array<SoundId, " << sounds.size() << "> sounds{\n";
    for (const auto& sound : sounds) out << "Sound::" << sound.name << ",\n";
    out << "};\nstd::span<const SoundId> all_sounds() { return sounds; }\n\n";
}

void define_rooms(std::ostream& out, const std::vector<std::string>& rooms) {
    out << "constexpr std::string_view rooms[]{\n";
    for (const auto& room : rooms) out << '"' << room << "\",\n";
    out << "};\nstd::span<const std::string_view> all_room_names() { return rooms; }\n\n";
}

void define_fonts(std::ostream& out, const std::vector<FontMetrics>& fonts) {
    out << "constexpr FontMetrics fonts[]{\n";
    for (const auto& font : fonts) {
        out << '{' << font.line_height << ", {";
        for (const float advance : font.advance) out << advance << ", ";
        out << "}},\n";
    }
    out << "};\nconst FontMetrics& metrics_of(Font font) { return fonts[static_cast<int>(font)]; }\n";
}

}  // namespace

std::string sprites_header(const Drawing& drawing) {
    std::set<std::string> names;
    for (const auto& sprite : drawing.sprites()) names.insert(sprite.name);
    std::string body;
    for (const auto& name : names) body += "extern const SpriteAsset " + name + ";\n";
    // The file's name keeps `#pragma once` from taking two headers with the same text for one.
    return header("acornaut::Sprite", "// " + drawing.path().filename().string() + "\n" + body);
}

std::string sounds_header(const std::vector<BakedSound>& sounds) {
    std::string body;
    for (const auto& sound : sounds) body += "extern const SoundAsset " + sound.name + ";\n";
    return header("acornaut::Sound", body);
}

std::string rooms_header(const std::vector<std::string>& rooms) {
    std::string body = "enum class Room : int {\n";
    for (const auto& room : rooms) body += "    " + room + ",\n";
    return header("acornaut", body + "};\n");
}

std::string catalogue_source(const std::vector<BakedSprite>& sprites, const std::vector<BakedSound>& sounds,
                             const std::vector<std::string>& rooms, const std::vector<FontMetrics>& fonts) {
    std::ostringstream out;
    out << notice << "#include <array>\n\n#include \"platform/assets.h\"\n\nnamespace acornaut {\n";
    define_sprites(out, sprites);
    define_sounds(out, sounds);
    define_rooms(out, rooms);
    define_fonts(out, fonts);
    out << "}\n";
    return out.str();
}

}  // namespace acornaut::bake
