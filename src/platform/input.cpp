/*
 * Turns raw input into held, pressed and released states by comparing each frame with the one
 * before, so `read` should run once a frame.
 */
#include "platform/input.h"

#include "platform/view.h"

namespace acornaut {

void Keyboard::read(const Input& input) {
    // A forgotten key stays hidden until it is let go or tapped anew.
    forgotten_ = (forgotten_ & input.down).without(input.tapped);
    const KeySet now = (input.down | input.tapped).without(forgotten_);
    // A tap counts even if the key was held before, so a quick release and press between frames is
    // not lost.
    pressed_ = now.without(held_) | input.tapped;
    released_ = held_.without(now);
    held_ = now;
}

void Touch::read(const Input::Finger& finger, const Display& display) {
    forgotten_ = forgotten_ && finger.down && !finger.tapped;
    const bool now = (finger.down || finger.tapped) && !forgotten_;
    pressed = (now && !held) || finger.tapped;
    released = held && !now;
    held = now;
    if (!now) return;

    in_window = finger.at;
    const Point in_picture = finger.at - display.picture_corner;
    in_view = {in_picture.x * View::width / std::max(1., display.picture_size.x),
               in_picture.y * View::height / std::max(1., display.picture_size.y)};
}

}  // namespace acornaut
