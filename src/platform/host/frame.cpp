/*
 * Fits the game's view into the window and draws the world in two passes, the picture first and
 * the overlay over it. preload_frame runs that same drawing inside preload_sheets, so both follow
 * one path.
 */
#include "platform/host/frame.h"

namespace acornaut::host {

Display display_for(SDL_Point window_size) {
    // The smaller ratio keeps the whole view visible: a window 2 views wide and 3 high gives a
    // scale of 2, with the spare height split above and below.
    const double scale = std::min(1. * window_size.x / View::width, 1. * window_size.y / View::height);
    // At least 1 pixel each way, even for a window of size 0.
    const int width = std::max(1, whole(View::width * scale)), height = std::max(1, whole(View::height * scale));
    return {.size = {window_size.x, window_size.y},
            .picture_corner = {(window_size.x - width) / 2, (window_size.y - height) / 2},
            .picture_size = {width, height}};
}

int picture_scale(const World& world, const Display& display) {
    return baked_scale_for(std::min(world.picture_size.y, display.picture_size.y) / View::height);
}

void draw_frame(const World& world, const Display& display, Renderer& renderer) {
    renderer.begin_picture({View::width, View::height}, picture_scale(world, display));
    world.draw(renderer);

    const Point corner = display.picture_corner, size = display.picture_size;
    renderer.begin_overlay({whole(display.size.x), whole(display.size.y)},
                           {whole(corner.x), whole(corner.y), whole(size.x), whole(size.y)});
    world.draw_overlay(renderer);
}

void preload_frame(const World& world, const Display& display, Renderer& renderer) {
    renderer.preload_sheets([&] { draw_frame(world, display, renderer); });
}

}  // namespace acornaut::host
