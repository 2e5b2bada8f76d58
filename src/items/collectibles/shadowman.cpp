// The keeper of the bonus stage. He shows himself when the hero comes near, and sends him there for three diamonds.
#include "sprites/items/shadowman.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/speech/dialog.h"
#include "core/speech/messages.h"
#include "flow/services.h"
#include "items/services.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

/// A diamond that loops from the hero into the Shadowman's cloak.
class shadow_diamond final : public Actor {
public:
    // Set by whoever creates the diamond, after `on_create` has run, and not read until the loop
    // ends.
    Point cloak;

private:
    static constexpr TimerId arrives = 0;
    static constexpr double speed = 10;

    void on_create() override {
        // The points are offsets from where the diamond starts, so one static path serves every
        // diamond. The loop ends 10 to the right of the start and 42 above it.
        static const Path loop({{0, 0}, {-30, -5}, {-45, -35}, {-15, -65}, {20, -60}, {10, -42}}, {.smooth = true});
        frame_speed = 0;
        follow({.path = loop, .speed = speed, .relative = true});
    }

    void on_step() override { effect(Layer::rear, Effect::flare, EffectSize::small, colour::white, position()); }

    void on_path_end() override {
        // The last stretch is timed, not measured: 3 frames at speed 10 cover about 30 pixels,
        // whatever the distance to the cloak.
        head_for(cloak, speed);
        start(arrives, 3);
    }

    void on_timer(TimerId) override {
        Firework(game(), position(), colour::white, colour::white);
        play(Sound::sound_diamond);
        destroy();
    }
};

// A state machine with two drivers. `on_step` handles the states that wait for a condition, such
// as the hero's distance, a closed dialog or the last diamond; `on_timer` handles those that last
// a fixed number of frames. `enter` starts the timer for the latter.
class Shadowman final : public Actor {
public:
    Room level = Room::Level_1bonus;

    void meet(const Hero& visitor) {
        // Touches count only while he is idle, so the hero cannot open a second talk during the
        // trade or while he is still growing.
        if (action != Action::idle) return;
        if (room() == Room::Level_1d) Message(game(), "Press 'up' or 'down' to talk");
        // The hero must be in control, on the ground, not attacking and carrying nothing, and no
        // other dialog may be open.
        const bool at_leisure = visitor.in_control() && visitor.grounded() && visitor.attack == attack_free;
        if (at_leisure && !visitor.pickedup && wants_to_talk() && !exists<dialog>()) talk();
    }

private:
    enum class Action {
        hidden,
        appearing,
        idle,
        accepting,
        opening_cloak,
        cloak_open,
        opening_gate,
        taking_diamonds,
        awaiting_diamonds,
        closing_gate,
        gone
    };
    static constexpr TimerId goes_on = 0;
    static constexpr int fare = 3;

    void on_create() override {
        take_save_id();
        frame_speed = 0;
        // Starts without size; `on_step` grows him once the hero is near.
        set_scale(0);
    }

    void on_room_start() override {
        if (remembered()) destroy();
    }

    void on_step() override {
        switch (action) {
            case Action::hidden:
                // He appears below a gap of 64 and hides above 128. In between, at 100 for
                // instance, nothing changes, so a hero pacing at the border does not make him
                // flicker. The hero must also be no lower than he is.
                if (global().mode == Mode::normal && !hero().dead() && hero_gap() < 64 && at_most(hero().y, y))
                    appear();
                break;
            case Action::appearing:
                // Grows by 0.05 a step, so about 20 steps to full size. He finishes growing even
                // if the hero leaves, and only then can hide.
                if (approach(scale_x, 1, 0.05)) action = Action::idle;
                scale_y = scale_x;
                break;
            case Action::idle:
                if (hero_gap() > 128) hide();
                break;
            case Action::accepting:
                // The trade begins when the player has closed the dialog.
                if (exists<dialog>()) break;
                play(Sound::sound_swoosh);
                enter(Action::opening_cloak, 9, 0.5);
                break;
            case Action::awaiting_diamonds:
                // The last diamond destroys itself at the cloak, and that is the signal to close
                // the gate.
                if (exists<shadow_diamond>()) break;
                --frame;
                enter(Action::closing_gate, 40);
                break;
            default: break;
        }
    }

