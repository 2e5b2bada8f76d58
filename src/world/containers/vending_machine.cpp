// The vending machine, which opens the shop with its own stock.
#include <stdexcept>

#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "items/services.h"
#include "sprites/world/machines.h"

namespace acornaut {

// The level's text fills items once, and each use passes that stock to open_shop. Prices and money
// are not compared here.
class Machine final : public Actor {
public:
    /// Offers such as "301 15; 314 20 15": a kind, its price, and an amount if that is not 1.
    void read_stock(std::string_view text) {
        const auto offers = split_setting(text, ';');
        // The count is checked before anything is stored, so the loop cannot run past the last
        // slot. With fewer offers the remaining slots keep their default values.
        if (offers.size() > items.size()) throw std::invalid_argument("a machine holds four offers");
        for (std::size_t slot = 0; slot < offers.size(); ++slot) {
            const auto words = split_setting(offers[slot], ' ');
            if (words.size() < 2 || words.size() > 3) throw std::invalid_argument("an offer is KIND PRICE [AMOUNT]");
            // "301 15; 314 20 15" fills slot 0 with kind 301 at price 15, amount 1, and slot 1
            // with kind 314 at price 20, amount 15.
            items[slot] = {setting_as<Kind>(words[0]), setting_as<int>(words[1]),
                           words.size() > 2 ? setting_as<int>(words[2]) : 1};
        }
    }

    void show_hint() {
        // One use silences the hint. The flag is not saved, so a machine created anew shows it
        // again.
        if (room() == Room::Level_1b && !used) Message(game(), "Press 'up' or 'down' to interact");
    }

private:
    void on_create() override {
        frame_speed = 0.3;
        lay<owblock>(*this, beside(-16, -48), 32);
    }

    void on_use() override {
        used = true;
        open_shop(game(), position(), items);
        play(Sound::sound_menu1);
    }

    Stock items;
    bool used = false;
};

namespace {
const auto definition = define<Machine, Actor>("Machine")
                            .sprite(Sprite::Machine)
                            .depth(40)
                            .touches<Hero>(&Machine::show_hint)
                            .setting("items", &Machine::read_stock);
}

}  // namespace acornaut
