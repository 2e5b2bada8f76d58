// What the witch and her apprentices throw: bolts that burst into fumes, and flames that linger.
#pragma once

#include "core/hero/hero.h"

namespace acornaut {

class Smallwitch_beam final : public Actor {
public:
    double size = 1;     ///< Of its sparks and of the fumes that it leaves.
    bool sinus = false;  ///< It weaves up and down,
    int offset = 0;      ///< and this is its phase in degrees.

    /// Makes it a flame, which neither walls nor the hero put out, and which leaves nothing behind.
    void ignite();
    /// Removes it without fumes.
    void snuff();

    void on_create() override { frame_speed = 0.5; }
    void on_step() override;
    void on_destroy() override;

    void burst() { destroy(); }
    void meet_wall();
    void meet_floor(owblock& floor);
    void meet_hero(Hero& victim);

private:
    bool fire = false;
};

ParticleLook green_fumes(double size);

/// A skull of green fumes. It stings while it billows up, and then fades.
class Skullsmoke final : public Actor {
public:
    double size = 1;

    void on_create() override { set_scale(0); }
    void on_step() override;
    void sting(Hero& victim);
};

}  // namespace acornaut
