// What the dragon's head and the four segments of its body have in common.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// A part's way of moving: round the arena on a path, or hovering where it left the path.
class Coil {
public:
    /// Leaves the path, and remembers where.
    void halt(Object& part);
    void resume(Object& part, const Path& path, double speed) const;
    /// Starts circling in place, once each way by turns.
    void hover(Object& part);
    void wobble(Object& part);

private:
    double position = 0;
    bool change = false;  ///< It circles clockwise.
};

/// A segment. It has no life of its own: the head moves it.
class Dragonbody : public Actor {
public:
    Coil coil;

    void rise_after(int frames, const Path& path);
    void hover_after(int frames);
    void dive(const Path& path, double speed);
    void leap(Point from, int way, const PathRide& course);

    void on_create() override {
        frame_speed = 0.4;
        frame = first_frame;
    }
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_destroy() override;

protected:
    /// Where its animation starts, in the room and at every leap.
    double first_frame = 0;

private:
    enum Timer : TimerId { rises = 1, hovers = 2 };

    Path circuit;
    bool hovering = false;
};

inline constexpr double dragon_rising_speed = 10;

}  // namespace acornaut
