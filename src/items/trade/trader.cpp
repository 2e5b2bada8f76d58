// The street trader's panel: what he wants on the left, what he gives for it on the right.
#include "items/inventory/slots.h"
#include "items/services.h"
#include "items/trade/stall.h"
#include "sprites/items/trade.h"

namespace acornaut {

// Striking the deal changes nothing in the hero's slots. Payment and goods both wait for
// settle_deal(), which checks again that he can pay.
class trader final : public Stall {
public:
    Barter barter;

private:
    // The wares start 66 pixels apart, at x = -45 and 21, and 22 frames at 3 pixels each cover
    // just that, so they end in each other's place.
    static constexpr int swap_frames = 22, swap_speed = 3;

    /// The slot from which the hero can pay, if there is one. Asked anew each time: he can shoot while the panel opens.
    std::optional<int> paying_slot() const {
        // An item needs only to be present. A weapon must also hold enough ammunition: with 10
        // asked, a slot with 9 does not count.
        if (!is_weapon(barter.asked)) return item_slot_of(global(), barter.asked);
        const auto slot = weapon_slot_of(global(), barter.asked);
        return slot && global().weapons[*slot].ammunition >= barter.asked_amount ? slot : std::nullopt;
    }

    void press(const Keyboard& keys) override {
        if (keys.pressed(confirm_keys)) trade();
    }

    void tap(Point at) override {
        if (std::abs(at.x) < 24 && at.y > 0) trade();
    }

    void trade() {
        // Unlike the shop, this waits until the panel is fully open. The lock lasts as long as the
        // swap, so a key or a tap beside the panel cannot cut it short.
        if (stage() == Stage::open && paying_slot()) strike_deal(swap_frames, swap_frames);
    }

    void settle_deal() override {
        // If the hero can no longer pay, nothing is taken and nothing is given.
        const auto slot = paying_slot();
        if (!slot) return;
        if (is_weapon(barter.asked)) {
            global().weapons[*slot].ammunition -= barter.asked_amount;
            Weapons_arrange(game(), *slot);
        } else {
            global().items[*slot] = Kind::no_item;
        }
        hand_over(barter.given, barter.given_amount, given_place());
    }

    int swapped() const { return swap_speed * deal_age(); }
    Point given_place() const { return {21 - swapped(), -25}; }

    double asked_opacity() const {
        if (!deal_struck()) return paying_slot() ? 1 : 0.5;
        // Full until the ware has moved more than 22 pixels: at age 8 it is 22 / 24, about 0.92,
        // and at age 22 it is 22 / 66, a third. The `1.` keeps this from being an integer
        // division.
        return stage() == Stage::open ? 1. * swap_frames / std::max(swap_frames, swapped()) : 0;
    }

    void draw_wares(const Painter& painter) const override {
        draw_ware(painter, barter.asked, barter.asked_amount, {-45 + swapped(), -25}, asked_opacity());
        draw_ware(painter, barter.given, barter.given_amount, given_place(), 1);
        painter.sprite(Sprite::s_tradebutton, 0, {0, 16}, {.alpha = paying_slot() && !deal_struck() ? 1 : 0.5});
    }

    static void draw_ware(const Painter& painter, Kind kind, int amount, Point at, double opacity) {
        painter.sprite(icon_of(kind), 0, at, {.alpha = opacity});
        if (is_weapon(kind)) draw_amount(painter, amount, at + Point{25, 13});
    }

    void draw_heading(const Painter& painter) const override {
        painter.sprite(Sprite::s_talkcloud, 0, {160, 60}, {.alpha = 0.7});
        painter.text(barter.message, {160, 58},
                     {.colour = colour::black, .wrap_at = 138, .line_pitch = 11, .outlined = false});
    }
};

void open_trader(Game& game, Point at, const Barter& barter) {
    if (!game.exists<Panel>()) game.create<trader>(at).barter = barter;
}

namespace {
const auto definition = define<trader, Stall>("trader").sprite(Sprite::trader);
}

}  // namespace acornaut
