// The witch's broom, flying by itself. It is a platform, which is how she leaves on it as a frog.
#include "core/terrain/blocks.h"
#include "sprites/bosses/witch.h"
#include "world/bob.h"

namespace acornaut {

class Broom final : public platform {
    static constexpr TimerId bobs = 0;

    void on_create() override {
        frame_speed = 0.3;
        velocity.set_y(0.5);
        start(bobs, 5);
    }

    void on_timer(TimerId) override {
        if (std::abs(velocity.y()) < 1) bob(*this, bobs, 10);
    }

    void on_step() override {
        const double step = velocity.x();
        // It looks one pixel beyond the next step: with its right edge at 100 and a speed of 2 it
        // tests x = 103, and so turns before it enters the wall.
        const Point ahead{(step > 0 ? box().right : box().left) + step + sign(step), y};
        if (step != 0 && (at_point<turnblock>(ahead) || at_point<block>(ahead))) {
            velocity.scale(-1, 1);
            face_motion();
        }
    }

public:
    void meet_marker(turnblock& marker) {
        // Markers are ignored while the bobbing timer runs; on_timer skips bob at a vertical speed
        // of 1 or more.
        if (running(bobs)) return;
        // Going down, it turns once y + 6 reaches the marker's top; going up, only while y is
        // below marker.y. So a broom that has just turned upwards above a marker is not turned
        // again by it.
        if (velocity.y() > 0 ? y + 6 >= marker.box().top : y > marker.y) velocity.scale(1, -1);
    }
};

namespace {
const auto definition = define<Broom, platform>("Broom")
                            .sprite(Sprite::Broom)
                            .visible(true)
                            .depth(15)
                            .touches<turnblock>(&Broom::meet_marker);
}

}  // namespace acornaut
