// A torrent that sweeps the hero along its top and throws him over the edge. It is heard long before it is seen.
#include "core/hero/hero.h"
#include "sprites/world/water.h"

namespace acornaut {
namespace {

constexpr Colour spray_blue = Colour::rgb(2, 58, 218);
// Faint drops that fade in as they drift along the top.
constexpr ParticleLook flow{.sprite = Sprite::s_drop,
                            .colour = spray_blue,
                            .size = {0.3, 0.4},
                            .growth = 0.05,
                            .life = 28,
                            .alpha = {0, 0.6},
                            .speed = 5,
                            .wiggle = {.speed = 1, .direction = 1},
                            .additive = true};
// Larger drops that gravity pulls down from the edge.
constexpr ParticleLook fall{.sprite = Sprite::s_drop,
                            .colour = spray_blue,
                            .size = {1, 2},
                            .life = 30,
                            .alpha = 0.5,
                            .direction = {0, 40},
                            .speed = {2.5, 3.5},
                            .gravity = 0.5,
                            .wiggle = {.speed = 1, .direction = 1},
                            .additive = true};
// Thrown upwards in a fan from the foot, they shrink and fade as they fall back.
constexpr ParticleLook splash{.sprite = Sprite::s_drop,
                              .colour = spray_blue,
                              .size = {1, 1.5},
                              .growth = -0.05,
                              .life = {20, 25},
                              .alpha = {0.6, 0},
                              .direction = {60, 120},
                              .speed = {4, 6},
                              .gravity = 0.3,
                              .additive = true};

}  // namespace

class Waterfall final : public Actor {
public:
    void on_create() override {
        frame_speed = 0.4;
        alpha = 0.3;
    }

    void on_step() override {
        // The drops are spared when he is far off, but `roar` must run on every step, since it is
        // also what silences the sound.
        if (gap_to(hero()) <= earshot) spray();
        roar();
    }

    // The loop does not end by itself and would play on into the next room.
    void on_room_end() override { audio().stop(sound); }

    void on_draw(const Painter& painter) const override {
        draw_self(painter);
        // The plunge is a second picture laid over the first, with the same style but timed by the
        // scenery's clock.
        painter.sprite(Sprite::s_waterfall_plunge, world().scenery.age() * 0.5, position(), style());
    }

    // Called while he touches the water, which has two stretches: up to 120 from the left he is
    // swept along, beyond that he is thrown off.
    void sweep(Hero& swimmer) {
        // Tested first, since the condition below also holds past the edge.
        if (swimmer.x > x + edge) {
            swimmer.launch(3, -2);
        } else if (swimmer.x > x && swimmer.blocked != blocked_frozen) {
            // Freezing him takes away his control and also marks him as caught, so he is launched
            // once and not at every touch.
            swimmer.launch(5, 0, blocked_frozen);
            // Without weight he glides level along the top instead of sinking into it.
            swimmer.gravity = 0;
        }
    }

private:
    static constexpr double edge = 120, earshot = 320;

    void spray() const {
        emit(Layer::front, flow, {beside(0, 16), beside(0, 90)}, 2);
        emit(Layer::front, fall, {beside(edge, 16), beside(edge, 100)}, 2);
        emit(Layer::front, splash, {beside(160, 285), beside(240, 300)}, 2);
    }

    void roar() {
        // Measured sideways from a point 180 to the right, so his height makes no difference.
        const double distance = std::abs(hero().x - (x + 180));
        if (distance >= earshot) {
            // Forgetting the voice lets the next approach start a new loop.
            audio().stop(std::exchange(sound, Voice::none));
        } else if (sound == Voice::none) {
            sound = audio().loop(Sound::sound_waterfall, 1, 0);
        } else {
            // Louder as he comes closer: 0.25 at a distance of 240, 0.75 at 80. The first of these
            // fades comes one step after the loop has started.
            audio().fade(sound, 1 - distance / earshot, 5);
        }
    }

    Voice sound = Voice::none;
};

namespace {
const auto definition =
    define<Waterfall, Actor>("Waterfall").sprite(Sprite::Waterfall).depth(-40).touches<Hero>(&Waterfall::sweep);
}

}  // namespace acornaut
