// The tortoise hermit. Scenes choose his frame: at rest, startled or coughing.
#include "sprites/story/oldman.h"

#include "core/actor.h"

namespace acornaut {

class Oldman final : public Actor {
public:
    void on_create() override {
        frame_speed = 0;
        face(-1);
        visible = room() != Room::Level_2cs2;
    }
};

namespace {
const auto definition = define<Oldman, Actor>("Oldman").sprite(Sprite::s_oldman).depth(10);
}

}  // namespace acornaut
