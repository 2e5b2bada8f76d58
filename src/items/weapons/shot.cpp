/*
 * Sorts what a shot has touched and calls the matching answer, which each weapon overrides as it
 * needs. Beside that it holds the moves that several shots share: backing up to a wall, rebounding
 * and staying beside the hero. The definition at the end ties the touches to these methods.
 */
#include "items/weapons/shot.h"

#include "core/hero/hero.h"

namespace acornaut {

void Shot::touch(Actor& other) {
    const Quarry quarry = other.quarry();
    // Bosses are sorted out first, so one that is also an enemy never reaches hit_enemy().
    if (quarry == Quarry::boss) {
        hit_boss();
    } else if (enemy* victim = other.as<enemy>()) {
        quarry == Quarry::stunnable ? hit_stunnable(*victim) : hit_enemy(*victim);
    } else if (quarry != Quarry::none) {
        hit_thing(other, quarry);
    }
}

void Shot::touch_ledge(owblock& floor) {
    constexpr double catch_depth = 5;
    const double fall = velocity.y();
    // Only a shot that isn't rising can land, and only near the top. Falling at 6 onto a still
    // floor at 100, it lands if its y is below 111.
    if (fall >= 0 && y < floor.y + fall + catch_depth + std::abs(floor.velocity.y())) land_on_ledge(floor);
}

void Shot::back_up_to_block() {
    move_to(previous);
    // It retraces the move from the last position and stops at the block. The velocity itself is
    // kept, and callers test it afterwards.
    move_to_contact<block>(velocity.direction(), velocity.speed());
}

void Shot::rebound_from(const block& wall) {
    // It is first pushed out, away from the wall's middle, so that the bounce doesn't start inside
    // the block.
    move_out_of<block>(direction_between(wall.beside(8 * wall.scale_x, 8), position()), 10);
    bounce_off<block>();
}

void Shot::hold_beside_hero(double distance, double height) {
    move_to(hero().beside(sign(cos_degrees(velocity.direction())) * distance, -height));
}

void blink_toward_end_of(Object& thing, TimerId timer) {
    constexpr int warning = 70;
    // In the last 70 frames visibility flips at each call. With more time left, or no timer
    // running, the thing is always shown.
    thing.visible = !thing.running(timer) || thing.frames_left(timer) >= warning || !thing.visible;
}

void draw_on_whole_pixel(const Object& thing, const Painter& painter, const Style& look) {
    painter.sprite(thing.sprite, thing.frame, {whole(thing.x), whole(thing.y)}, look);
}

namespace {
const auto definition = define<Shot, weapon>("Shot")
                            .depth(-1)
                            .touches<Actor>(&Shot::touch)
                            .touches<block>(&Shot::hit_block)
                            .touches<owblock>(&Shot::touch_ledge)
                            .touches<Waters>(&Shot::hit_water);
}

}  // namespace acornaut
