// The arena's invisible walls push the hero back in, end his knock-backs, and turn back what he throws.
#include "core/contracts/arena.h"
#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "sprites/core/blocks.h"

namespace acornaut {

void block_bossleft::on_step() {
    constexpr double push = 2, cushion = 8;
    Hero& player = hero();
    // The test looks 2 pixels ahead of the wall, and the hero is moved by the same 2, away from
    // it.
    if (meets(player, push * inward())) player.move_to(player.beside(push * inward(), 0));

    const bool knocked_back = player.attack == attack_launched && player.in_control();
    // The cushion is tested on both sides, so a launched hero is stopped within 8 pixels of the
    // wall.
    if (knocked_back && (meets(player, cushion) || meets(player, -cushion))) {
        player.attack = attack_free;
        player.blocked = blocked_free;
        player.velocity.set_x(0);
    }
}

void block_bossright::on_step() {
    constexpr double follow_margin = 140;
    block_bossleft::on_step();
    const bool hero_is_near = hero().x > x - follow_margin;
    // `blocked` holds the last step's answer. The margin is written while the hero is near and
    // once more in the step after he leaves; later steps leave it to others.
    if (hero_is_near || blocked) view().margin.x = hero_is_near ? 0 : follow_margin;
    blocked = hero_is_near;
}

namespace {

void turn_back(block_bossleft& wall, Carried& thrown) {
    // Only outward motion is reversed. A thrown thing that still overlaps in the next step already
    // flies inward and is not flipped back.
    if (sign(thrown.velocity.x()) == -wall.inward()) thrown.velocity.scale(-1, 1);
}

const auto left_definition =
    define<block_bossleft, Actor>("block_bossleft").sprite(Sprite::block_bossleft).touches<Carried>(turn_back);
const auto right_definition =
    define<block_bossright, block_bossleft>("block_bossright").sprite(Sprite::block_bossright);

}  // namespace
}  // namespace acornaut
