// The level select: a strip of painted cards, the prologue and the six worlds, paged by the arrow keys or a swipe,
// with the modes of the card on show as bubbles.
#include "flow/save/save_file.h"
#include "flow/title/title.h"
#include "sprites/core/hero.h"
#include "sprites/flow/cards.h"
#include "sprites/flow/title.h"

namespace acornaut {

// A turn runs in a circle: turn() sets the direction and starts `turn_ends`, on_step slides the
// strip meanwhile, and the timer then changes the selection and orders the new page. Until that
// moment `selection` is still the old card.
class level_select final : public Actor {
    enum Timer : TimerId { turn_ends = 0, page_due = 1 };
    enum class Action { idle, left, right };

    struct Page {
        SpriteId card;
        Room first_room;
    };
    // The index is the world's number, with the prologue at 0. It goes into the bubbles and into
    // the record's key, where "level3" must match what the tally writes for world 3, so the order
    // cannot be changed freely.
    static constexpr Page pages[]{
        {Sprite::s_levelp, Room::Intro1},   {Sprite::s_level1, Room::Level_1a}, {Sprite::s_level2, Room::Level_2a},
        {Sprite::s_level3, Room::Level_3a}, {Sprite::s_level4, Room::Level_4a}, {Sprite::s_level5, Room::Level_5a},
        {Sprite::s_level6, Room::Level_6a},
    };
    static constexpr int last_page = std::ssize(pages) - 1;
    static constexpr double card_pitch = 120, turn_speed = 10;
    // Frames times speed must equal the pitch, here 12 * 10 = 120. Otherwise each turn would leave
    // the cards further off the centre.
    static constexpr int turn_frames = 12;
    static constexpr double swipe_reach = 4;

    void on_create() override { start(page_due, 5); }

    void on_timer(TimerId timer) override {
        if (timer == page_due) return build_page();
        selection += action == Action::right ? 1 : -1;
        start(page_due, 1);
        action = Action::idle;
        index = 0;
    }

    void build_page() {
        // A page's bubbles replace whatever bubbles are still about, so that only this page's world can be picked.
        destroy_all<menu_bubble>();
        const Room first_room = pages[selection].first_room;
        highscore = 0;
        const auto mode_bubble = [&](Point at, std::string_view label, SpriteId picture, double offset) {
            menu_bubble& bubble = make_bubble(*this, view().corner() + at, label, picture, offset);
            bubble.level = first_room;
            bubble.levelnr = selection;
        };
        // The prologue has no record and no challenges, only the normal mode. A record of 0 or
        // below counts as none and is not drawn.
        if (selection > 0) {
            highscore =
                std::max(0, whole(read_save_file(game()).real("Highscore", "level" + std::to_string(selection), 0)));
            mode_bubble({80, 175}, "Time Trial", Sprite::s_stopwatch, -2);
            mode_bubble({240, 175}, "YOLO", Sprite::s_yolo, -3);
        }
        mode_bubble({160, 175}, "Normal", Sprite::Estand, 10);
        make_bubble(*this, view().corner() + Point{290, 138}, "Back");
        fly_in_bubbles(*this);
    }

    void turn(Action way) {
        // Requests during a turn are dropped, not queued. Together with the check of the ends
        // below, this keeps the selection inside `pages`.
        if (action != Action::idle) return;
        if ((way == Action::left && selection == 0) || (way == Action::right && selection == last_page)) return;
        action = way;
        start(turn_ends, turn_frames);
        destroy_all<menu_bubble>();
    }

    void on_keys(const Keyboard& keys) override {
        // Asks whether the key is held, so keeping it down turns page after page.
        if (keys.held(Key::right)) turn(Action::right);
        if (keys.held(Key::left)) turn(Action::left);
    }

    void on_step() override {
        follow_swipe();
        if (action == Action::right) offset2 += turn_speed;
        if (action == Action::left) offset2 -= turn_speed;
        index = wrap(index + 15, 360);
        // The card on show swells and shrinks by a twentieth, one round taking 24 steps.
        xscale[selection] = sin_degrees(index) / 20;
    }

    /// A touch turns at most one page, however far it goes.
    void follow_swipe() {
        const Touch& touch = world().touches[0];
        if (!touch.held) return;
        // 0 means no touch yet, 1 a touch being followed and 2 a touch that has been used up.
        // on_end_step goes back to 0 when the finger lifts, which allows the next swipe.
        if (clicked == 0) {
            clicked = 1;
            swipe_x = 0;
            start_x = touch.in_view.x;
        }
        if (clicked != 1) return;
        swipe_x = touch.in_view.x - start_x;
        // Up to 4 either way still counts as a tap, so that pressing a bubble does not turn the
        // page.
        if (std::abs(swipe_x) <= swipe_reach) return;
        clicked = 2;
        // The strip follows the finger: a swipe to the left, say to -5, brings in the card on the
        // right.
        turn(swipe_x < 0 ? Action::right : Action::left);
    }

    void on_end_step() override {
        if (!world().touches[0].held) clicked = 0;
    }

    void on_draw(const Painter& room_painter) const override {
        const Painter screen = room_painter.on_screen();
        const startmenu* title = game().first<startmenu>();
        const double lowered = title ? title->offsety : 0;
        for (int card = 0; card <= last_page; ++card) {
            const bool sharp = card == selection && action == Action::idle;
            // At rest `offset2` is 120 times the selection, which puts the chosen card at 160.
            // With card 1 on show, card 2 stands at 160 + 240 - 120 = 280. The whole strip comes
            // down along with the title's `offsety`.
            screen.sprite(pages[card].card, 0, {160 + card_pitch * card - offset2, -80 + 1.5 * lowered},
                          {.alpha = sharp ? 1 : 0.7, .scale = Point{1, 1} * (1 + xscale[card])});
        }
        if (highscore > 0) {
            screen.text("Highscore:", {160, 125}, {.colour = colour::yellow});
            screen.text(std::to_string(highscore), {160, 135}, {.colour = colour::red});
        }
        screen.text("Select level and mode:", {160, 8}, {.colour = colour::yellow});
    }

public:
    int selection = 1;
    Action action = Action::idle;
    // Has to fit the initial selection: one pitch for card 1.
    double offset2 = card_pitch;
    std::array<double, std::size(pages)> xscale{};
    double index = 0;
    int highscore = 0;
    int clicked = 0;
    double start_x = 0, swipe_x = 0;
};

namespace {
const auto definition = define<level_select, Actor>("level_select").depth(-25);
}

}  // namespace acornaut
