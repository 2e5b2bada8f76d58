// The first enemy of the fields: it plods toward the hero, turns at walls, and walks off every ledge.
#include "sprites/enemies/fields/mushroom.h"

#include "enemies/creature.h"

namespace acornaut {

class Mushroom final : public Creature {
    static constexpr double walking_speed = 1;

    void set_up() override { velocity.set_x(toward_hero() * walking_speed); }

    void behave() override {
        walk();
        if (velocity.y() > 0.1) {
            hold_frame(0);
        } else {
            frame_speed = in_costume() ? 0.3 : 0.5;
        }
    }

    void behave_after_moving() override { ride_and_bump(); }

    Corpse corpse() const override { return fleeing(Sprite::s_mushroom_die); }

    /// A city scene dresses some up as porters.
    bool in_costume() const { return sprite != Sprite::Mushroom; }
};

namespace {
const auto definition = define<Mushroom, Creature>("Mushroom").sprite(Sprite::Mushroom);
}

}  // namespace acornaut
