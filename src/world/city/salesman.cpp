// A street trader who swaps one thing for another. In the shooting gallery he is the host instead.
#include "sprites/world/city/salesman.h"

#include <stdexcept>
#include <tuple>

#include "core/hero/hero.h"
#include "core/speech/dialog.h"
#include "core/speech/messages.h"
#include "items/services.h"
#include "world/city/gallery.h"

namespace acornaut {

// In a room with a target_test he only talks, as its host. Elsewhere he passes himself as a Barter
// to open_trader, with the asked and given pairs that read_trade has filled in.
class Salesman final : public Actor, public Barter {
public:
    /// "314 10; 311 10": the kind and amount that he asks, then those that he gives. An amount left out is 0.
    void read_trade(std::string_view text) {
        const auto sides = split_setting(text, ';');
        // Exactly one semicolon is needed, so "314 10" alone throws before either side is stored.
        if (sides.size() != 2) throw std::invalid_argument("a trade is what is asked and what is given");
        const auto side = [](std::string_view words_text) {
            const auto words = split_setting(words_text, ' ');
            if (words.empty() || words.size() > 2) throw std::invalid_argument("a side of a trade is KIND [AMOUNT]");
            return std::pair{setting_as<Kind>(words[0]), words.size() > 1 ? setting_as<int>(words[1]) : 0};
        };
        // "314 10; 311" sets asked to 314 and asked_amount to 10, then given to 311 and
        // given_amount to 0.
        std::tie(asked, asked_amount) = side(sides[0]);
        std::tie(given, given_amount) = side(sides[1]);
    }

    void show_hint() {
        if (room() == Room::Level_6b) Message(game(), "Press 'up' to talk");
    }

private:
    static constexpr TimerId fidgets = 0;

    void on_create() override {
        message = "???";
        // Calling the handler by hand gives him a random first pose and starts the timer, which
        // each later run starts again after 40 to 90 frames.
        on_timer(fidgets);
    }

    void on_timer(TimerId) override {
        hold_frame(looks().between(0, 2));
        face(looks().sign());
        start(fidgets, looks().real(40, 90));
    }

    void on_use() override {
        // The gallery is looked for first, so a trade set on a salesman in such a room is never
        // offered.
        if (const target_test* gallery = first<target_test>()) return host(*gallery);
        open_trader(game(), position(), *this);
        play(Sound::sound_menu1);
    }

    /// He names his type as speaker, as the mansion's hosts do.
    void host(const target_test& gallery) const {
        const Subject me = type_of<Salesman>();
        // Once the game is over he returns here, before his prices come up, whatever money the
        // hero has.
        if (gallery.action == target_test::Action::finish) {
            say(*this, {{"Come back another time to try your luck!", me}});
            return;
        }
        // Exactly 20 coins are enough and 19 are not. This only chooses the wording and takes no
        // money. The test follows target_test::fee, but the lines below spell out 20, so they must
        // be changed along with it.
        const bool can_pay = global().money >= target_test::fee;
        say(*this, {{"Welcome to the shooting gallery!", me},
                    {can_pay ? "The place to show off your shooting skills AND win fabulous prizes!"
                             : "THE place to show off your shooting skills AND win fabulous prizes!"},
                    {"It's very easy, just hit all targets before the clock hits zero!"},
                    {can_pay ? "Only 20 coins! Enter the room to play"
                             : "Only 20 coins! Be sure to return when you have it!"}});
    }
};

namespace {
const auto definition = define<Salesman, Actor>("Salesman")
                            .sprite(Sprite::s_salesman)
                            .depth(30)
                            .touches<Hero>(&Salesman::show_hint)
                            .setting("message", &Barter::message)
                            .setting("items", &Salesman::read_trade);
}

}  // namespace acornaut
