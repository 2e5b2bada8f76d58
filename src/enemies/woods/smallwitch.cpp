// The witch's apprentice. She patrols on her broom, and stops to fire a bolt at a hero below and ahead of her.
#include "sprites/enemies/woods/smallwitch.h"

#include "core/effects/effects.h"
#include "enemies/woods/flyer.h"
#include "enemies/woods/witchcraft.h"
#include "sprites/core/effects.h"
#include "world/bob.h"

namespace acornaut {

// She flies back and forth until has_target() finds the hero, then stops and raises her wand. A
// timer looses the bolt partway through the shooting pictures, and their end sends her on again
// with a pause for reloading. The current sprite doubles as her state, as shooting() only compares
// it. Bobbing runs on a timer of its own through all of this.
class Smallwitch final : public Flyer {
    enum Timer : TimerId { bobs = 0, reloads = 2, fires = 3 };

    static constexpr int bob_period = 10;
    static constexpr ParticleLook trail{.sprite = Sprite::s_glow,
                                        .colour = mix(colour::white, colour::yellow),
                                        .size = {0.6, 1},
                                        .life = {20, 30},
                                        .alpha = {0.7, 0},
                                        .direction = {0, 360},
                                        .speed = {0.2, 0.5},
                                        .wiggle = {.speed = 0.1, .direction = 0.1}};

    void set_up() override {
        life = 20;
        coins = 2;
        res = {Harm::trap};
        velocity.set_y(0.5);
        start(bobs, bob_period);
        fly_on();
    }

    void on_step() override {
        emit(Layer::rear, trail, beside(-16 * facing(), 0));
        Creature::on_step();
    }

    void behave() override {
        if (has_target()) raise_wand();
        // Markers turn her just as walls do, which lets a patrol end in open air.
        if (touching<block>(velocity.x(), 0) || touching<turnblock>(velocity.x(), 0)) velocity.scale(-1, 1);
        face_motion();
        sleep_when_far_from_view();
    }

    void on_behaviour_timer(TimerId timer) override {
        if (timer == bobs) bob(*this, bobs, bob_period);
        if (timer == fires) fire();
    }

    void on_animation_end() override {
        // The flying pictures end here as well, and must not start the reloading pause.
        if (!shooting()) return;
        fly_on();
        start(reloads, 30);
    }

    Corpse corpse() const override {
        return {
            .sprite = Sprite::s_smallwitch_die, .frame_speed = 0.3, .facing = facing(), .speed = {-2 * facing(), 0}};
    }

    void leave_remains() override {
        Firework(game(), position(), colour::green, colour::lime);
        Creature::leave_remains();
    }

    bool shooting() const { return sprite == Sprite::s_smallwitch_shoot; }

    bool has_target() const {
        const Point to_hero = hero().position() - position();
        // Flying right at (200, 100), she fires at a hero at (260, 180) but not at (150, 180), who
        // is behind her. One exactly below gives a sign of 0, which matches neither direction.
        return !shooting() && !running(reloads) && to_hero.y > 0 && std::abs(to_hero.x) < 100 &&
               sign(to_hero.x) == sign(velocity.x());
    }

    void fly_on() {
        animate(Sprite::s_smallwitch, 0.2);
        velocity.set_x(facing());
    }

    void raise_wand() {
        // Changing the sprite makes shooting() true, so the next step does not raise the wand
        // again.
        animate_from_start(Sprite::s_smallwitch_shoot, 0.4);
        velocity.set_x(0);
        // At 0.4 a step, the bolt leaves at about the third picture.
        start(fires, 8);
    }

    void fire() {
        play(Sound::sound_zap, 2);
        auto& bolt = create<Smallwitch_beam>(beside(20 * facing(), -18));
        // Aimed when the bolt leaves, not when the wand goes up, so the hero has had time to move.
        const double aim = direction_between(bolt.position(), hero().beside(0, -10));
        // Straight down is 270, so both ranges keep the bolt 20 to 70 degrees below level on the
        // side she faces. Facing right, an aim of 280 becomes 290 and one of 350 becomes 340.
        bolt.velocity.aim(facing() > 0 ? std::clamp(aim, 290., 340.) : std::clamp(aim, 200., 250.), 8);
    }
};

namespace {
const auto definition = define<Smallwitch, Creature>("Smallwitch").sprite(Sprite::s_smallwitch);
}

}  // namespace acornaut
