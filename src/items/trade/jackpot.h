// The prize roulette: a little window that spins, slows down, and pays what it stops on.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Jackpot final : public Actor {
public:
    int level = 4;  ///< From 1 to 4: the higher, the rarer the prizes that take part.

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_destroy() override { audio().stop(varsound); }
    void on_room_end() override { on_screen = position() - view().corner(); }
    void on_room_start() override;
    void on_begin_step() override;
    void on_draw(const Painter& painter) const override;

private:
    enum Timer : TimerId { changes, slows_down, pays, pitch_drops };

    void change();
    void pay();
    Point icon_place() const { return beside(5, 5); }

    int shown = 4;    ///< Its place in the table of prizes. It starts on acorns.
    double time = 1;  ///< Frames between two changes.
    Voice varsound = Voice::none;
    double pitch = 1;
    /// Where in the view it stood when the hero left the room: it spins on there in the next one.
    std::optional<Point> on_screen;
};

}  // namespace acornaut
