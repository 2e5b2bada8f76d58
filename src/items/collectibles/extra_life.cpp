// The extra life, which falls and bounces until it lies still.
#include "items/collectibles/collectible.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

class Oneup final : public Collectible {
public:
    Oneup() : Collectible({.delay = 10, .linger = 70}) {}

private:
    static constexpr TimerId plays_again = first_own_timer;

    bool exists_in(Mode mode) const override { return mode != Mode::yolo; }
    // Called again by the plays_again timer, so it must hold only what may be repeated.
    void set_up() override { animate_from_start(sprite, 0.5); }

    void on_animation_end() override {
        // Stays on the last frame for 20 frames before the animation plays again.
        hold_last_frame();
        start(plays_again, 20);
    }

    void on_timer(TimerId timer) override {
        if (timer == plays_again) return set_up();
        // The base class has to see the other timers, or the extra life would never vanish once
        // taken.
        Collectible::on_timer(timer);
    }

    void on_step() override {
        // Once taken it gets no ground step, and the slight upward gravity set by collect()
        // carries it off.
        if (taken()) return;
        landing = ground_step();
        sleep_when_far_from_view();
    }

    void on_end_step() override {
        if (taken()) return;
        ride_and_bump();
        if (!grounded() || !landed(landing)) return;
        // A one-way floor gives back more of a fall, and lets a slower one come to rest.
        const bool one_way = landing == Footfall::on_one_way;
        // At an impact of 1.2 it comes to rest on a one-way floor, yet still bounces on a solid
        // one.
        if (one_way ? below(bouncev, 1.5) : at_most(bouncev, 1)) return;
        const double damping = one_way ? 1.5 : 2;
        // An impact of 3 sends it up at 2 from a one-way floor and at 1.5 from a solid one.
        velocity.set(velocity.x() / damping, -bouncev / damping);
    }

    void on_outside_room() override { destroy(); }

    void reward() override {
        ++global().lives;
        play(Sound::sound_life);
        effect(Layer::rear, Effect::ring, EffectSize::medium, colour::magenta, beside(0, -10));
        effect(Layer::rear, Effect::firework, EffectSize::medium, colour::yellow, beside(0, -10));
    }

    void draw_sign(const Painter& painter) const override {
        painter.text("1UP", beside(0, -20), {.colour = flickering(colour::magenta)});
    }

    Footfall landing = Footfall::unchanged;  ///< In this frame.
};

namespace {
const auto definition = define<Oneup, Collectible>("Oneup").sprite(Sprite::s_1up);
}

}  // namespace acornaut
