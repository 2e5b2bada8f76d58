// The treasures of the moon temple, and the claws of the villains' ship that come for them.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Hero;

/// The relic from the parcel. In the temple's rooms it finds its own way to the lock, and later back to the hero;
/// elsewhere it goes where its maker sends it.
class Tricula final : public Actor {
public:
    enum class Homing { lock, hero };
    Homing index = Homing::lock;

    void touch_hero(Hero&);

    void on_step() override;
};

/// The temple's lock. A floor switch sets it opening, and it tells the temple's scene when it is open.
class Triculalock final : public Actor {
public:
    enum Shutter { open = 0, shut = 1 };
    enum State { resting = 0, opening = 1, opened = 2 };  ///< The values of `active`.

    void on_create() override { frame_speed = 0; }
    void on_step() override;
    void on_animation_end() override;
};

/// A shard of the seal: red, green or blue. Its maker gives it its sprite and colour.
class Crystal final : public Actor {
public:
    Colour colour = colour::red;

    void on_create() override { frame_speed = 0.2; }
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void on_draw(const Painter& painter) const override;
};

/// The seal of the temple's chamber. It spins up, bursts into three crystals and holds them circling until the claws
/// come. The scene sets it going; the claws take it on from there.
class Locker final : public Actor {
public:
    enum class Stage { resting, spinning_up, bursting, circling, waiting_for_claws, handing_over };
    static constexpr TimerId bursts = 0;

    Stage index = Stage::resting;
    double offset = 0;  ///< Added to its turn each frame.
    Ref<Crystal> crystal1, crystal2, crystal3;

    void on_create() override { frame_speed = 0.2; }
    void on_timer(TimerId) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

private:
    void burst();
    void hold_in_orbit();
};

/// One of the ship's two grabbing claws, which always come in pairs: the second is mirrored. In the temple it comes
/// down, opens, grips and rises by itself; on the ship its scene moves it.
class Claw final : public Actor {
public:
    enum Grab {
        descending,
        opening,
        reaching,
        closing,
        closed,
        holding,
        lifting,
        rising,
    };
    static constexpr double rising_speed = -2;
    static constexpr TimerId next = 0;

    Grab index = descending;
    double yscale = 0.2;  ///< How long its arm is drawn.

    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

private:
    void grab();
};

/// Makes the pair of claws that descend side by side, the second mirrored in front of the first.
void make_claws(const Actor& maker, Point first, Point second);

/// Tell the scene of the sealed chamber, if the room has one, that its lock is open, and that the claws are off.
void lock_has_opened(const Actor& lock);
void claw_starts_rising(const Actor& claw);

}  // namespace acornaut
