/*
 * Draws games and pasted pictures into software surfaces and saves them as PNG files. A camera
 * redraws its one surface for each shot, while a page is cleared once and then gathers pictures
 * and writing until it is saved. Both save through the same helper.
 */
#include "lab/pictures.h"

#include <SDL_image.h>

#include "platform/host/content_folder.h"
#include "platform/host/frame.h"

namespace acornaut::lab {
namespace {

void save_png(SDL_Surface& picture, const std::filesystem::path& out) {
    const auto failure = "cannot write " + out.string();
    // Converted to plain RGB, so the file carries no alpha.
    const auto bytes = host::own(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0), failure);
    if (IMG_SavePNG(bytes.get(), out.string().c_str()) != 0) host::fail(failure);
}

}  // namespace

Camera::Camera() : renderer_(host::find_content_folder()) {}

SDL_Surface& Camera::shoot(const Game& game, const Display& display, const host::NoticeBoard* notices) {
    host::draw_frame(game, display, renderer_);
    if (notices) notices->draw(renderer_, display);
    return renderer_.target();
}

void Camera::save_shot(const Game& game, const std::filesystem::path& out, const host::NoticeBoard* notices) {
    save_png(shoot(game, game.display, notices), out);
}

Page::Page(int width, int height)
    : renderer_(host::find_content_folder()), painter_(renderer_, {}, {width, height}, random_) {
    renderer_.begin_picture({width, height}, 1);
    renderer_.clear(Colour::hex(0x20232b));
}

void Page::paste(SDL_Surface& picture, int left, int top) {
    SDL_Rect place{left, top};
    // Only the place's corner counts here; SDL clips what falls outside and writes the clipped
    // area back into place.
    SDL_BlitSurface(&picture, nullptr, &renderer_.target(), &place);
}

void Page::paste(SDL_Surface& picture, SDL_Rect place) {
    SDL_SoftStretchLinear(&picture, nullptr, &renderer_.target(), &place);
}

void Page::save(const std::filesystem::path& out) const { save_png(renderer_.target(), out); }

}  // namespace acornaut::lab
