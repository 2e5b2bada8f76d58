// A market stall's awning: the harder the hero lands on it, the higher it throws him.
#include "sprites/world/springs.h"
#include "world/springs/cushion.h"

namespace acornaut {

class Marketroof final : public Cushion {
    /// The hardest landing is at his fall cap, whatever the frame's gravity has added since.
    static constexpr double thickness = 14, softest_landing = 5, hardest_landing = 12;

    void on_create() override { hold_frame(0); }
    void on_animation_end() override { hold_frame(0); }

    bool catches(const Hero& player) const override {
        return player.y >= box().top && player.y < box().top + thickness;
    }
    void sag() override { frame_speed = 0.5; }
    void throw_hero(Hero& player) override {
        toss(player, -1.1 * std::clamp(savespeed, softest_landing, hardest_landing));
    }
};

namespace {
const auto definition = define<Marketroof, Cushion>("Marketroof").sprite(Sprite::Marketroof);
}

}  // namespace acornaut
