/*
 * Creates short-lived icons that grow and fade until they destroy themselves. Both functions set
 * the sprite after creation; the on-screen one also sets `invitem`, which selects the painter.
 */
#include "items/inventory/flourish.h"

#include "core/actor.h"
#include "items/inventory/kinds.h"

namespace acornaut {

class item_used final : public Actor {
public:
    bool invitem = false;  ///< Its place is measured from the view's corner.

private:
    void on_step() override {
        set_scale(scale_x + 0.1);
        if (approach(alpha, 0, 0.05)) destroy();
    }

    void on_draw(const Painter& painter) const override {
        // Moves the corner back as the icon grows, keeping its centre still: at scale 2 it shifts
        // 12 left and 12 up.
        const Point corner = position() - to_icon_centre * (scale_x - 1);
        (invitem ? painter.on_screen() : painter).sprite(sprite, frame, corner, style());
    }
};

void flourish_on_screen(Game& game, Kind kind, Point in_view) {
    item_used& icon = game.create<item_used>(in_view);
    icon.sprite = icon_of(kind);
    icon.invitem = true;
}

void flourish_in_room(Game& game, Kind kind, Point at) { game.create<item_used>(at).sprite = icon_of(kind); }

namespace {
const auto definition = define<item_used, Actor>("item_used").depth(depths::hud_icon);
}

}  // namespace acornaut
