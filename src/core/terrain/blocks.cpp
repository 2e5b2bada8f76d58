#include "core/terrain/blocks.h"

#include "core/hero/hero.h"
#include "sprites/core/blocks.h"

namespace acornaut {

/// One that shoots up would pass a falling hero between two of his ground steps, so it catches him itself.
void platform::on_end_step() {
    constexpr double too_fast = -5;
    if (velocity.y() >= too_fast) return;
    Hero& rider = hero();
    if (rider.platformed || rider.velocity.y() <= 0 || !meets(rider)) return;
    rider.platformed = true;
    rider.owblock_id = *this;
    rider.pos = Pos::ground;
    rider.move_to({whole(rider.x), y});
}

namespace {

const auto block_definition = define<block, Actor>("block").sprite(Sprite::block);
const auto ice_definition = define<block_ice, block>("block_ice");
const auto one_way_definition = define<owblock, Actor>("owblock").sprite(Sprite::owblock);
const auto one_way_ice_definition = define<owblock_ice, owblock>("owblock_ice");
const auto platform_definition = define<platform, owblock>("platform");
const auto marker_definition = define<turnblock, Actor>("turnblock").sprite(Sprite::turnblock);
const auto ladder_definition = define<ladder, Actor>("ladder").sprite(Sprite::ladder);
const auto bar_definition = define<hangblock, Actor>("hangblock").sprite(Sprite::hangblock);

}  // namespace
}  // namespace acornaut
