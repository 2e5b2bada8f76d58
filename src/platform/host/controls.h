#pragma once

#include <SDL.h>
#include <optional>
#include <set>

#include "platform/input.h"

namespace acornaut::host {

/// Gathers the keyboard, the mouse and the touch screen between two steps of the game.
class Controls {
public:
    /// `mouse_scale` is the pixels to one of the window's units, which is above 1 on a dense screen.
    void handle(const SDL_Event& event, const Display& display, double mouse_scale = 1);
    /// The input for one step. A press counts in it even if it is over already.
    Input take();

private:
    void handle_finger(const SDL_TouchFingerEvent& event, Point window_size);
    void press(Input::Finger& finger, bool down, Point at);

    Input input_;
    std::set<std::pair<SDL_Scancode, Key>> held_;  ///< Two keys can mean the same, and either may be let go first.
    std::array<std::optional<SDL_FingerID>, 2> finger_ids_;
};

}  // namespace acornaut::host
