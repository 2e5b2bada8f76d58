// A conveyor belt, which shifts whatever stands on it to the right.
#include "sprites/world/conveyor.h"

#include "core/contracts/carried.h"
#include "core/contracts/enemy.h"
#include "core/hero/hero.h"

namespace acornaut {

class Cbelt final : public Actor {
public:
    void on_create() override {
        frame_speed = 0.4;
        lay<block>(*this, position(), box().width() + 1);
    }

    // Each kind is shifted on its own pass, so an object that belonged to two of them would move
    // two pixels a step.
    void on_end_step() override {
        shift<Hero>();
        shift<enemy>();
        shift<Carried>();
    }

private:
    template <class Load>
    void shift() const {
        const Box belt = box();
        for (Load& load : each<Load>()) {
            const Box body = load.box();
            // Its y must be level with the top of the belt. The edges count: on a belt from 100 to
            // 164, a body whose left side is at 164 still moves.
            if (about(load.y, belt.top) && body.right >= belt.left && body.left <= belt.right)
                load.move_to(load.beside(1, 0));
        }
    }
};

namespace {
const auto definition = define<Cbelt, Actor>("Cbelt").sprite(Sprite::Cbelt).depth(40);
}

}  // namespace acornaut
