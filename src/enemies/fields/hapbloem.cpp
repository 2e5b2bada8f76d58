// A flower that snaps at anyone who stands up near it. It cannot be stomped or worn down: the hero crawls past.
// It is a hazard more than an enemy, so it is neither counted nor remembered, and leaves nothing behind.
#include "sprites/enemies/fields/hapbloem.h"

#include "core/contracts/enemy.h"
#include "core/hero/hero.h"

namespace acornaut {

class Hapbloem final : public enemy {
public:
    void touch_hero(Hero& player) {
        if (player.attack != attack_duck) player.hurt();
    }

private:
    enum class Bite { idle, winding_up, snapping };
    static constexpr TimerId swallows = 0;
    static constexpr double leaning_frames = 7, jaws_shut_frame = 5;

    void on_create() override {
        res = {Harm::acorn};
        frame_speed = 0.25;
    }

    void on_step() override {
        if (freeze) return stay_captured();
        if (bite == Bite::idle && !running(swallows) && hero_in_reach()) wind_up();
        if (bite != Bite::snapping) face(hero().x >= x ? -1 : 1);  // It is drawn facing left.
        if (bite == Bite::winding_up) rotation += dir / leaning_frames;
        if (bite == Bite::snapping && above(frame, jaws_shut_frame)) rotation -= dir / leaning_frames;
        sleep_when_far_from_view(60);
    }

    /// Damage means nothing to it, but a captor ends its captive by taking its life. Held, it does not put itself to
    /// sleep: its captor keeps it far from the view, and would lose it.
    void stay_captured() {
        if (!std::exchange(frozen, true)) life = std::max(life, 1);
        halt();
        frame_speed = 0;
        if (life <= 0) destroy();
    }

    void on_animation_end() override {
        if (bite == Bite::winding_up) {
            bite = Bite::snapping;
            sprite = Sprite::s_hapbloem_hap;
            rotation = dir = lean_toward_hero(20);
        } else if (bite == Bite::snapping) {
            bite = Bite::idle;
            rotation = 0;
            animate(Sprite::s_hapbloem, 0.25);
            start(swallows, 10);
        }
    }

    bool hero_in_reach() const {
        const Point away = hero().position() - position();
        return hero().attack != attack_duck && std::abs(away.x) < 59 && away.y > -78 && away.y <= 15;
    }

    void wind_up() {
        bite = Bite::winding_up;
        dir = lean_toward_hero(10);
        animate_from_start(Sprite::s_hapbloem_duck, 0.8);
        play(Sound::sound_bite, 0.8);
    }

    /// From upright, the short way round, to a point so far above his feet.
    double lean_toward_hero(double height) const {
        return wrap(direction_between(position(), hero().beside(0, -height)) + 90, 360) - 180;
    }

    Bite bite = Bite::idle;
    double dir = 0;  ///< The lean of this bite.
};

namespace {
const auto definition =
    define<Hapbloem, enemy>("Hapbloem").sprite(Sprite::s_hapbloem).touches<Hero>(&Hapbloem::touch_hero);
}

}  // namespace acornaut
