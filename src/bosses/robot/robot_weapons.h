// What the Robot attacks with, and the two gadgets of Cassy's that it fears.
#pragma once

#include "world/carried/pickup.h"

namespace acornaut {

class Robot;

/// The eye's beam. It starts level on one side, sweeps down across the floor and ends short of level on the other.
class Robot_laser final : public Actor {
public:
    enum class Side { left, right };

    Side side = Side::left;
    double angle_var = 0.9;  ///< Degrees a frame.
    double length = 240;

    /// Where the beam meets the floor, or the mirror.
    Point end() const;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw(const Painter& painter) const override;

    void burn(Hero& player);
};

/// The saw on the forearm: harmless while it grows and shrinks, sharp while it spins.
class Robot_razor final : public Actor {
public:
    enum State { growing, spinning, shrinking };

    void retract() { active = shrinking; }

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void cut(Hero& player);
};

/// Flies straight for a moment, then turns toward where the hero stood when it was fired.
class Robot_rocket final : public Actor {
public:
    Point target;

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void burst();

private:
    enum Timer : TimerId { homing_starts, fuse };
    bool homing = false;
};

/// A steel ball that bounces without ever losing height. A carried magnet can catch one and feed it to the Robot.
class Robot_ball final : public Body {
public:
    enum State { free_unattracted, free, pulled, stuck };

    double angle = 0;  ///< Its roll, in degrees a frame.
    double rot = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_outside_view() override;
    void on_draw(const Painter& painter) const override;

    void hit_hero(Hero& player);
    void meet_robot(Robot& robot);
    void land_on_mirror(Carried& mirror);

private:
    void roll_and_bounce();
    void catch_if_near();
    void fly_to_magnet();
};

/// Held up in the laser, it throws the beam back; once the beam meets the Robot's eye, the Robot is beaten.
class pick_mirror final : public pickup {
public:
    double rotation_of_beam = 0;  ///< The reflected beam's direction.
    bool triggered = false;       ///< The reflection has struck.
    double img_index = 0;
    double laser_x = 0;  ///< Where the laser meets it.

    void on_create() override;
    void on_step() override;
    void on_timer(TimerId timer) override;
    void on_draw(const Painter& painter) const override;

private:
    static constexpr TimerId strikes = 4;
    static constexpr double beam_length = 200;

    Point face() const { return beside(0, -5); }
};

/// A bomb: whichever way it reaches the Robot, it goes off.
class Robot_pick final : public pickup {
public:
    void blow_up(Robot& robot);
};

/// Hidden in the arena's floor until the Robot raises them.
class Spikes final : public Actor {
public:
    bool raised() const;
    void prick(Hero& player);
};

}  // namespace acornaut
