// The message box and the rating prompt. They stand inside the window, one at a time, and the game goes on behind them.
#pragma once

#include <deque>

#include "platform/world.h"

namespace acornaut::host {

class NoticeBoard {
public:
    /// Moves the notices here.
    void take(std::vector<Notice>& notices);

    /// Enter or a click on a button closes a notice, as does Escape, which declines. That press is taken out of the
    /// input. Returns whether it accepted a rating prompt.
    bool answer(Input& input);

    /// In the window's pixels.
    void draw(Canvas& canvas, const Display& display) const;

private:
    std::deque<Notice> waiting_;
    KeySet swallowed_keys_;  ///< Until they are let go.
    std::array<bool, 2> swallowed_fingers_{};
};

}  // namespace acornaut::host
