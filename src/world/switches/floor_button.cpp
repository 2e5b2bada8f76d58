// The big red button: stand on it, and up to three things happen elsewhere.
#include "sprites/world/switches.h"
#include "world/switches/plunger.h"

namespace acornaut {

// Both ways of being pressed, by the hero now or by memory when the room starts, end in `fire`,
// which switches the targets.
class Switch final : public Plunger {
public:
    /// Of each type, the one nearest to its point.
    TypeId object = nullptr, object2 = nullptr, object3 = nullptr;
    double xpos = 0, ypos = 0, xpos2 = 0, ypos2 = 0, xpos3 = 0, ypos3 = 0;

private:
    void on_create() override {
        // This override replaces the plunger's own, which holds the first frame.
        Plunger::on_create();
        take_save_id();
    }

    void on_room_start() override {
        if (!remembered()) return;
        // Laid before the first step, which would otherwise find no top and make a raised one.
        make_top(pressed);
        hold_last_frame();
        fire();
    }

    void on_pressed_home(platform& top) override {
        remember();
        // The top is still sinking at this moment and would go on down through the floor.
        top.halt();
        top.become<owblock>();
        fire();
    }

    void fire() {
        // No branch of `Plunger::on_step` answers to `done`, so the button stays down for good.
        action = Action::done;
        active = 1;
        // A type left unset is skipped, so a button may have one, two or three targets, in
        // whichever slots.
        if (object) switch_nearest(object, {xpos, ypos});
        if (object2) switch_nearest(object2, {xpos2, ypos2});
        if (object3) switch_nearest(object3, {xpos3, ypos3});
    }
};

namespace {
const auto definition = define<Switch, Plunger>("Switch")
                            .sprite(Sprite::Switch)
                            .setting("object", &Switch::object)
                            .setting("xpos", &Switch::xpos)
                            .setting("ypos", &Switch::ypos)
                            .setting("object2", &Switch::object2)
                            .setting("xpos2", &Switch::xpos2)
                            .setting("ypos2", &Switch::ypos2)
                            .setting("object3", &Switch::object3)
                            .setting("xpos3", &Switch::xpos3)
                            .setting("ypos3", &Switch::ypos3);
}

}  // namespace acornaut
