/*
 * Keeps a caught ball 20 pixels above the magnet, once the magnet itself has followed the hero.
 */
#include "world/carried/magnet.h"

#include "sprites/world/carried.h"

namespace acornaut {

void pick_magnet::on_end_step() {
    pickup::on_end_step();
    if (Object* held = find(ball)) held->move_to(beside(0, -20));
}

namespace {
const auto definition = define<pick_magnet, pickup>("pick_magnet").sprite(Sprite::pick_magnet);
}

}  // namespace acornaut
