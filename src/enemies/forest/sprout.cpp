// Strolls along its ledge, and runs at a hero who stands on the same level.
#include "sprites/enemies/forest/sprout.h"

#include "enemies/creature.h"

namespace acornaut {

class Sprout final : public Creature {
    static constexpr TimerId gives_up = 2;
    static constexpr double walking_speed = 1, chasing_speed = 2.5;

    void set_up() override { stroll(toward_hero()); }

    void behave() override {
        if (std::abs(hero().y - y) < 4 && (chasing() || hero().grounded())) chase();
        walk();
        turn_at_ledges();
    }

    void behave_after_moving() override { ride_and_bump(); }
    /// Back to walking speed, not a chase's worth slower: one met too close to run never sped up, and would otherwise
    /// slow to a standstill over a few such meetings.
    void on_behaviour_timer(TimerId) override { stroll(sign(velocity.x())); }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_sprout_die, .frame_speed = 0.5, .facing = facing(), .speed = {velocity.x(), -2}};
    }

    bool chasing() const { return running(gives_up); }

    void stroll(int way) {
        velocity.set_x(way * walking_speed);
        frame_speed = 0.3;
    }

    void chase() {
        if (!chasing()) play(Sound::sound_spruit);
        frame_speed = 0.5;
        start(gives_up, 50);
        if (std::abs(hero().x - x) > 16) velocity.set_x(toward_hero() * chasing_speed);
    }
};

namespace {
const auto definition = define<Sprout, Creature>("Sprout").sprite(Sprite::Sprout);
}

}  // namespace acornaut
