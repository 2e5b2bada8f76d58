// What comes in from the player, once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/geometry.h"

namespace acornaut {

enum class Key {
    left,
    right,
    up,
    down,
    space,
    shift,
    ctrl,
    enter,
    escape,
    backspace,
    end,
    m,
    digit1,
    digit2,
    digit3,
    digit4,
    other
};

class KeySet {
public:
    constexpr KeySet() = default;
    constexpr KeySet(Key key) : bits_(1u << static_cast<int>(key)) {}
    constexpr KeySet(std::initializer_list<Key> keys) {
        for (const Key key : keys) bits_ |= KeySet(key).bits_;
    }

    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool has_any(KeySet keys) const { return (bits_ & keys.bits_) != 0; }
    constexpr KeySet operator|(KeySet other) const { return of(bits_ | other.bits_); }
    constexpr KeySet operator&(KeySet other) const { return of(bits_ & other.bits_); }
    constexpr KeySet without(KeySet other) const { return of(bits_ & ~other.bits_); }
    friend constexpr bool operator==(KeySet, KeySet) = default;

private:
    static constexpr KeySet of(std::uint32_t bits) {
        KeySet keys;
        keys.bits_ = bits;
        return keys;
    }

    std::uint32_t bits_ = 0;
};

/// The window that the game is shown in.
struct Display {
    Point size{960, 720};
    Point picture_corner, picture_size{960, 720};  ///< Where the view is drawn in it.
    bool full_screen = false;
    double frames_per_second = 1000;  ///< How many frames the machine could manage.
};

struct Input {
    struct Finger {
        bool down = false;
        bool tapped = false;  ///< Went down since the last frame, even if it is up again.
        Point at;             ///< In the window's pixels.
    };

    KeySet down;
    KeySet tapped;                  ///< Went down since the last frame, even if it is up again.
    std::array<Finger, 2> fingers;  ///< The mouse is the first.
    Display display;
};

/// The keys as objects see them during one frame. Each test takes a key or several, of which any will do.
class Keyboard {
public:
    /// Also in the frame of the press.
    bool held(KeySet keys) const { return held_.has_any(keys); }
    bool pressed(KeySet keys) const { return pressed_.has_any(keys); }
    bool released(KeySet keys) const { return released_.has_any(keys); }
    bool any_pressed() const { return !pressed_.empty(); }

    void read(const Input& input);
    /// Releases whatever is held, until it is pressed again.
    void forget() { forgotten_ = held_; }

private:
    KeySet held_, pressed_, released_, forgotten_;
};

/// One touch point during one frame.
class Touch {
public:
    bool held = false, pressed = false, released = false;
    Point in_window;
    Point in_view;  ///< From the view's top left corner, in the game's pixels.

    void read(const Input::Finger& finger, const Display& display);
    void forget() { forgotten_ = held; }

private:
    bool forgotten_ = false;
};

}  // namespace acornaut
