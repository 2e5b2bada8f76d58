// At the foot of the first slope the speeder overtakes the hero, and the Boss unveils his cannon. The hero stands still
// meanwhile: it is the ground and the mountains that move.
#include "flow/bg_scenery.h"
#include "sprites/core/hero.h"
#include "sprites/story/boss.h"
#include "story/mountains/speeder.h"
#include "world/ice/snow.h"

namespace acornaut {

class Oldman_ski;

namespace {

constexpr double meeting_x = 3712, drifting_back = -2;
/// Two stretches of ground, each as wide as the view, take turns to leap ahead of each other.
constexpr int treadmill_layers[]{999995, 999994};
// 64 frames at the skating speed of 5 roll the ground back by 320 px, the width of one stretch.
// This count, that speed and the width of the stretches have to change together, or gaps open in
// the ground.
constexpr int frames_a_stretch = 64;

}  // namespace

void Boss_speeder::launch_descent() {
    Music(game(), Sound::music_mountains, 0);
    hero().launch(7, -2);
    hero().sprite = Sprite::Espin;
    // He is put 64 px ahead of the hero but keeps his own height, so the room decides what he
    // stands on.
    for (Object& old_man : each(type_of<Oldman_ski>())) old_man.move_to({hero().x + 64, old_man.y});
}

void Boss_speeder::direct_arrival() {
    if (index == Chase::lurking && hero().x > meeting_x) overtake();
    // This is no else-branch, so the braking already begins in the step in which overtake() sets
    // the stage. From 9 to -2 at 0.1 a step takes 110 steps: the speeder shoots past the hero,
    // slows and drifts back.
    if (index == Chase::overtaking) {
        velocity.set_x(std::max(velocity.x() - 0.1, drifting_back));
        // The speed has to be tested too. The speeder starts at 3400, while the hero is beyond
        // 3712, so by place alone it would count as behind him from the first step.
        if (about(velocity.x(), drifting_back) && x < hero().x - 64) spot_hero();
    } else if (index == Chase::spotting && !talking()) {
        boast();
    } else if (index == Chase::arming) {
        approach(cannon_length, 1, 0.1);
    }
    // The ground rolls for as long as the leap timer runs, so cancelling that timer is all it
    // takes to stop both.
    if (running(ground_leaps)) roll_ground();
}

void Boss_speeder::overtake() {
    Talk(game(), 1, 60);
    Music(game(), Sound::music_danger, 0);
    start_film(0);
    for (bg_scenery& mountains : each<bg_scenery>()) mountains.drive = bg_scenery::Drive::by_themselves;
    for (level_snow& snow : each<level_snow>()) snow.racing = true;
    start(ground_leaps, frames_a_stretch);
    x = 3400;
    velocity.set_x(9);
    say(*this, {{"Beep beep! Make way for money!", *this, 70}}, Hold::lock);
    enter(Chase::overtaking);
}

void Boss_speeder::spot_hero() {
    velocity.set_x(0);
    boss_sprite = Sprite::s_speederboss_angry;
    say(*this,
        {{"That scarf... It's the gardener AGAIN!", *this, 80},
         {"Shall I wave, sir? I should warn you that I have no arms.", bolton(), 80},
         {"You shall do NOTHING, Bolton. This one is mine.", *this, 80}},
        Hold::lock);
    enter(Chase::spotting);
}

void Boss_speeder::boast() {
    boss_sprite = Sprite::s_speederboss_pleased;
    say(*this, {{"Behold my new laser cannon!", *this, 60, 10}, {"Goodbye, mouse. Ready, aim, FIRE!", *this, 60}},
        Hold::lock);
    enter(Chase::boasting, 140);
}

// These beats are counted in frames and don't wait for the talk to end, so a line that gets longer
// needs a longer beat as well.
void Boss_speeder::on_beat() {
    switch (index) {
        case Chase::boasting: boss_index = 1; return enter(Chase::nothing_happens, 60);
        case Chase::nothing_happens:
            say(*this,
                {{"...", *this, 40},
                 {"Bolton. Where is my cannon?", *this, 60, 20},
                 {"I am doing nothing, sir. As ordered.", bolton(), 60}},
                Hold::lock);
            // The counts of the three lines add up to 180 (40, 60 and 20, 60), and the beat falls
            // one frame later. The 101 below follows from 40 and 60 in the same way.
            return enter(Chase::explaining, 181);
        case Chase::explaining:
            boss_sprite = Sprite::s_speederboss_angry;
            boss_index = 0;
            say(*this, {{"BOLTON!", *this, 40}, {"Do SOMETHING! Pull the lever!", *this, 60}}, Hold::lock);
            return enter(Chase::ordering, 101);
        case Chase::ordering:
            say(*this, {{"Biting the lever, sir.", bolton(), 40}}, Hold::lock);
            play(Sound::sound_machine1);
            return enter(Chase::arming, 60);
        // Only arming gets here. Its 60 frames leave ample time for direct_arrival() to push the
        // cannon out, which takes ten steps of 0.1.
        default: return set_off();
    }
}

// The treadmill stops in the same step in which the hero and the speeder get a real speed. Both
// get 7, so they leave side by side.
void Boss_speeder::set_off() {
    for (bg_scenery& mountains : each<bg_scenery>()) mountains.drive = bg_scenery::Drive::left_alone;
    for (const int layer : {3, 4, 5, 6}) world().scenery.backgrounds[layer].speed = {};  // the mountains stop
    cancel(ground_leaps);
    velocity.set_x(7);
    hero().velocity.set_x(7);
    controller().viewlock = true;
    Fade_level(game(), 2, Room::Level_5f);
    enter(Chase::setting_off);
}

void Boss_speeder::roll_ground() {
    for (const int layer : treadmill_layers) world().scenery.tiles(layer).offset.x -= skating_speed;
}

void Boss_speeder::leap_ground() {
    // The rear stretch has to pass over the other one, hence two widths. Each stretch leaps on
    // every second call, 128 frames apart, and in that time it has rolled back just as far.
    world().scenery.tiles(treadmill_layers[next_stretch]).offset.x += 2 * View::width;
    next_stretch = 1 - next_stretch;
    start(ground_leaps, frames_a_stretch);
}

}  // namespace acornaut
