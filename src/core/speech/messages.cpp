/*
 * Puts short-lived words and icons over the game, each as an actor of its own that fades, follows
 * or removes itself. They share one timer id, which for the hint, the flash and the icon measures
 * how long they stay, but for the cutscene hint how long it waits before appearing. The free
 * functions create the first three and start or fill them.
 */
#include "core/speech/messages.h"

#include "core/console/console.h"
#include "core/hero/hero.h"
#include "sprites/core/speech.h"

namespace acornaut {
namespace {
constexpr TimerId shown = 0;
}

class messenger final : public Actor {
public:
    std::string message;

private:
    void on_create() override { alpha = 0; }
    void on_step() override {
        // The goal is 1 while the timer runs and 0 after it, in steps of 0.02, so a full fade
        // takes 50 steps. A new messenger needs its timer started at once: at alpha 0 without one,
        // it is already done.
        if (approach(alpha, running(shown), 0.02) && !running(shown)) destroy();
    }
    void on_draw(const Painter& painter) const override {
        painter.on_screen().text(message, {160, 50}, {.colour = {colour::yellow, colour::orange}, .alpha = alpha});
    }
};

class textflash final : public Actor {
public:
    std::string text;

private:
    void on_create() override {
        alpha = 0.8;
        start(shown, 25);
    }
    void on_timer(TimerId) override { destroy(); }
    void on_step() override {
        // The last 8 frames shrink it three times as fast and take the opacity from 0.8 to 0 in
        // steps of 0.1.
        const bool leaving = frames_left(shown) <= 8;
        size -= leaving ? 0.075 : 0.025;
        if (leaving) alpha -= 0.1;
    }
    void on_draw(const Painter& painter) const override {
        // At size 1 a text 160 wide in a view of 320 is drawn at twice its size. The size can dip
        // below zero at the end, and an empty text has no width, hence both lower limits.
        const double scale = std::max(0., size) * View::width / std::max(1., text_width(Font::font2, text));
        painter.on_screen().text(text, {160, 120},
                                 {.font = Font::font2,
                                  .colour = {colour::yellow, colour::white, colour::yellow, colour::white},
                                  .alpha = alpha,
                                  .scale = {scale, scale}});
    }

    double size = 1;
};

class Tinytalk final : public Actor {
    void on_create() override {
        alpha = 0.7;
        // Places the icon at the hero at once, as Talk creates it without a position of its own.
        on_end_step();
    }
    void on_timer(TimerId) override { destroy(); }
    void on_end_step() override { move_to(hero().beside(-12, -30)); }
};

/// Placed in a scene's room: two presses of the fire key go on to the next room.
class skip_cinematic final : public Actor {
    void on_create() override {
        alpha = 0;
        start(shown, 50);
    }
    void on_keys(const Keyboard& keys) override {
        if (keys.pressed(Key::shift)) on_use();
    }
    /// A free hero passes on the very press that the key handler sees.
    void on_use() override {
        // One press can arrive through both on_keys and on_use, so a frame counts once: two calls
        // on frame 100 make one press, and another on frame 130 makes the second. Testing for
        // exactly 2 asks for the next room a single time.
        if (std::exchange(last_press, world().frame()) != world().frame() && ++pressed == 2) game().go_to_next_room();
    }
    void on_step() override {
        // Only the hint waits here; presses already count. It then rises to 0.5 in 100 steps and
        // fades in 50, after which the actor stays on, unseen, and still takes presses.
        if (running(shown)) return;
        if (fading_out) {
            approach(alpha, 0, 0.01);
        } else {
            fading_out = approach(alpha, 0.5, 0.005);
        }
    }
    void on_draw(const Painter& painter) const override {
        const std::string_view hint =
            global().pc ? "Press 'Shift' twice to skip cutscene" : "Press 'B' twice to skip cutscene";
        painter.on_screen().text(hint, {160, clear_of_the_pad(hint, 230)},
                                 {.font = Font::font0, .colour = colour::yellow, .alpha = alpha});
    }

    /// In a window taller than the picture the pad's buttons come down onto the foot of the view: the hint rises
    /// above whatever of them would hide it.
    double clear_of_the_pad(std::string_view hint, double y) const {
        const double half_width = text_width(Font::font0, hint) / 2,
                     half_height = metrics_of(Font::font0).line_height / 2;
        const std::vector<Box> controls = controller().pad_in_view();
        // After a move the text may lie over a control that was passed before, so all are checked
        // again. Each move goes upwards and clears the control that caused it, so the loop ends.
        for (bool moved = true; std::exchange(moved, false);) {
            const Box text = Box::between({160 - half_width, y - half_height}, {160 + half_width, y + half_height});
            for (const Box& control : controls) {
                if (!text.overlaps(control)) continue;
                // With a control's top at 220 and a half height of 5, y becomes 214 and the text
                // ends at 219, just above it.
                y = control.top - 1 - half_height;
                moved = true;
                break;
            }
        }
        return y;
    }

    int pressed = 0;
    long last_press = -1;
    bool fading_out = false;
};

void Message(Game& game, std::string_view text) {
    // An existing hint is reused, so a call on every frame renews its text and its 60 frames
    // instead of stacking up new ones.
    messenger* hint = game.first<messenger>();
    if (!hint) hint = &game.create<messenger>(game.view.corner());
    hint->message = text;
    hint->start(shown, 60);
}

void announce(Game& game, std::string_view text) { game.create<textflash>(game.view.corner()).text = text; }

void Talk(Game& game, int icon, int frames) {
    auto& bubble = game.create<Tinytalk>({});
    bubble.hold_frame(icon);
    bubble.start(shown, frames + 1);
}

namespace {

const auto hint_definition = define<messenger, Actor>("messenger").depth(depths::speech);
const auto flash_definition = define<textflash, Actor>("textflash").depth(depths::speech);
const auto icon_definition = define<Tinytalk, Actor>("Tinytalk").sprite(Sprite::Tinytalk).depth(depths::speech);
const auto skip_definition = define<skip_cinematic, Actor>("skip_cinematic").depth(depths::speech);

}  // namespace
}  // namespace acornaut
