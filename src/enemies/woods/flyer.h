#pragma once

#include "enemies/creature.h"

namespace acornaut {

/// An enemy on the wing. Its own rising and sinking does not make it any easier to stomp.
class Flyer : public Creature {
    void touch_hero(Hero& player) override {
        if (player.lands_on(*this, 2)) {
            player.bounce_off_head(*this);
            on_stomped();
        } else {
            player.hurt();
        }
    }
};

}  // namespace acornaut
