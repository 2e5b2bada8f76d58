// Sleeps under the ceiling until the hero comes near, then flutters after him round every corner. It will not get wet.
#include "sprites/enemies/caves/bat.h"

#include "enemies/creature.h"

namespace acornaut {

class Bat final : public Creature {
public:
    /// It is stomped even under a low ceiling.
    void touch_hero(Hero& player) override {
        const double slack = player.velocity.y() + 2 + std::abs(y - previous.y);
        if (player.velocity.y() >= 0 && !player.grounded() && player.y < box().top + slack) {
            player.bounce_off_head(*this);
            on_stomped();
        } else {
            player.hurt();
        }
    }

    void on_animation_end() override {
        if (action != Action::appear) return;
        action = Action::attack;
        halt();
        animate(Sprite::s_bat, 0.6);
        move_out_of<block>(facing() > 0 ? heading::right : heading::left, 10);
    }

    void shun_water() { y -= 5; }
    void jostle() { move_out_of<Bat>(90 * random().between(0, 3), 1); }

private:
    enum class Action { sleep, appear, attack };

    void set_up() override {
        coins = 2;
        frame_speed = 0;
    }

    void behave() override {
        if (action == Action::sleep && std::abs(hero().x - x) < 96 && gap_to(hero()) < 100) wake();
        if (action == Action::appear) settle_on_floor();
        if (action == Action::attack) {
            // Keeping to its course, it does not hover for good where a wall meets the floor between it and the hero.
            step_around<block>(hero().beside(0, -2), 2, keeping_course);
            face(x > previous.x ? 1 : -1);
        }
        sleep_when_far_from_view();
    }

    Corpse corpse() const override { return {.sprite = Sprite::s_batdie, .frame_speed = 0.5, .facing = facing()}; }

    void wake() {
        action = Action::appear;
        face(toward_hero());
        animate(Sprite::s_batappear, 0.5);
        play(Sound::sound_bat);
        gravity = 0.3;
    }

    /// It drops as it unfolds, and stops on a floor that it meets rather than sink into it.
    void settle_on_floor() {
        const double fall = velocity.y() + gravity;
        if (fall <= 0 || !touching<block>(0, fall)) return;
        move_to_contact<block>(heading::down, fall);
        halt();
    }

    Action action = Action::sleep;
};

namespace {
const auto definition =
    define<Bat, Creature>("Bat").sprite(Sprite::Bat).touches<Waters>(&Bat::shun_water).touches<Bat>(&Bat::jostle);
}

}  // namespace acornaut
