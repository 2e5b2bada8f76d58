// A ball of flame, from the hero's power-up or from the dragon. Its maker sets its direction.
#pragma once

#include "items/weapons/shot.h"

namespace acornaut {

class Fireball final : public Shot {
public:
    bool lethal = false;  ///< It is meant for the hero, and passes through bosses.

    void touch_hero(Hero& victim);
    void touch_shield();

    void on_create() override;
    void on_step() override;
    void on_destroy() override;

private:
    void hit_enemy(enemy& victim) override;
    void hit_stunnable(enemy& victim) override { hit_thing(victim, Quarry::stunnable); }
    void hit_boss() override;
    void hit_thing(Actor& thing, Quarry quarry) override;
    void hit_block(block&) override;
    void hit_water() override { burst(); }

    void burst();
};

}  // namespace acornaut
