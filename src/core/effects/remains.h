// What is left of things: corpses, tumbling parts, spent acorns and chips.
#pragma once

#include "core/body.h"

namespace acornaut {

struct Corpse {
    SpriteId sprite;  ///< None leaves no corpse.
    double frame = 0;
    double frame_speed = 1;
    int facing = 1;
    Point speed;

    void dress(Object& body) const;
};

/// Plays its animation once, flies, lands, slides to a stop and fades.
class enemydie final : public Body {
public:
    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;
    void on_end_step() override { ride_and_bump(); }
    void on_animation_end() override { hold_last_frame(); }
    void on_outside_room() override { destroy(); }

private:
    bool set = false;   ///< It has landed once.
    bool done = false;  ///< It is fading.
};

enemydie& leave_corpse(const Actor& maker, Point at, const Corpse& corpse);

/// Spins while it moves, bounces until it is too slow, and fades where it lies. It starts with a small hop.
class Tumbler : public Body {
public:
    double offset = 0;  ///< Its picture turns about a point so far above its origin.
    double spin = 0;    ///< The picture's angle; the mask stays upright.

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override { hold_last_frame(); }
    void on_outside_room() override { destroy(); }
    void on_draw(const Painter& painter) const override;

private:
    /// What a bounce on dry ground divides a speed by.
    virtual double damping() = 0;

    bool resting = false;
};

/// A part of something that broke.
class enemydie_bounce final : public Tumbler {
    double damping() override { return random().real(1, 1.5); }
};

/// A spent acorn, unless it is given another sprite.
class eikel_bounce final : public Tumbler {
public:
    bool lethal = false;  ///< An enemy threw it: it hurts the hero until it has hit something.

    void on_create() override;
    void on_step() override;
    void touch_hero(Hero& victim);
    void glance_off();

private:
    double damping() override { return 1.5; }

    bool off = false;  ///< It has hit something.
};

struct Chips {
    int count = 4;
    Colour tint;
    double smallest = 0.5, largest = 1.5;
    double alpha = 0.5;
};

/// Shards of ice, or tinted of wood, from random points of a box.
void scatter_chips(const Actor& maker, const Box& from, const Chips& chips = {});

}  // namespace acornaut