    void on_timer(TimerId) override {
        // If the hero has died, no new timer is started and the sequence ends here.
        if (hero().dead()) return;
        switch (action) {
            // Each expiry moves on one state: 9 + 10 + 10 + 20 = 49 frames from the opening cloak
            // to the first diamond.
            case Action::opening_cloak: return enter(Action::cloak_open, 10);
            case Action::cloak_open: return enter(Action::opening_gate, 10, 0.2);
            case Action::opening_gate: return enter(Action::taking_diamonds, 20);
            case Action::taking_diamonds: return take_diamond();
            case Action::closing_gate: return spirit_away();
            // Reached from `gone`. Power-ups are ended before the room changes.
            default: end_power_ups(game()); world().go_to(level);
        }
    }

    // `animation` is 0 unless given, so entering a state also freezes the picture by default.
    void enter(Action next, int frames, double animation = 0) {
        action = next;
        frame_speed = animation;
        start(goes_on, frames);
    }

    /// While he is hidden he has no size, and is only the point where he stands.
    double hero_gap() const {
        return gap_between(action == Action::hidden ? Box::between(position(), position()) : box(), hero().box());
    }

    void appear() {
        action = Action::appearing;
        pop();
        smoke(EffectSize::medium, colour::white, beside(0, -10));
    }

    void hide() {
        action = Action::hidden;
        set_scale(0);
        pop();
    }

    void pop() const {
        play(Sound::sound_pop);
        effect(Layer::front, Effect::rising_smoke, EffectSize::medium, colour::light_grey, position());
    }

    void smoke(EffectSize size, Colour shade, Point at) const { effect(Layer::front, Effect::smoke, size, shade, at); }

    /// The down key too, as the hint promises on every device: the hero does not duck while he stands at the keeper.
    bool wants_to_talk() const {
        return world().keys.pressed({Key::up, Key::down}) || std::ranges::any_of(global().device, [](PadKey key) {
                   return key == PadKey::up || key == PadKey::down;
               });
    }

    void talk() {
        const Line offer{"Psst. Three diamonds buy a trip to the pearl fields inside my cloak.", *this};
        // Short of the fare he makes only his offer and stays idle, so he can be asked again.
        if (global().bonus < fare) {
            say(*this, {offer});
        } else {
            say(*this, {offer, {"Ahh, all three! In you go. Mind the lining."}}, Hold::lock);
            action = Action::accepting;
        }
    }

    void take_diamond() {
        play(Sound::sound_zap);
        create<shadow_diamond>(hero().beside(0, -10)).cloak = beside(5, -25);
        // Runs every 10 frames until the count is zero. With 3 diamonds it goes 2, 1, 0; the last
        // call starts no timer, and `on_step` takes over.
        if (--global().bonus > 0) return start(goes_on, 10);
        action = Action::awaiting_diamonds;
    }

    void spirit_away() {
        play(Sound::sound_explosion2);
        for (const Point at : {beside(0, -10), beside(0, -50), hero().beside(0, -10)}) {
            smoke(EffectSize::small, colour::white, at);
        }
        smoke(EffectSize::medium, colour::light_grey, beside(0, -30));
        // Marked before the save is requested, so that he is gone for good: `on_room_start`
        // destroys him on the next visit.
        remember();
        save_soon(game());
        hero().hide();
        // Hidden rather than destroyed, because his timer still has to send the hero to the other
        // room 30 frames later.
        visible = false;
        enter(Action::gone, 30);
    }

    Action action = Action::hidden;
};

namespace {
const auto diamond_definition = define<shadow_diamond, Actor>("shadow_diamond").sprite(Sprite::s_diamond).depth(-10);
const auto definition = define<Shadowman, Actor>("Shadowman")
                            .sprite(Sprite::Shadowman)
                            .depth(30)
                            .touches<Hero>(&Shadowman::meet)
                            .setting("level", &Shadowman::level);
}  // namespace

}  // namespace acornaut
