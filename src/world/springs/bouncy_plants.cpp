// Nature's springs: a coiled vine that throws the hero high, and a plump berry that only gives him a lift.
#include "sprites/world/springs.h"
#include "world/springs/cushion.h"

namespace acornaut {

// Runs through three stages: a touch bends it, the end of that animation starts a timer of 5, and
// the same timer, set again to 6, brings it back to rest.
class Vine final : public Actor {
public:
    void touch_hero(Hero& player) {
        const double fall = player.velocity.y();
        // The line he must not have passed sinks with his speed: at a fall of 8 he still counts at
        // 18 above `y`, not just at 26, so a fast fall does not skip it.
        if (stage != Stage::at_rest || fall < 0 || player.grounded() || player.y > y - height + fall) return;
        player.bounce(-10.5);
        player.off1 = false;
        stage = Stage::bent;
        play(Sound::sound_spring, 1.2);
        frame_speed = 0.6;
    }

private:
    enum class Stage { at_rest, bent, springing_back };
    static constexpr TimerId next_stage = 0;
    static constexpr double height = 26;

    void on_create() override {
        hold_frame(0);
        face(looks().sign());
    }

    void on_animation_end() override {
        hold_last_frame();
        start(next_stage, 5);
    }

    void on_timer(TimerId) override {
        if (stage == Stage::bent) {
            stage = Stage::springing_back;
            frame_speed = -0.4;
            start(next_stage, 6);
        } else {
            stage = Stage::at_rest;
            hold_frame(0);
        }
    }

    Stage stage = Stage::at_rest;
};

class Bounceberry final : public Cushion {
    static constexpr TimerId dozes_off = 1;

    void on_create() override { sway(); }

    bool catches(const Hero& player) const override { return player.y < y + player.velocity.y(); }

    void sag() override {
        // A berry hit again while it is still squashed would otherwise start swaying in the middle
        // of the new sag.
        cancel(dozes_off);
        animate(Sprite::s_bounceberry2, 0.5);
    }

    void throw_hero(Hero& player) override {
        toss(player, -5.5);
        player.off1 = false;
    }

    void on_animation_end() override {
        // The swaying animation ends here too, and must simply run on.
        if (sprite != Sprite::s_bounceberry2) return;
        hold_last_frame();
        start(dozes_off, 40);
    }

    // The base class throws the hero on whatever timer it gets, so its own has to be passed on and
    // this one kept back.
    void on_timer(TimerId timer) override { timer == dozes_off ? sway() : Cushion::on_timer(timer); }

    void sway() { animate_from_start(Sprite::s_bounceberry, looks().real(0.02, 0.06)); }
};

namespace {
const auto vine_definition =
    define<Vine, Actor>("Vine").sprite(Sprite::Vine).depth(20).touches<Hero>(&Vine::touch_hero);
const auto berry_definition = define<Bounceberry, Cushion>("Bounceberry").sprite(Sprite::s_bounceberry);
}  // namespace

}  // namespace acornaut
