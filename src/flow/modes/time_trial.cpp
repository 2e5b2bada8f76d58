// The Time Trial's clock. Each room has its own; the time itself runs on through the world, and is saved.
#include "core/actor.h"
#include "core/presentation.h"
#include "flow/modes/clock_face.h"

namespace acornaut {

class HeroDie;
class Victim;

class mode_time final : public Actor {
    enum Timer : TimerId { ticks = 1, vanishes = 2 };

    static int seconds_for_world_from(Room room) {
        switch (room) {
            case Room::Level_1a: return 180;
            case Room::Level_2a: return 280;
            case Room::Level_3a: return 550;
            case Room::Level_4a: return 660;
            case Room::Level_5a: return 580;
            case Room::Level_6a: return 600;
            default: return 60;
        }
    }

    void on_create() override {
        if (global().time == clock_not_started) global().time = seconds_for_world_from(room());
        start(ticks, 1);
    }

    void on_timer(TimerId timer) override {
        if (timer == vanishes) return destroy();
        if (global().time > 0) {
            --global().time;
            return start(ticks, World::full_speed);
        }
        // A hero who is already dying goes back to the last save with the lives he has left, and the clock with him;
        // taking his lives now would only have him come back with none.
        if (!exists<Victim>() && !exists<HeroDie>()) global().lives = global().health = 0;
        start(vanishes, 60);
    }

    void on_draw(const Painter& painter) const override {
        hud_painter(painter, game()).text(clock_text(global().time), {157, 40}, {.colour = colour::yellow});
        if (global().time == 0) draw_call(painter, "FINISH!");
    }
};

namespace {
const auto definition = define<mode_time, Actor>("mode_time").depth(depths::speech);
}

}  // namespace acornaut
