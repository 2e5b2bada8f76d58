// A lump of iron. It turns a seesaw into a catapult, and in other shapes it is what the witch drops on the hero.
#pragma once

#include "core/hero/hero.h"

namespace acornaut {

class Weight final : public Body {
public:
    bool lethal = false;   ///< Hurts the hero when it falls on him.
    bool fragile = false;  ///< Shatters on the first block.
    bool die = false;      ///< Is left as a corpse on the first block.
    bool blocked = false;  ///< Dracula holds it.
    double maxspeed = 0;   ///< The speed of its latest impact, until a seesaw has spent it.

    void on_step() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;

    void hit_ground(const block& ground);
    void hit_hero(Hero& victim) const;
};

}  // namespace acornaut
