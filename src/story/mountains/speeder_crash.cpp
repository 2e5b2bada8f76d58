// The last slope: the cannon overheats, and the burning speeder passes under the hero and into the wall of a disco.
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"
#include "sprites/story/boss.h"
#include "story/mountains/speeder.h"

namespace acornaut {
namespace {

// Where along the slope each thing happens.
constexpr double hunt_x = 768, finale_x = 2832, overheating_x = 3472, toss_x = 4450, wall_x = 4560;
// The nose is measured from x: the speeder touches something when x + 85 reaches it, so it hits
// the wall at 4560 once x passes 4475.
constexpr double skimming_y = 700, nose = 85, wreck_speed = 5.5;

constexpr ParticleLook smoke(Spread size) {
    return {.sprite = Sprite::s_flare,
            .colour = mix(colour::grey, colour::dark_grey),
            .size = size,
            .life = {15, 25},
            .alpha = {1, 0},
            .direction = {110, 190},
            .speed = {3, 5}};
}

}  // namespace

void Boss_speeder::direct_crash() {
    switch (index) {
        case Chase::waiting:
            // Until the hero gets this far the speeder stays where the room put it. Then it is set
            // down 100 px behind him, wherever it was before.
            if (hero().x <= hunt_x) return;
            x = hero().x - 100;
            start(fires, 10);
            Music(game(), Sound::music_mountains, 0);
            return enter(Chase::hunting_again);
        // The finale waits for the hero to be on the ground, because start_finale() takes him over
        // in his skating pose and gives him only a sideways speed.
        case Chase::hunting_again: return hero().x > finale_x && hero().grounded() ? start_finale() : pursue();
        case Chase::overheating: return overheat();
        case Chase::sinking:
            if (y >= skimming_y) level_out();
            return;
        case Chase::skimming:
            // At 5.5 against the hero's 5 the speeder gains half a pixel a step. Once its nose is
            // level with him he gets the same speed, and so stays on the nose.
            if (x + nose <= hero().x) return;
            hero().sprite = Sprite::Eslip;
            hero().velocity.set_x(wreck_speed);
            return enter(Chase::shoving);
        case Chase::shoving:
            if (hero().x > toss_x) toss_hero();
            return;
        case Chase::passing_under:
            if (x + nose > wall_x) crash();
            return;
        // Only the wreck is left for this case: it tips over by 2 degrees a step, and on_draw()
        // turns the crew with it.
        default: rotation -= 2;
    }
}

void Boss_speeder::start_finale() {
    // The view gets a guide of its own at skating speed, so it moves on evenly while the hero is
    // shoved along. toss_hero() removes it.
    create<view_pan>(hero().position()).velocity.set_x(skating_speed);
    start_film(skating_speed);
    say(*this, {{"Sir, the cannon is getting warm.", bolton(), 60, 10}, {"Then fire FASTER!", *this, 40}},
        Hold::unlock);
    enter(Chase::overheating);
}

void Boss_speeder::overheat() {
    // The length is tested before it grows. From 1 it takes ten steps of 0.1 beyond overheating_x
    // to reach 2, and the cannon bursts in the step after that.
    if (at_least(cannon_length, 2)) return lose_cannon();
    head_for(hero().beside(-120, -80), 6.5);
    if (hero().x <= overheating_x) return;
    cannon_blend = colour::red;
    cannon_length += 0.1;
}

void Boss_speeder::lose_cannon() {
    say(*this, {{"What cannon, sir?", bolton(), 40}}, Hold::unlock);
    Explode(game(), beside(20, 30));
    Shake(game(), endless);
    cannon_length = 0;
    boss_sprite = Sprite::s_speederboss_angry;
    velocity.set(wreck_speed, 1);
    // The fires timer is left running on purpose: from this stage on, on_side_timer() answers it
    // with small explosions where it used to shoot.
    enter(Chase::sinking);
}

void Boss_speeder::level_out() {
    // A step can carry the craft a little below the line, so its height is set exactly before the
    // fall is stopped.
    y = skimming_y;
    velocity.set_y(0);
    say(*this, {{"The brakes, Bolton!", *this, 40, 10}, {"You sold them, sir.", bolton(), 40}}, Hold::unlock);
    enter(Chase::skimming);
}

void Boss_speeder::toss_hero() {
    hero().sprite = Sprite::Ecrawl;
    // He goes up and slightly back while the speeder keeps its 5.5, and so it passes beneath him.
    hero().velocity.set(-1, -7);
    destroy_all<view_pan>();
    enter(Chase::passing_under);
}

void Boss_speeder::crash() {
    Explode(game(), beside(50, 0));
    tint = colour::black;
    velocity.set(1, -1);
    Fade_level(game(), 3, Room::Level_5boss);
    enter(Chase::wrecked);
}

void Boss_speeder::trail_smoke() const {
    const Spread size = index == Chase::sinking ? Spread{0.5, 1} : Spread{1, 2};
    emit(Layer::front, smoke(size), {beside(0, 20), beside(40, 30)}, 2);
}

}  // namespace acornaut
