/*
 * Collects SDL events into the Input that take hands out for each step. Held keys wait in held_
 * and are merged in when taken, while key taps and fingers are written straight into input_. Taps
 * pile up until take clears them; what is held stays until its release or until the window loses
 * focus. The mouse and the first touch share one finger slot.
 */
#include "platform/host/controls.h"

namespace acornaut::host {
namespace {

/// Keys go by their place, as the digits of some layouts need Shift. Only the letter goes by its label.
Key key_for(const SDL_Keysym& key) {
    switch (key.scancode) {
        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_RIGHT: return Key::right;
        case SDL_SCANCODE_UP: return Key::up;
        case SDL_SCANCODE_DOWN: return Key::down;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::ctrl;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::escape;
        case SDL_SCANCODE_BACKSPACE: return Key::backspace;
        case SDL_SCANCODE_END: return Key::end;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: return Key::digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: return Key::digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3: return Key::digit3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4: return Key::digit4;
        default: return key.sym == SDLK_m ? Key::m : Key::other;
    }
}

}  // namespace

void Controls::handle(const SDL_Event& event, const Display& display, double mouse_scale) {
    Input::Finger& mouse = input_.fingers[0];
    switch (event.type) {
        case SDL_KEYDOWN: {
            // What is pressed with Alt is meant for the window, and must not skip a scene.
            if (event.key.repeat || (event.key.keysym.mod & KMOD_LALT)) break;
            const Key key = key_for(event.key.keysym);
            held_.emplace(event.key.keysym.scancode, key);
            input_.tapped = input_.tapped | key;
            break;
        }
        case SDL_KEYUP:
            // Matched by place alone, since the layout may have changed since the press and the
            // same place could now mean another key.
            std::erase_if(held_, [&](const auto& key) { return key.first == event.key.keysym.scancode; });
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event. Those are skipped, as the finger
            // events already bring the same touch.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            press(mouse, event.type == SDL_MOUSEBUTTONDOWN, Point{event.button.x, event.button.y} * mouse_scale);
            break;
        case SDL_MOUSEMOTION:
            // Moves of the mouse count only during a press, and not while a touch holds the shared
            // slot.
            if (mouse.down && !finger_ids_[0]) mouse.at = Point{event.motion.x, event.motion.y} * mouse_scale;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_finger(event.tfinger, display.size); break;
        case SDL_WINDOWEVENT:
            // The releases will go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) *this = {};
            break;
    }
}

void Controls::handle_finger(const SDL_TouchFingerEvent& event, Point window_size) {
    const bool is_new = event.type == SDL_FINGERDOWN, down = event.type != SDL_FINGERUP;
    // A new finger takes the first free slot, and a known one finds its own by id. With both slots
    // taken, a third finger is ignored; its id is never stored, so its later moves and release
    // find nothing either.
    const auto id = std::ranges::find(finger_ids_, is_new ? std::nullopt : std::optional(event.fingerId));
    if (id == finger_ids_.end()) return;
    *id = down ? std::optional(event.fingerId) : std::nullopt;
    // SDL gives touch positions as fractions of the window: 0.5 across a width of 800 is 400.
    press(input_.fingers[id - finger_ids_.begin()], down, {event.x * window_size.x, event.y * window_size.y});
}

void Controls::press(Input::Finger& finger, bool down, Point at) {
    // The old state is read before it is replaced. Only the change from up to down marks a tap, so
    // dragging adds none, and a tap already marked outlasts the release until take.
    finger = {.down = down, .tapped = finger.tapped || (down && !finger.down), .at = at};
}

Input Controls::take() {
    Input input = input_;
    // Merged into the copy only: in input_ itself, a key would stay down after its release.
    for (const auto& [place, key] : held_) input.down = input.down | key;
    input_.tapped = {};
    for (Input::Finger& finger : input_.fingers) finger.tapped = false;
    return input;
}

}  // namespace acornaut::host
