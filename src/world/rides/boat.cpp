// A walnut shell that bobs on the water until the hero steps aboard, and then sails to the right as far as it can.
#include "sprites/world/boat.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

class Waterblock;
class Waterfall;
class Watertop;

class Boat final : public platform {
public:
    void on_step() override {
        // Gravity acts only in `land`, and only while no block lies one pixel below. Afloat it is
        // 0, so the bob alone moves the hull up and down.
        gravity = action == Action::land && !touching<block>(0, 1) ? 0.5 : 0;
        if (!sailing && action == Action::water && hero().grounded() && meets(hero(), 0, -2)) {
            sailing = true;
            velocity.set_x(1.5);
        }
        if (sailing) sail();
        // While `bounce` is set the target stays one ahead, so the hull widens by 0.02 a step, to
        // about 1.2 over the ten frames of the timer, and then narrows back to 1.
        approach(scale_x, bounce ? scale_x + 1 : 1, 0.02);
        velocity.cap_fall(8);
    }

    void on_timer(TimerId) override {
        // The hop leaves at 4 and falls back at about 4, under the limit of 5 in `touch_water`, so
        // the second landing bobs.
        if (std::exchange(bounce, false)) {
            action = Action::land;
            velocity.set_y(-4);
        } else {
            velocity.scale(1, -1);
            start(bob, bob_frames);
        }
    }

    void touch_water() {
        const Object& water = *overlapping(type_of<Waterblock>(), shape());
        if (action != Action::land || velocity.y() <= 0 || y < water.y) return;
        Splash(game(), beside(0, 20));
        action = Action::water;
        // Must be read before the speed is replaced by 0.4 below, which could never pass 5.
        bounce = velocity.y() > 5;
        y = water.y;
        velocity.set_y(0.4);
        start(bob, bob_frames);
    }

    void run_aground(const block& ground) {
        if (action != Action::land || velocity.y() <= 0) return;
        y = ground.y - hull_depth;
        velocity.set_y(0);
    }

private:
    enum class Action { land, water, stop };

    static constexpr TimerId bob = 0;
    static constexpr int bob_frames = 10, hull_depth = 16;

    void sail() {
        if (touching<block>(5, 0)) {
            action = Action::stop;
            sailing = false;
            velocity.set_x(0);
        } else if (touching<Waterfall>()) {
            velocity.set_x(3);
        } else if (touching<Watertop>()) {
            velocity.set_x(1);
        } else {
            // Past the water it falls, with `sailing` and its sideways speed kept. The timer has
            // to go, or it would turn the fall upward.
            action = Action::land;
            cancel(bob);
        }
    }

    Action action = Action::land;
    bool sailing = false;
    bool bounce = false;  ///< It has landed hard, and will hop out once.
};

namespace {
const auto definition = define<Boat, platform>("Boat")
                            .sprite(Sprite::Boat)
                            .depth(30)
                            .touches<Waterblock>(&Boat::touch_water)
                            .touches<block>(&Boat::run_aground);
}

}  // namespace acornaut
