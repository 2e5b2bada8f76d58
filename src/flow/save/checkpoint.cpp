// The flag that saves the game when the hero first touches it.
#include "sprites/flow/checkpoint.h"

#include "core/hero/hero.h"
#include "flow/services.h"

namespace acornaut {

// raise() marks the flag as remembered and asks for the save, and the end of the rising animation
// leads to fly(). A later visit to the room goes straight to fly(), without saving again.
class Checkpoint final : public Actor {
public:
    void raise() {
        // The hero may touch the flag for many steps in a row, and only the first may save.
        if (action != Action::off) return;
        action = Action::rising;
        remember();
        save_soon(game());
        frame_speed = 0.6;
        play(Sound::sound_checkpoint);
    }

private:
    enum class Action { off, rising, on };

    void on_create() override {
        frame_speed = 0;
        take_save_id();
    }

    void on_room_start() override {
        if (remembered()) fly();
    }

    void on_animation_end() override {
        if (action == Action::rising) fly();
    }

    void fly() {
        action = Action::on;
        animate(Sprite::s_checkpoint2, 0.5);
    }

    Action action = Action::off;
};

namespace {
const auto definition =
    define<Checkpoint, Actor>("Checkpoint").sprite(Sprite::Checkpoint).depth(40).touches<Hero>(&Checkpoint::raise);
}

}  // namespace acornaut
