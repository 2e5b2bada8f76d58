/*
 * Runs the time for which a stunned enemy lies before it wakes, shortened once it rests on the
 * ground.
 */
#include "world/carried/stunned.h"

namespace acornaut {

void Stunned::on_create() {
    pos = Pos::air;
    start(left_alone, stunned_frames());
}

void Stunned::on_timer(TimerId) {
    if (picked) return;
    snap();
    wake_up();
}

void Stunned::on_step() {
    constexpr int frames_at_rest = 50, struggling_frames = 3;
    move_freely();
    if (picked) {
        frame_speed = 0.4;
        if (at_least(frame, struggling_frames)) frame = 0;
    } else if (grounded() && velocity.still()) {
        frame_speed = 0.2;
        // With 80 frames left, the time is cut to 50. At 50 or less it runs on, or it would start
        // afresh at every step.
        if (!running(left_alone) || frames_left(left_alone) > frames_at_rest) start(left_alone, frames_at_rest);
    }
}

namespace {
const auto definition = define<Stunned, pickup>("Stunned");
}

}  // namespace acornaut
