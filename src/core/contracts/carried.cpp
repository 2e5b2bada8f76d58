/*
 * Sets a lifted thing loose: a throw and a putting down share `let_go`, and only the throw also
 * sets `hurt`.
 */
#include "core/contracts/carried.h"

namespace acornaut {

void Carried::throw_at(double speed_x, double speed_y) {
    let_go(speed_x, speed_y);
    hurt = true;
}

void Carried::let_go(double speed_x, double speed_y) {
    picked = false;
    pos = Pos::air;
    velocity.set(speed_x, speed_y);
    start(left_alone, 200);
}

namespace {
const auto definition = define<Carried, Body>("Carried");
}

}  // namespace acornaut
