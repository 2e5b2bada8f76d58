// What others do to the hero.
#include "core/contracts/carried.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"

namespace acornaut {

class item_shield;

bool Hero::taken_over() const { return is<Dummy>(); }
bool Hero::dead() const { return is<HeroDead>(); }

bool Hero::hurt(int blink) {
    if (hit) return false;
    // Only the health is lowered here; the blink then shields him, as `hit` turns further calls
    // away. `sound` is left alone, unlike in blink_silently, so this blink may have its cry.
    global().health -= health_per_heart;
    hit = true;
    start(blink_ends, blink);
    return true;
}

// The shield is tested first, so a warded shot costs no health and starts no blink.
bool Hero::hurt_unless_shielded() { return !exists<item_shield>() && hurt(); }

void Hero::kill() { global().health = 0; }

void Hero::blink_silently(int frames) {
    hit = sound = true;
    start(blink_ends, frames);
}

bool Hero::lands_on(const Object& thing, double slack) const {
    constexpr double headroom = 20;
    const Box target = thing.box();
    // With the top at 200, a fall of 6 and a slack of 2, his y must be under 208. The fall is
    // added because one step can carry him that far in.
    return velocity.y() >= 0 && !grounded() && y < target.top + velocity.y() + slack &&
           !at_point<block>({x, thing.y - target.height() - headroom});
}

void Hero::bounce(double speed) {
    velocity.set_y(speed);
    // cut_jump acts only while this flag is set.
    off2 = false;
}

void Hero::bounce_off_head(const Object& victim) {
    y = victim.box().top - 1;
    bounce();
    Hitme(game());
}

void Hero::launch(double speed_x, double speed_y, HeroLock lock) {
    if (dead()) return;
    blocked = lock;
    attack = attack_launched;
    // Clearing both flags gives him a fresh double jump for after the launch and keeps cut_jump
    // from halving the throw.
    off1 = off2 = false;
    animate(pickedup ? Sprite::EPfall : Sprite::Ecrawl, 1);
    velocity.set(speed_x, speed_y);
}

void Hero::take_over() {
    if (!dead()) take_role(type_of<Dummy>());
}

void Hero::give_back() {
    if (taken_over()) take_role(type_of<Hero>());
}

void Hero::pose(SpriteId picture, double speed) {
    blocked = blocked_pose;
    animate(picture, speed);
}

void Hero::freeze() {
    blocked = blocked_frozen;
    halt();
}

void Hero::hide() {
    freeze();
    sprite = Sprite::s_blank;
}

void Hero::carry(Carried& thing) {
    // Both sides are marked together, so the hero and the thing agree on who is carried.
    pickedup = thing.picked = true;
    pickeditem = thing;
}

void Hero::empty_hands() {
    pickedup = false;
    pickeditem = {};
}

}  // namespace acornaut
