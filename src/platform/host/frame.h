#pragma once

#include "platform/host/renderer.h"
#include "platform/world.h"

namespace acornaut::host {

/// A window of that size, with the largest picture of the view's shape in its middle.
Display display_for(SDL_Point window_size);

/// The baked scale at which the view is drawn before it is stretched to the window.
int picture_scale(const World& world, const Display& display);

/// Draws all that the window shows of the game: the view at the quality that it asks for, then its overlay.
void draw_frame(const World& world, const Display& display, Renderer& renderer);
/// Loads what that would need, all at once. Worth it before a new room's first picture.
void preload_frame(const World& world, const Display& display, Renderer& renderer);

}  // namespace acornaut::host
