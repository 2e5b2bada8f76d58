// Baked sheets of frames, loaded when they are first drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "platform/host/sdl.h"
#include "platform/sheet_layout.h"

namespace acornaut::host {

/// One file: a sprite or a font at one of the baked scales.
struct SheetId {
    std::string_view name;
    int scale;
    SheetLayout layout;
};

/// As 0xAARRGGBB, not premultiplied. Throws a `ContentError` if the file is missing, damaged or of another size.
Owned<SDL_Surface> load_sheet(const std::filesystem::path& content, const SheetId& id);

/// Keeps sheets in the form `Sheet` that a renderer draws from.
template <class Sheet>
class SheetCache {
public:
    using Preparation = std::function<Sheet(Owned<SDL_Surface>)>;

    SheetCache(std::filesystem::path content, Preparation prepare)
        : content_(std::move(content)), prepare_(std::move(prepare)) {}

    const Sheet& get(const SheetId& id) {
        const Key key{id.name.data(), id.scale};
        auto found = sheets_.find(key);
        if (found == sheets_.end()) found = sheets_.emplace(key, Entry{prepare_(load_sheet(content_, id))}).first;
        found->second.last_picture = picture_;
        return found->second.sheet;
    }

    void next_picture() { ++picture_; }
    /// Frees all that the latest picture did not need.
    void trim() {
        std::erase_if(sheets_, [this](const auto& entry) { return entry.second.last_picture != picture_; });
    }

private:
    /// Names are constants, so their addresses tell them apart.
    using Key = std::pair<const char*, int>;
    struct Entry {
        Sheet sheet;
        long last_picture = 0;
    };

    std::filesystem::path content_;
    Preparation prepare_;
    std::map<Key, Entry> sheets_;
    long picture_ = 0;
};

}  // namespace acornaut::host
