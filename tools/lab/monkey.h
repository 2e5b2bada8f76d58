#pragma once

#include "platform/input.h"
#include "platform/random.h"
#include "platform/room_plan.h"

namespace acornaut::lab {

/// Plays without a plan: holds some keys for a while, then others, and now and then touches the window.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    KeySet next_keys() {
        if (--frames_left_ > 0) return keys_;
        frames_left_ = random_.between(1, 20);
        keys_ = random_.pick<KeySet>({Key::right, Key::right, Key::right, Key::left, {}});
        for (const auto& [key, rarity] : rarities) {
            if (random_.one_in(rarity)) keys_ = keys_ | key;
        }
        return keys_;
    }

    /// The keys, and fingers that rest on the window for a while, mostly along its bottom where the pad is.
    Input next_input(const Display& display) {
        Input input{.down = next_keys(), .display = display};
        for (std::size_t finger = 0; finger < fingers_.size(); ++finger) {
            Input::Finger& held = fingers_[finger];
            if (--finger_frames_[finger] <= 0) {
                finger_frames_[finger] = random_.between(1, 30);
                held.down = random_.one_in(2);
                const double top = random_.one_in(4) ? 0 : display.size.y * 0.6;
                held.at = random_.inside(Box::between({0, top}, display.size));
                held.tapped = held.down;
            } else {
                held.tapped = false;
            }
            input.fingers[finger] = held;
        }
        return input;
    }

    /// A start for the hero near one of the room's objects, since random keys alone never get far.
    Point pick_start(const RoomPlan& plan) { return random_.pick_from(plan.objects).at - Point{24, 24}; }

    Random& random() { return random_; }

private:
    static constexpr std::pair<Key, int> rarities[]{
        {Key::space, 2},   {Key::shift, 4},   {Key::enter, 4},   {Key::up, 8},      {Key::down, 10},   {Key::ctrl, 15},
        {Key::digit1, 15}, {Key::digit2, 40}, {Key::digit3, 40}, {Key::digit4, 40}, {Key::escape, 150}};

    Random random_;
    KeySet keys_;
    int frames_left_ = 0;
    std::array<Input::Finger, 2> fingers_{};
    std::array<int, 2> finger_frames_{};
};

}  // namespace acornaut::lab
