// The vending machine's panel: pick one of up to four offers, and buy it.
#include "core/console/console.h"
#include "items/inventory/kinds.h"
#include "items/services.h"
#include "items/trade/stall.h"
#include "sprites/items/coin.h"
#include "sprites/items/trade.h"

namespace acornaut {

// Keys and taps both end in toggle() and buy(). Buying takes the money at once, but the goods
// follow later in settle_deal(), which reads `buyitem` again. This works because Stall passes on
// no presses or taps once a deal is struck, so the selection stays put.
class shop final : public Stall {
public:
    Stock items;
    int money_at_opening = 0;  ///< An offer that cost more is shown faded, even after a purchase.

private:
    static constexpr std::array offer_keys{Key::digit1, Key::digit2, Key::digit3, Key::digit4};
    static constexpr int offers = offer_keys.size();
    static constexpr Point buy_button{11, 28};
    static constexpr TextStyle figures{
        .font = Font::font0, .colour = colour::cyan, .across = Align::start, .down = Align::start};

    // Two columns 36 pixels apart and two rows 49 apart, measured from the panel's centre: offer 3
    // gives {-63 + 36, -40 + 49} = {-27, 9}.
    static Point button_of(int offer) { return {-63 + 36 * (offer % 2), -40 + 49 * (offer / 2)}; }

    static bool on_button(SpriteId look, Point corner, Point at) {
        return Shape(look->masks.front(), corner, {1, 1}, 0).box().contains(at);
    }

    // Stall closes the panel on a held key outside this set, so without the digits here, choosing
    // an offer would close it.
    KeySet own_keys() const override {
        KeySet keys = confirm_keys;
        for (const Key key : offer_keys) keys = keys | key;
        return keys;
    }

    // Digits go first, so a digit and a confirm key pressed in the same frame change the selection
    // and then buy what it has become.
    void press(const Keyboard& keys) override {
        for (int offer = 0; offer < offers; ++offer) {
            if (keys.pressed(offer_keys[offer])) toggle(offer);
        }
        if (keys.pressed(confirm_keys)) buy();
    }

    void tap(Point at) override {
        for (int offer = 0; offer < offers; ++offer) {
            if (on_button(Sprite::s_shopbutton, button_of(offer), at)) toggle(offer);
        }
        if (on_button(Sprite::s_shopbutton3, buy_button, at)) buy();
    }

    // Choosing the selected offer again clears the selection. Empty offers are refused here, so
    // `buyitem` is not set to one and the methods that read it need no check.
    void toggle(int offer) {
        if (items[offer].kind == Kind::none) return;
        buyitem = buyitem == offer ? std::nullopt : std::optional(offer);
        play(Sound::sound_click, buyitem ? 1 : 0.7);
    }

    bool affordable(int offer) const { return items[offer].price <= global().money; }
    bool can_buy() const { return buyitem && affordable(*buyitem); }

    // The goods are due after 20 frames, and the panel is locked open for the first 18 of them.
    void buy() {
        if (!can_buy()) return;
        global().money -= items[*buyitem].price;
        strike_deal(20, 18);
    }

    // deal_age() lifts the starting point just as draw_offer() lifts the icon, so the goods leave
    // from about where the icon has climbed to.
    void settle_deal() override {
        const Offer& bought = items[*buyitem];
        hand_over(bought.kind, bought.amount, button_of(*buyitem) - Point{0, deal_age()});
    }

    void draw_wares(const Painter& painter) const override {
        painter.text(buyitem ? Item_message(items[*buyitem].kind) : "Choose your vimble!", {0, -56},
                     {.font = Font::font0, .colour = colour::cyan, .down = Align::start});
        painter.sprite(Sprite::s_shopbutton3, 0, buy_button,
                       {.tint = deal_struck() ? colour::grey : colour::white, .alpha = can_buy() ? 1 : 0.5});
        for (int offer = 0; offer < offers; ++offer) {
            if (items[offer].kind != Kind::none) draw_offer(painter.shifted(button_of(offer)), offer);
        }
    }

    void draw_offer(const Painter& painter, int offer) const {
        const auto [kind, price, amount] = items[offer];
        // Doubles as the button's frame and as a shift of one pixel, so that the icon and the
        // amount move with the pressed button.
        const int pressed = buyitem == offer;
        const bool bought = pressed && deal_struck();
        painter.sprite(is_weapon(kind) ? Sprite::s_shopbutton : Sprite::s_shopbutton2, pressed, {});
        // With 50 coins at opening, a purchase for 30 leaves 20: another offer at 30 keeps its
        // full icon, while its price below drops to an opacity of 0.3.
        painter.sprite(icon_of(kind), 0, {4 + pressed, 4 + pressed - (bought ? deal_age() : 0)},
                       {.tint = pressed ? colour::grey : colour::white, .alpha = price > money_at_opening ? 0.5 : 1});
        if (is_weapon(kind)) draw_amount(painter, amount, {29 + pressed, 17 + pressed});
        draw_coins(painter, price, {7, 47}, affordable(offer) ? 1 : 0.3);
    }

    void draw_heading(const Painter& painter) const override {
        painter.sprite(Sprite::s_coinscreen, 0, {160, 0});
        draw_coins(painter, global().money, {148, 17}, 1, {7, -14});
    }

    /// The coin, and beside it "x" and the count, from the top left corner of the "x". The count stands where the
    /// HUD puts its own, 6 pixels on.
    void draw_coins(const Painter& painter, int coins, Point at, double opacity, Point text_at = {6, -14}) const {
        TextStyle text = figures;
        text.alpha = opacity;
        painter.sprite(Sprite::s_coin, controller().frame, at, {.alpha = opacity});
        painter.text("x", at + text_at, text);
        painter.text(std::to_string(coins), at + text_at + Point{6, 0}, text);
    }

    std::optional<int> buyitem;  ///< The offer that is selected.
};

// Ignored while any panel exists. The opening money is copied once, so a purchase does not change
// it.
void open_shop(Game& game, Point at, const Stock& stock) {
    if (game.exists<Panel>()) return;
    shop& panel = game.create<shop>(at);
    panel.items = stock;
    panel.money_at_opening = game.global.money;
}

namespace {
const auto definition = define<shop, Stall>("shop").sprite(Sprite::shop);
}

}  // namespace acornaut
