// How the Time Trial and the bonus stage show their clocks and their calls.
#pragma once

#include <string>

#include "platform/painter.h"

namespace acornaut {

/// "3:05" for 185.
inline std::string clock_text(int seconds) {
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
}

/// "READY?", "FINISH!" and the like, below the middle of the view.
inline void draw_call(const Painter& painter, std::string_view call) {
    painter.on_screen().text(call, {160, 160}, {.font = Font::font2, .colour = colour::yellow});
}

}  // namespace acornaut
