// Sticks to the ceiling and shoots its long tongue at whoever passes below. It cannot be stomped or captured.
#include "sprites/enemies/caves/licker.h"

#include "enemies/creature.h"

namespace acornaut {

class Licker final : public Creature {
public:
    void touch_hero(Hero& player) override { player.hurt(); }

    void on_animation_end() override {
        hold_frame(0);
        start(swallows, 10);
    }

private:
    static constexpr TimerId swallows = 0;
    static constexpr double reach = 90;

    void set_up() override {
        coins = 3;
        res = {Harm::bubble, Harm::ice, Harm::trap};
        frame_speed = 0;
    }

    void behave() override {
        const bool in_reach = std::abs(hero().x - x) < 18 && hero().y > y && hero().y < y + reach;
        if (in_reach && frame_speed == 0 && !running(swallows)) {
            play(Sound::sound_lick);
            frame_speed = touching<Waters>() ? 0.3 : 0.6;
        }
        sleep_when_far_from_view();
    }

    Point aim_point() const override { return beside(0, 10); }
    Point standing_place(Harm harm) const override { return beside(0, harm == Harm::magic ? 60 : 0); }

    Corpse corpse() const override { return {.sprite = Sprite::s_licker_die, .frame_speed = 0.5, .facing = facing()}; }

    /// Its origin is on the ceiling, and its corpse and coins must start clear of that.
    void leave_remains() override {
        y += 23;
        Creature::leave_remains();
    }
};

namespace {
const auto definition = define<Licker, Creature>("Licker").sprite(Sprite::Licker);
}

}  // namespace acornaut
