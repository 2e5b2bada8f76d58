// The claw trap: it snaps shut on an enemy, and holds it for as long as that lives.
#include "core/effects/remains.h"
#include "items/weapons/walker.h"
#include "sprites/items/walkers.h"

namespace acornaut {

// `hopping` means that the trap is still open. Once it has shut, `victim` decides how long it
// lasts.
class Trap final : public Walker {
    static constexpr int shut_frame = 1, sprung_frame = 2;

    void on_create() override {
        frame_speed = 0.4;
        start(runs_out, 300);
    }

    void on_step() override {
        Walker::on_step();
        blink_toward_end_of(*this, runs_out);
    }

    // The enemy is put back in the jaws at the end of the step, after Walker has done its own
    // work. When it no longer exists, the trap goes too.
    void on_end_step() override {
        Walker::on_end_step();
        if (hopping) return;
        if (enemy* held = find(victim)) {
            held->move_to(beside(5 * facing(), -1));
        } else {
            destroy();
        }
    }

    void on_timer(TimerId) override { destroy(); }
    void hit_water() override { destroy(); }

    void hit_enemy(enemy& prey) override {
        // A shut trap takes no second victim.
        if (!hopping || prey.freeze || prey.resists(Harm::trap)) return;
        prey.life -= light_damage;
        prey.capture();
        victim = prey;
        stand_still();
        hold_frame(shut_frame);
        // The 300 frames limit only the wait for prey; left running, they would end the hold.
        cancel(runs_out);
        play(Sound::sound_trap);
    }

    void on_destroy() override {
        // The trap takes its prisoner with it, whatever ended the trap.
        destroy(victim);
        play(Sound::sound_trap);
        leave_corpse(*this, position(),
                     {.sprite = sprite, .frame = sprung_frame, .frame_speed = 0, .facing = facing(), .speed = {0, -2}});
    }

    Ref<enemy> victim;
};

namespace {
const auto definition = define<Trap, Walker>("Trap").sprite(Sprite::Trap);
}

}  // namespace acornaut
