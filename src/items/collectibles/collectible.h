#pragma once

#include "core/body.h"

namespace acornaut {

/// A treasure that is taken by touch, once in a level, and lingers a little, mostly as a sign that floats away.
class Collectible : public Body {
public:
    void collect();

    void on_create() final;
    void on_room_start() override;
    void on_timer(TimerId timer) override;
    void on_draw(const Painter& painter) const final;

protected:
    enum Timer : TimerId { delay_ends, vanishes, first_own_timer };

    struct Timing {
        int delay = 0;   ///< Before it can be taken.
        int linger = 0;  ///< After it has been.
    };

    explicit Collectible(Timing timing) : timing_(timing) {}

    virtual bool exists_in(Mode) const { return true; }
    virtual void set_up() = 0;
    virtual void reward() = 0;
    virtual void draw_sign(const Painter&) const {}

    bool taken() const { return running(vanishes); }
    /// White in every other frame.
    Colour flickering(Colour other) const { return frames_left(vanishes) % 2 ? other : colour::white; }

private:
    Timing timing_;
};

}  // namespace acornaut
