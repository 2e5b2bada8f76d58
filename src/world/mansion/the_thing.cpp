// A hand under the floorboards. It pulls the hero down, and its partner tosses him up somewhere else.
#include "sprites/world/mansion/the_thing.h"

#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "sprites/core/blocks.h"

namespace acornaut {

// A trip runs through two hands. The first goes from `idle` to `transport` and, with the view
// black, hands over. The partner then passes through `rising`, `waving` and `sinking` back to
// `idle`.
class TheThing final : public Actor {
public:
    double xpos = 0, ypos = 0;  ///< Its partner is the hand nearest to this point.

    void grab(Hero& passenger) {
        // A busy hand ignores the hero. Without this the partner would grab him again while it
        // lifts and tosses him.
        if (action != Action::idle) return;
        // Cleared when he carries nothing, so that no item from an earlier trip is given back.
        pick_item_id = passenger.pickedup ? passenger.pickeditem : Ref<Carried>();
        // The item is blanked for the trip, and its look is kept to be restored in `toss_hero`.
        if (Carried* luggage = find(pick_item_id)) pick_item_spr = std::exchange(luggage->sprite, Sprite::s_blank);
        passenger.take_over();
        passenger.hide();
        fade(game(), fade_in::Action::black_out, 0.25);
        enter(Action::transport, 10);
    }

private:
    enum class Action { idle, transport, rising, waving, sinking };

    static constexpr TimerId action_ends = 0;
    static constexpr double arm_speed = 3;
    static constexpr int arm_frames = 12;

    void on_create() override {
        // A hand whose point stays at its own place is the nearest to it, and so its own partner.
        xpos = x;
        ypos = y;
    }

    void on_timer(TimerId) override {
        if (action == Action::transport) {
            hand_over();
        } else if (action == Action::rising) {
            toss_hero();
        } else {
            halt();
            // Back at `home` exactly, as the next rise and the clipping in `on_draw` both measure
            // from there.
            move_to(home);
            sprite = Sprite::s_blank;
            action = Action::idle;
        }
    }

    void on_animation_end() override {
        if (action != Action::waving) return;
        hold_frame(0);
        velocity.set_y(arm_speed);
        enter(Action::sinking, arm_frames);
    }

    /// Only what is above the floor.
    void on_draw(const Painter& painter) const override {
        constexpr int span = 32;
        // The part grows by as much as the hand has risen, so its lower edge stays at `home.y`: 36
        // up, it is 68 tall instead of 32.
        painter.sprite_part(sprite, frame, {-span, -span, 2 * span, span + whole(home.y - y)}, position());
    }

    void enter(Action next, int frames) {
        action = next;
        start(action_ends, frames);
    }

    void hand_over() {
        fade(game(), fade_in::Action::lighten);
        // This has to come before the partner rises. If the partner is this same hand,
        // `rise_with_hero` sets `rising`, which must not be overwritten.
        action = Action::idle;
        TheThing& partner = *nearest<TheThing>({xpos, ypos});
        partner.pick_item_id = pick_item_id;
        partner.pick_item_spr = pick_item_spr;
        partner.rise_with_hero();
    }

    void rise_with_hero() {
        move_to(home);
        animate_from_start(Sprite::s_thing, 0);
        velocity.set_y(-arm_speed);
        hero().move_to(beside(0, -10));
        // The hero gets the hand's own speed, so both rise together, 12 frames at 3, or 36 in all.
        hero().velocity.set_y(-arm_speed);
        enter(Action::rising, arm_frames);
    }

    void toss_hero() {
        halt();
        frame = 1;
        frame_speed = 0.3;
        action = Action::waving;
        // Ends the control taken in `grab`, before he is given his item and his leap.
        hero().give_back();
        // The item may have fallen asleep during the trip, so sleeping objects are searched too.
        // If it is gone, he simply arrives without it.
        if (Carried* luggage = find_even_asleep(pick_item_id)) {
            luggage->sprite = pick_item_spr;
            hero().carry(*luggage);
        }
        hero().velocity.set_y(-7);
    }

    Action action = Action::idle;
    Ref<Carried> pick_item_id;  ///< What the hero carries on this trip,
    SpriteId pick_item_spr;     ///< and how it looked.
};

namespace {
const auto definition = define<TheThing, Actor>("TheThing")
                            .sprite(Sprite::s_blank)
                            .mask(Sprite::s_thing)
                            .depth(10)
                            .touches<Hero>(&TheThing::grab)
                            .setting("xpos", &TheThing::xpos)
                            .setting("ypos", &TheThing::ypos);
}

}  // namespace acornaut
