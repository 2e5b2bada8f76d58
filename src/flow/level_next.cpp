// The way on at a room's right end, with a wall behind it that nothing passes.
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "sprites/core/blocks.h"

namespace acornaut {

class level_next final : public Actor {
public:
    void leave() { leave_room(game(), room_after(room())); }

private:
    void on_create() override {
        scale_x = -1;
        x += 16;
        lay<block>(*this, beside(3, 0), 16, View::height);
    }
};

namespace {
const auto definition =
    define<level_next, Actor>("level_next").sprite(Sprite::level_next).touches<Hero>(&level_next::leave);
}

}  // namespace acornaut
