// A conversation: lines shown one at a time in a box over whoever speaks.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Carried;

struct Line {
    /// At most three rows of the box; '#' breaks a row. A line that was never written shows as such.
    std::string text = "???";
    /// Without one, whoever spoke last goes on; in the first line, the box stands at the top of the view.
    /// `type_of<dialog>()` puts the box over the place where it was opened.
    Subject speaker;
    int automatic = 0;   ///< Goes on by itself after so many frames, and cannot be hurried.
    int pause = 0;       ///< The box is away for so many frames after it.
    SpriteId look;       ///< The hero's pose during the line,
    SpriteId pauselook;  ///< and during that pause.
};

/// What a conversation does with the hero.
enum class Hold {
    until_end,  ///< Takes him, and gives him back.
    lock,       ///< Takes him, and leaves it to its opener to give him back.
    unlock,     ///< Leaves him alone.
};

class dialog final : public Actor {
public:
    static constexpr double row_width = 138;
    static constexpr int most_rows = 3;  ///< What the box has room for; a longer line runs out of it.

    std::vector<Line> lines;
    Hold hold = Hold::until_end;
    int index = 1;  ///< The line now showing, from 1. During a pause it already names the next.

    /// The frames until the box comes back, or -1 while it shows.
    int pause_left() const { return frames_left(pause_ends); }

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_keys(const Keyboard& keys) override;
    void on_use() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(const Painter& painter) const override;
    /// Over the speaker, or at the top of the view when there is none.
    Point box_centre() const;

private:
    enum Timer : TimerId { line_ends, pause_ends };

    const Line& line() const { return lines.at(index - 1); }
    void advance();

    bool picky = false;   ///< Whether the hero was carrying when it opened,
    Ref<Carried> picky2;  ///< and what.
    SpriteId spritehero;  ///< His sprite before a pause's pose.
    int rot = 0;          ///< The phase of the box's pulse.
};

/// Opens a conversation. It is over when no `dialog` exists.
dialog& say(const Actor& opener, std::vector<Line> lines, Hold hold = Hold::until_end);

}  // namespace acornaut
