// Pictures of a game, as PNG files.
#pragma once

#include <filesystem>

#include "core/game.h"
#include "platform/host/notice_board.h"
#include "platform/host/software_renderer.h"
#include "platform/painter.h"

namespace acornaut::lab {

/// Takes what the player would see.
class Camera {
public:
    Camera();

    /// Good until the next shot. With notices, those that are waiting stand over the game, as in the window.
    SDL_Surface& shoot(const Game& game, const Display& display, const host::NoticeBoard* notices = nullptr);
    void save_shot(const Game& game, const std::filesystem::path& out, const host::NoticeBoard* notices = nullptr);

private:
    host::SoftwareRenderer renderer_;
};

/// A dark sheet to paste pictures on and write over, in its own pixels.
class Page {
public:
    Page(int width, int height);

    void paste(SDL_Surface& picture, int left, int top);
    /// Shrunk or stretched to fill `place`.
    void paste(SDL_Surface& picture, SDL_Rect place);
    const Painter& painter() const { return painter_; }
    void save(const std::filesystem::path& out) const;

private:
    host::SoftwareRenderer renderer_;
    Random random_;
    Painter painter_;
};

/// A ring drawn on a map around a place, with a word beside it.
struct Mark {
    Point at;
    Colour colour;
    double radius = 8;
    std::string label;
};

struct MapOptions {
    bool masks = false;
    std::optional<PixelArea> region;  ///< Else the whole room.
    int zoom = 0;                     ///< 0 picks one that suits the region.
    std::vector<Point> trail;
    std::vector<Mark> marks;
};

void save_map(const Game& game, const std::filesystem::path& out, const MapOptions& options = {});

}  // namespace acornaut::lab
