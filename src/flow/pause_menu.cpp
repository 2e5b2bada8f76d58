// The pause menu: three discs slide in over the frozen game, to go back to it, to the title screen, or out.
#include "core/panel.h"
#include "flow/services.h"
#include "flow/title/title.h"

namespace acornaut {

// Touches and keys both end in choose(), which accepts one choice, and only while the discs stand
// still. Resuming slides them out and destroys the panel, whose on_destroy() thaws the world and
// resumes the sound; the other two choices act through a timer.
class pausemenu final : public Panel {
    enum Timer : TimerId { freezes = 0, choice_acts = 2 };
    enum class Stage { sliding_in, waiting, sliding_out };
    enum class Choice { none, resume, title_screen, quit };

    struct Disc {
        Choice choice;
        Point at;
        KeySet keys;
        std::string_view label;
    };
    static constexpr Disc discs[]{
        {Choice::resume, {70, 120}, {Key::digit1, Key::m, Key::escape, Key::backspace}, "Return to#game"},
        {Choice::title_screen, {160, 120}, Key::digit2, "Exit to#title screen"},
        {Choice::quit, {250, 120}, Key::digit3, "Quit#game"},
    };
    static constexpr double out_of_sight = 330, slide_speed = 30, radius = 34;
    // The touch area is a box 70 px wide and 60 high, not the round disc. The centres are 90 px
    // apart, so no two boxes overlap.
    static constexpr Point reach{35, 30};  ///< Of a touch, from a disc's centre.

    void on_create() override { start(freezes, 1); }

    void on_timer(TimerId timer) override {
        if (timer == freezes) {
            freeze_world();
            audio().pause_all();
            return;
        }
        // The timer left here is choice_acts, started for title_screen and quit alone, so whatever
        // is not quit restarts the world.
        thaw_world();
        if (choice == Choice::quit) return world().quit();
        world().restart();
    }

    void on_begin_step() override {
        const Touch& touch = world().touches[0];
        if (!touch.pressed) return;
        for (const Disc& disc : discs) {
            const Point miss = touch.in_view - disc.at;
            if (std::abs(miss.x) < reach.x && std::abs(miss.y) < reach.y) choose(disc.choice);
        }
    }

    void on_keys(const Keyboard& keys) override {
        for (const Disc& disc : discs) {
            if (keys.pressed(disc.keys)) choose(disc.choice);
        }
    }

    void choose(Choice wanted) {
        // Refuses input during the slides and after a first choice, so two keys pressed at once
        // cannot both act: the disc earlier in the list wins.
        if (stage != Stage::waiting || choice != Choice::none) return;
        choice = wanted;
        if (choice == Choice::resume) {
            stage = Stage::sliding_out;
        } else {
            // In these frames the chosen label can be seen in red before the world is left.
            start(choice_acts, 3);
        }
    }

    void on_step() override {
        index = wrap(index + 10, 360);
        // 330 px at 30 a step make eleven steps in, and as many out on the other side.
        if (stage == Stage::sliding_in && approach(offset, 0, slide_speed)) stage = Stage::waiting;
        if (stage == Stage::sliding_out && approach(offset, -out_of_sight, slide_speed)) destroy();
    }

    void on_destroy() override {
        thaw_world();
        audio().resume_all();
    }

    void on_draw(const Painter& room_painter) const override {
        draw_frozen_world(room_painter);
        room_painter.veil(colour::black, 0.5);
        const Painter painter = room_painter.on_screen().shifted({offset, 0});
        for (const Disc& disc : discs) {
            // The pulse moves the radius between 33 and 35 and repeats every 36 steps.
            painter.disc(disc.at, radius + sin_degrees(index), colour::cyan, colour::blue, 0.5);
            painter.text(disc.label, disc.at, {.colour = disc.choice == choice ? colour::red : colour::yellow});
        }
    }

    Stage stage = Stage::sliding_in;
    Choice choice = Choice::none;
    double offset = out_of_sight;
    double index = 0;  ///< The discs' pulse, in degrees.
};

void press_pause(Game& game) {
    if (game.room() == Room::Menu) return press_title_pause(game);
    // An open panel of any kind blocks the menu, so pressing pause again does not stack a second
    // one.
    if (!game.exists<Panel>()) game.create<pausemenu>(game.view.corner());
}

namespace {
const auto definition = define<pausemenu, Panel>("pausemenu").depth(depths::panel);
}

}  // namespace acornaut
