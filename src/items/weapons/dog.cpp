// The doggie: it bites strong enemies, swallows weak ones whole, and spits out their coins.
#include "items/weapons/walker.h"
#include "sprites/items/walkers.h"

namespace acornaut {

// `hopping` is false while the doggie eats. Its 300 frames run on meanwhile, so it may vanish in
// the middle of a meal.
class Dog final : public Walker {
    static constexpr double trot = 0.4;

    void on_create() override {
        frame_speed = trot;
        start(runs_out, 300);
        play(Sound::sound_dog);
    }

    void on_step() override {
        Walker::on_step();
        blink_toward_end_of(*this, runs_out);
    }

    void on_timer(TimerId) override { destroy(); }
    void hit_water() override { destroy(); }

    void hit_enemy(enemy& victim) override {
        if (!hopping || !victim.open_to(Harm::dog)) return;
        // Life no greater than light damage means a bite would kill, so the enemy is swallowed
        // whole.
        if (victim.life <= light_damage) return swallow(victim);
        victim.wound(light_damage, 30);
        play(Sound::sound_bite);
        Hitweapon(game(), position());
    }

    void on_animation_end() override {
        // The trot's animation ends too, and must not pay out; only the end of a meal does.
        if (hopping) return;
        Coins(game(), position(), coins);
        hopping = true;
        animate_from_start(Sprite::s_dog, trot);
        velocity.set_x(hopping_speed * facing());
    }

    void on_destroy() override {
        // Pays for a meal cut short. After a finished one `hopping` is true again, so the coins do
        // not come twice.
        if (!hopping) Coins(game(), position(), coins);
        effect(Layer::rear, Effect::smoke, EffectSize::medium, colour::blue, beside(0, -10));
    }

    void swallow(enemy& victim) {
        // Noted before the enemy vanishes, for paying out when the meal ends.
        coins = victim.coins;
        victim.vanish_as_killed();
        stand_still();
        animate_from_start(Sprite::s_dog2, 0.2);
        play(Sound::sound_swallow);
    }

    int coins = 0;  ///< Of the enemy that it is eating.
};

namespace {
const auto definition = define<Dog, Walker>("Dog").sprite(Sprite::s_dog);
}

}  // namespace acornaut
