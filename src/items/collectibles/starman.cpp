// The Starman: a springboard that rises from a chest and flies the room's path to the world's star.
#include "sprites/items/starman.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

class Starman final : public Actor {
public:
    void bounce(Hero& rider) {
        // How far he moved since the previous step: positive on the way down, negative on the way
        // up.
        const double drop = y - previous.y;
        // The landing tolerance grows with his own movement; otherwise a fast stretch of the path
        // could carry him past the hero's feet between two steps.
        if (!rider.lands_on(*this, 2 + std::abs(drop))) return;
        rider.move_to({rider.x, y - 6});
        // Rising at 0.5 a step gives -5 + 1.3 * -0.5 = -5.65, a higher bounce; sinking at 1 gives
        // -3.7, a lower one.
        rider.bounce(-5 + 1.3 * drop);
        animate_from_start(Sprite::s_starmanbounce, frame_speed);
        play(Sound::sound_spring2, looks().pick({1., 1.1, 1.2, 1.3}));
    }

private:
    enum Timer : TimerId { sets_off, leaves };

    void on_create() override {
        if (global().mode != Mode::normal) return destroy();
        frame_speed = 0.4;
        velocity.set_y(-0.5);
        play(Sound::sound_itemuse);
        // 80 frames at 0.5 lift him about 40 pixels. The path is relative, so it begins wherever
        // this rise ends.
        start(sets_off, 80);
    }

    void on_timer(TimerId timer) override {
        if (timer == sets_off) {
            velocity.stop();
            follow({.path = world().path(path_name()), .speed = 1.5, .relative = true});
        } else {
            sparkle(-10);
            destroy();
        }
    }

    void on_step() override {
        effect(Layer::rear, Effect::star, EffectSize::small, colour::yellow, beside(0, 5));
        // `active` lets the sparkle for the hero's first approach happen just once.
        if (active || gap_to(hero()) >= 10) return;
        active = 1;
        sparkle(-5);
    }

    void on_path_end() override {
        velocity.stop();
        start(leaves, 60);
    }

    // Done at the end of the step, when this step's movement is already in `x`.
    void on_end_step() override { face(x - previous.x); }
    void on_animation_end() override { sprite = Sprite::s_starman; }

    void sparkle(double dy) const { Firework(game(), beside(0, dy), colour::yellow, colour::yellow); }

    // Rooms without a case of their own share "path_star1".
    std::string_view path_name() const {
        switch (room()) {
            case Room::Level_2b: return "path_star2";
            case Room::Level_3b: return "path_star3";
            case Room::Level_4b: return "path_star4";
            case Room::Level_5d: return "path_star5";
            case Room::Level_6d: return "path_star6";
            default: return "path_star1";
        }
    }
};

namespace {
const auto definition =
    define<Starman, Actor>("Starman").sprite(Sprite::s_starman).depth(5).touches<Hero>(&Starman::bounce);
}

}  // namespace acornaut
