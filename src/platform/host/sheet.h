// Baked sheets of frames, loaded when they are first drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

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
/// The same for many at once, decoded side by side.
std::vector<Owned<SDL_Surface>> load_sheets(const std::filesystem::path& content, std::span<const SheetId> ids);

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

    /// Loads at once what is not loaded yet, so that a new room's first picture need not wait for each in turn.
    void preload(std::span<const SheetId> ids) {
        std::vector<SheetId> missing;
        std::set<Key> wanted;
        for (const SheetId& id : ids) {
            const Key key{id.name.data(), id.scale};
            if (!sheets_.contains(key) && wanted.insert(key).second) missing.push_back(id);
        }
        auto loaded = load_sheets(content_, missing);
        for (std::size_t i = 0; i < missing.size(); ++i) {
            sheets_.emplace(Key{missing[i].name.data(), missing[i].scale},
                            Entry{prepare_(std::move(loaded[i])), picture_});
        }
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
