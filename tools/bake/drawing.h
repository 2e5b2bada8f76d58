// The SVG files that sprites are drawn in.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/xml_file.h"

namespace acornaut::bake {

class Drawing;

/// A sprite as its group describes it.
struct SpriteSource {
    const Drawing* drawing;
    pugi::xml_node group;
    std::string name;
    int frames = 1;
    std::vector<MaskShape> masks;
    std::optional<PixelArea> box;  ///< Fixes the picture's size; without it the ink decides.
};

class Drawing : public XmlFile {
public:
    explicit Drawing(const std::filesystem::path& path);

    const std::vector<SpriteSource>& sprites() const { return sprites_; }
    const std::string& style_sheet() const { return style_sheet_; }

    /// Null if no element has the id.
    pugi::xml_node element(const std::string& id) const;

private:
    void index(pugi::xml_node node);
    void find_sprites(pugi::xml_node parent, bool plain_groups_count);
    SpriteSource read_sprite(pugi::xml_node group) const;
    MaskShape read_mask(pugi::xml_node group, const std::string& text) const;
    PixelArea read_area(pugi::xml_node group, const std::string& text) const;

    std::map<std::string, pugi::xml_node> elements_;
    std::vector<SpriteSource> sprites_;
    std::string style_sheet_;
};

/// Opens each file once, however many others borrow from it. Safe to share between threads.
class DrawingLibrary {
public:
    const Drawing& open(const std::filesystem::path& path);

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::unique_ptr<Drawing>> drawings_;
};

}  // namespace acornaut::bake
