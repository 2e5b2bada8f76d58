// Pulses to and fro through the water, head first. Nothing harms it.
#include "sprites/enemies/caves/squid.h"

#include "core/hero/hero.h"

namespace acornaut {

class Squid final : public Actor {
public:
    void on_create() override {
        frame_speed = 0.5;
        velocity.set_speed(thrust);
        start(pulse, 5);
    }

    void on_timer(TimerId timer) override {
        if (timer != pulse) return;
        start(pulse, 15);
        if (gliding()) {
            friction = 0.1;
            frame_speed = 0.3;
        } else {
            friction = 0;
            velocity.set_speed(thrust);
            animate_from_start(sprite, 0.4);
        }
    }

    void on_step() override {
        if (at_least(frame, gliding() ? 3 : 5)) frame_speed = 0;
        // Only across: one that swims up or down turns once it has touched.
        const double across = velocity.x();
        if (!running(turned) && (touching<block>(across, 0) || touching<turnblock>(across, 0))) {
            rotation = wrap(rotation + 180, 360);
            start(turned, 20);
        }
        velocity.set_direction(rotation + heading::up);
        sleep_when_far_from_view();
    }

    void sting() const { hero().hurt(); }

private:
    enum Timer : TimerId { pulse, turned };

    static constexpr double thrust = 1.5;

    bool gliding() const { return friction == 0; }
};

namespace {
const auto definition = define<Squid, Actor>("Squid").sprite(Sprite::Squid).depth(10).touches<Hero>(&Squid::sting);
}

}  // namespace acornaut
