// Baked sheets of frames, loaded when they are first drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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
/// The same for many at once, decoded side by side: `take` gets each, with its place in `ids`, on the thread that
/// decoded it.
void load_sheets(const std::filesystem::path& content, std::span<const SheetId> ids,
                 const std::function<void(std::size_t, Owned<SDL_Surface>)>& take);

/// Whether a sheet's preparation may run on the threads that decode, or only on the one that draws.
enum class Preparing { in_turn, side_by_side };
/// What a trim keeps besides what the latest picture needed.
enum class Trim {
    to_the_latest,
    /// Also what was drawn since the trim before: in a window resized to another scale, those of the scale it left,
    /// so that going back costs nothing. They go when the scale changes once more, before it loads.
    keeping_the_scale_left,
};

/// Keeps sheets in the form `Sheet` that a renderer draws from.
template <class Sheet>
class SheetCache {
public:
    using Preparation = std::function<Sheet(Owned<SDL_Surface>)>;

    SheetCache(std::filesystem::path content, Preparation prepare, Preparing preparing = Preparing::in_turn)
        : content_(std::move(content)), prepare_(std::move(prepare)), preparing_(preparing) {}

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
            if (wanted.insert(key).second && !sheets_.contains(key)) missing.push_back(id);
        }
        // What was kept of an older scale and is not wanted again goes first, so that three are never held at once.
        std::erase_if(sheets_, [&](const auto& entry) {
            return entry.second.last_picture < trimmed_at_ && !wanted.contains(entry.first);
        });

        std::vector<std::optional<Sheet>> prepared(missing.size());
        std::vector<Owned<SDL_Surface>> loaded(missing.size());
        load_sheets(content_, missing, [&](std::size_t i, Owned<SDL_Surface> surface) {
            if (preparing_ == Preparing::side_by_side) {
                prepared[i].emplace(prepare_(std::move(surface)));
            } else {
                loaded[i] = std::move(surface);
            }
        });
        for (std::size_t i = 0; i < missing.size(); ++i) {
            sheets_.emplace(Key{missing[i].name.data(), missing[i].scale},
                            Entry{prepared[i] ? std::move(*prepared[i]) : prepare_(std::move(loaded[i])), picture_});
        }
    }

    void next_picture() { ++picture_; }
    /// Frees all that the latest picture did not need, and maybe some more: see `Trim`.
    void trim(Trim trim) {
        const long since = trim == Trim::keeping_the_scale_left ? trimmed_at_ : picture_;
        std::erase_if(sheets_, [since](const auto& entry) { return entry.second.last_picture < since; });
        trimmed_at_ = picture_;
    }
    std::size_t size() const { return sheets_.size(); }

private:
    /// Names are constants, so their addresses tell them apart.
    using Key = std::pair<const char*, int>;
    struct Entry {
        Sheet sheet;
        long last_picture = 0;
    };

    std::filesystem::path content_;
    Preparation prepare_;
    Preparing preparing_;
    std::map<Key, Entry> sheets_;
    long picture_ = 0, trimmed_at_ = 0;
};

}  // namespace acornaut::host
