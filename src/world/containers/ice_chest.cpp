// A block of ice with a reward dimly seen inside. Feet, fire, shots and blasts all break it.
#include "core/effects/remains.h"
#include "sprites/items/coin.h"
#include "sprites/items/collectibles.h"
#include "sprites/world/containers.h"
#include "world/containers/container.h"

namespace acornaut {

class Icechest final : public Breakable {
    using What = Contents::What;

    Quarry quarry() const override { return Quarry::ice_chest; }

    void on_step() override {
        // Only a whole block may sleep, since a broken one still has timers to finish.
        if (!opened) sleep_when_far_from_view();
    }

    void shatter() override {
        // The reward is dropped before open can release it, so such a block pays out its coins at
        // most.
        if (invitem.what == What::score || invitem.what == What::fairy) invitem = {};  // Neither survives the cold.
        open();
        // open does not remember a block that held a key, a seed or nothing. Here each broken
        // block is remembered, so on_room_start removes it on the next visit.
        if (!remembered()) remember();
        scatter_chips(*this, Box::between(beside(-14, -28), beside(14, 0)), {.count = 6});
    }

    // The block has used its save id for itself by the end of shatter. A key or seed that shared
    // it would count as used up from the start, so it gets none.
    void pass_memory_to(Actor&) override {}

    void draw_whole(const Painter& painter) const override {
        draw_self(painter);
        switch (invitem.what) {
            case What::star: return painter.sprite(Sprite::s_star, 0, beside(0, -13), {.alpha = 0.5});
            case What::diamond: return painter.sprite(Sprite::s_diamond, 0, beside(0, -13), {.alpha = 0.5});
            case What::life: return painter.sprite(Sprite::s_1up, 0, beside(0, -1), {.alpha = 0.5});
            case What::inventory: return painter.sprite(icon_of(invitem.kind), 0, beside(-12, -23), {.alpha = 0.3});
            // A block with no reward shows a coin. Keys, seeds and the two rewards that shatter
            // drops fall to the default and are not shown.
            case What::nothing: return painter.sprite(Sprite::s_coin, 0, beside(0, -3), {.alpha = 0.3});
            default: return;
        }
    }
};

namespace {
const auto definition = define<Icechest, Breakable>("Icechest").sprite(Sprite::Icechest);
}

}  // namespace acornaut
