// One of a world's three diamonds, which together buy the way into its bonus stage.
#include "core/effects/effects.h"
#include "core/speech/messages.h"
#include "items/collectibles/collectible.h"
#include "sprites/core/effects.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

class Diamond final : public Collectible {
public:
    Diamond() : Collectible({.delay = 5, .linger = 70}) {}

private:
    static constexpr std::array hints{"Find 2 more diamonds to# access the bonus level!",
                                      "Find one more diamond to# access the bonus level!",
                                      "Find the Shadowman to# access the bonus level!"};
    // The number of hints sets the size of the set, so adding a hint would also ask for another
    // diamond.
    static constexpr int full_set = hints.size();

    bool exists_in(Mode mode) const override { return mode == Mode::normal; }
    void set_up() override { frame_speed = 0.5; }

    void reward() override {
        ++global().statbonus;
        // The running count goes up without a limit, but `carried` stops at 3 so that it always
        // fits the hints. With one diamond in hand the next makes it 2: the glow appears at x 38
        // and the second hint is shown.
        const int carried = std::min(++global().bonus, full_set);
        // Kept in a field because draw_sign() needs it during the whole linger, when the global
        // count may have moved on.
        completes_set = carried == full_set;
        play(Sound::sound_diamond);
        Firework(game(), position(), colour::cyan, colour::cyan);
        effect(Layer::rear, Effect::spark, EffectSize::small, colour::white, position());
        Gui_Part(game(), {16 + 11 * carried, 73}, {.sprite = Sprite::s_glow, .speed = 0.5, .count = 20});
        if (room() == Room::Level_1a || room() == Room::Level_1b || room() == Room::Level_1d) {
            Message(game(), hints.at(carried - 1));
        }
    }

    void draw_sign(const Painter& painter) const override {
        painter.text(completes_set ? "BONUS#COMPLETE!" : "BONUS", position(), {.colour = flickering(colour::blue)});
    }

    bool completes_set = false;
};

namespace {
const auto definition = define<Diamond, Collectible>("Diamond").sprite(Sprite::s_diamond);
}

}  // namespace acornaut
