// A spiked gate that slides up while it is switched on, and otherwise slams down on whatever is under it.
#include "core/contracts/carried.h"
#include "core/contracts/enemy.h"
#include "core/effects/remains.h"
#include "core/hero/hero.h"
#include "sprites/world/ice/scale.h"

namespace acornaut {

class Coin;
class Penguin;

class Door_scale final : public Actor {
    static constexpr double height = 48, opening_speed = 2, closing_speed = 6;

    void on_create() override { body = lay<block>(*this, position(), 16, height); }

    void on_step() override {
        // At the top the velocity has been stopped, so this fires again at each step, and
        // on_end_step puts the gate back at 48 above home.
        if (active == 1 && velocity.y() >= 0) {
            velocity.set_y(-opening_speed);
            // The block leaves the doorway at once, while the gate itself takes 24 steps, 48 / 2,
            // to rise. It comes back only in slam_shut.
            find(body)->move_to({find(body)->x, home.y - height});
            open = true;
        } else if (active == 0 && open) {
            velocity.set_y(closing_speed);
        }
    }

    void on_end_step() override {
        if (velocity.y() < 0 && y <= home.y - height) {
            y = home.y - height;
            velocity.stop();
        } else if (velocity.y() > 0 && y >= home.y) {
            slam_shut();
        }
    }

    void slam_shut() {
        y = home.y;
        velocity.stop();
        open = false;
        play(Sound::sound_bump4);

        for (const TypeId kind :
             {type_of<enemydie>(), type_of<eikel_bounce>(), type_of<Carried>(), type_of<Coin>(), type_of<enemy>()}) {
            // An object that belongs to two of the kinds is shoved once, because afterwards it no
            // longer meets the gate.
            for (Object& caught : each(kind)) {
                if (meets(caught)) shove_aside(caught);
            }
        }
        if (meets(hero())) hero().kill();
        find(body)->move_to({find(body)->x, home.y});
    }

    /// A penguin is spared: the puzzle may need it.
    void shove_aside(Object& caught) const {
        // With the gate's left edge at 100 and the object's right edge at 110, it moves by 100 - 2
        // - 110 = -12 and ends 2 pixels clear on the left.
        caught.move_to(caught.beside(box().left - 2 - caught.box().right, 0));
        if (enemy* crushed = caught.as<enemy>(); crushed && !caught.is<Penguin>()) crushed->life = 0;
    }

    bool open = false;
    Ref<block> body;
};

namespace {
const auto definition = define<Door_scale, Actor>("Door_scale").sprite(Sprite::Door_scale).depth(30);
}

}  // namespace acornaut
