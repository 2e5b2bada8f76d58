// The first screen: the game's name, and the choice between a new game and the one in the first slot.
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "flow/save/save_file.h"
#include "flow/services.h"

namespace acornaut {

// The rows on the screen are the entries of `choices_`, in order. Keys, touches and drawing all go
// by the row's index, so they stay in step whether or not Continue is among them.
class start_card final : public Actor {
public:
    Room level = Room::Intro1;  ///< Where a new game begins.

private:
    // The order must match `labels` in on_draw, which is indexed by these values.
    enum Choice { carry_on, new_game, quit };
    static constexpr double first_row = 104, row_height = 22;

    void on_room_start() override {
        // Continue goes in front, which also makes it what Enter and Space choose. With an empty
        // slot, they start a new game.
        if (!slot_is_empty(read_save_file(game()), global().savename)) choices_.insert(choices_.begin(), carry_on);
        hero().take_over();
    }

    void on_keys(const Keyboard& keys) override {
        static constexpr Key digits[]{Key::digit1, Key::digit2, Key::digit3};
        for (int row = 0; row < std::ssize(choices_); ++row) {
            const bool by_default = row == 0 && keys.pressed({Key::enter, Key::space});
            if (by_default || keys.pressed(digits[row]) || tapped(row)) choose(choices_[row]);
        }
    }

    bool tapped(int row) const {
        const Touch& touch = world().touches[0];
        // Only the height counts, so a touch beside the words works too. A touch at 126 gives (126
        // - 104) / 22 = 1, the second row.
        return touch.pressed && whole((touch.in_view.y - first_row) / row_height) == row;
    }

    void choose(Choice choice) {
        // Several rows can be chosen in one frame, say by Enter together with 2, and the card
        // stays up after a choice. The first choice wins and later ones are ignored.
        if (chosen_) return;
        chosen_ = true;
        switch (choice) {
            case carry_on: return GameLoad(game());
            case new_game: return Fade_level(game(), 1, level);
            case quit: return world().quit();
        }
    }

    void on_draw(const Painter& painter) const override {
        static constexpr std::string_view labels[]{"Continue", "New game", "Quit game"};
        const Painter screen = painter.on_screen();
        screen.text("ACORNAUT", {160, 56},
                    {.font = Font::font2, .colour = {colour::yellow, colour::orange}, .scale = {1.5, 1.5}});
        for (int row = 0; row < std::ssize(choices_); ++row) {
            // The number shown is the row's and the label is the choice's: without a saved run,
            // New game is number 1.
            screen.text(std::to_string(row + 1) + "  " + std::string(labels[choices_[row]]),
                        {122, first_row + row * row_height}, {.across = Align::start, .scale = {1.3, 1.3}});
        }
    }

    std::vector<Choice> choices_{new_game, quit};
    bool chosen_ = false;
};

namespace {
const auto definition = define<start_card, Actor>("start_card").setting("level", &start_card::level);
}

}  // namespace acornaut
