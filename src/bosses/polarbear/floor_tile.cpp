// A square of the dance floor. It lights up under the polar bear's feet.
#include "bosses/polarbear/polarbear.h"
#include "sprites/bosses/dance_floor.h"

namespace acornaut {

class pb_tile final : public Actor {
    void on_create() override { frame_speed = 0; }

    void on_step() override {
        const Polarbear* bear = first<Polarbear>();
        const bool danced_on = bear && !bear->stunned() && meets(*bear, 0, -2);
        approach(frame, danced_on ? last_frame() : 0, 0.4);
    }
};

namespace {
const auto definition = define<pb_tile, Actor>("pb_tile").sprite(Sprite::pb_tile).depth(20).visible(false);
}

}  // namespace acornaut
