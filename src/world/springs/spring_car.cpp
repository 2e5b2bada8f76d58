// A wind-up toy with a spring on its roof. It drives about harmlessly, and stops for a moment after each bounce.
#include "core/hero/hero.h"
#include "sprites/world/springs.h"

namespace acornaut {

class Springcar final : public Body {
public:
    void touch_hero(Hero& player) {
        if (!player.stomps(*this)) return;
        player.move_to({player.x, box().top - 1});
        player.bounce(-14);
        velocity.set_x(0);
        frame = sprung_frame;
        start(drives_on, 30);
    }

private:
    enum Timer : TimerId { rattles, drives_on };
    static constexpr int sprung_frame = 2;

    void on_create() override {
        velocity.set_x(1);
        hold_frame(0);
        start(rattles, 5);
    }

    void on_timer(TimerId timer) override {
        if (timer == rattles) {
            frame = whole(frame) ^ 1;  // Its frames come in pairs.
            start(rattles, 2);
        } else {
            velocity.set_x(random().sign());
            frame = 0;
        }
    }

    void on_step() override {
        if (ground_step() == Footfall::on_one_way) velocity.set_x(1.5 * toward_hero());
        turn_at_walls();
        if (marker_ahead()) velocity.scale(-1, 1);
        turn_at_ledges();
    }

    void on_end_step() override { ride_and_bump(); }

    bool marker_ahead() const { return on_line<turnblock>({ahead(), box().top}, {ahead(), box().bottom}); }
};

namespace {
const auto definition =
    define<Springcar, Body>("Springcar").sprite(Sprite::Springcar).depth(20).touches<Hero>(&Springcar::touch_hero);
}

}  // namespace acornaut
