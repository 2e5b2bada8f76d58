// The Robot's body: how it hangs, hovers, rolls along its rail and looks about, what a counter does to it, how it
// falls, and how it is drawn. The intro and the attacks have files of their own.
#include "bosses/robot/robot.h"

#include "bosses/robot/robot_weapons.h"
#include "core/effects/effects.h"
#include "core/effects/remains.h"
#include "core/presentation.h"
#include "sprites/bosses/robot/robot.h"
#include "sprites/world/hook.h"

namespace acornaut {

// Runs the Robot's body from state that the intro and the attacks set: `action` and `index2` pose
// the arms, `walk` moves the body and `dir` turns the eye. on_step() reads these in a fixed order,
// and on_timer() hands each timer to the part that owns it. A counter enters through take_hit(),
// which breaks off the running attack and starts attack_ends; when that fires, the Robot recovers
// or, with no life left, dies. die() lets it drop, and on_step() breaks it up when it meets a
// block.
class Cassy;

namespace {

// The outer pair bounds the rail while it follows the hero; the swing pair below bounds Walk::left
// and Walk::right.
constexpr double leftmost = 800, rightmost = 1040, middle = 920;
constexpr double swing_left = 860, swing_right = 980;
constexpr double eye_reach = 28;
// An arm's scale runs from 0 to 1, so a part takes 20 steps to fold or unfold.
constexpr double fold_rate = 0.05;
constexpr Colour alarm_red = colour::red;

}  // namespace

void Robot::on_create() {
    life = 4;
    take_save_id();
}

void Robot::stay_beaten() {
    // Parked turns off on_step(), on_draw() and shock(), so the Robot stays in the room unseen and
    // harmless to touch.
    index = Intro::parked;
    world().scenery.colour = colour::black;
}

Object* Robot::cassy() const { return first(type_of<Cassy>()); }

// Rotation 0 hangs straight down, hence the -90. With both parts unfolded and hanging, the tip is
// 26 + 62 + 40 = 128 below the centre.
Point Robot::forearm_tip() const {
    const Point elbow = beside(0, 26) + polar(arm1_rot - 90, 62 * arm1_scale);
    return elbow + polar(arm2_rot - 90, 40 * arm2_scale);
}

void Robot::on_step() {
    if (index == Intro::parked) return;
    play_intro();
    if (index >= Intro::screen_rises) pulse_alarm();
    if (index >= Intro::waking) hover();
    // The fall speeds up from 0, so the tilt does too.
    if (action == Action::die) rotation += velocity.y();
    move_body();
    move_eye();
    fold_arms();
    move_spikes();
    if (action == Action::laser) watch_laser();
    if (action == Action::gun) aim_gun();
    if (action == Action::balls) squash_before_drop();
    turn_arms();
    // Last, because it destroys the Robot.
    if (action == Action::die && meets<block>()) fall_apart();
}

void Robot::on_timer(TimerId timer) {
    switch (timer) {
        case intro_step: return intro_timer();
        case saw_step: return saw_timer();
        case gun_step: return gun_timer();
        case balls_step: return balls_timer();
        case laser_step: return laser_timer();
        case attack_ends:
            // Tested before the action, which is still `hit` after the last blow and would lead to
            // recover().
            if (life <= 0) return die();
            return action == Action::hit ? recover() : end_attack();
        case tool_away: return put_tool_away();
        case delivery_step: return delivery_timer();
        default: return;
    }
}

void Robot::hover() {
    // A full bob takes 24 steps, or 12 while it reels. The sine sums to zero over a cycle, so the
    // hover doesn't drift up or down.
    bob = wrap(bob + (action == Action::hit ? 30 : 15), 360);
    if (action != Action::die) velocity.set_y(sin_degrees(bob));
}

void Robot::move_body() {
    constexpr double pace = 2, stroll = 1.5;
    switch (walk) {
        case Walk::follow:
            // The gap of 4 is wider than a step of 2, which keeps it from jittering above a hero
            // who stands still.
            if (std::abs(hero().x - x) > 4) x = std::clamp(x + pace * toward_hero(), leftmost, rightmost);
            return;
        case Walk::middle:
            // Whole steps, so it may come to rest up to a pixel either side of the middle.
            if (x < middle - 1) x += pace;
            if (x > middle + 1) x -= pace;
            return;
        case Walk::left:
            if (x > swing_left) x -= stroll;
            return;
        case Walk::right:
            if (x < swing_right) x += stroll;
            return;
        case Walk::none: return;
    }
}

void Robot::move_eye() {
    int way = 0;
    switch (dir) {
        case Dir::at_hero: {
            // Measured from the pupil, not the body, so the eye can settle on the hero while the
            // body is elsewhere.
            const double pupil = x + pupil_x;
            if (pupil < hero().x - 3 && eye_x < eye_reach) way = 1;
            if (pupil > hero().x + 3 && eye_x > -eye_reach) way = -1;
            break;
        }
        case Dir::middle:
            if (std::abs(eye_x) > 2) way = -sign(eye_x);
            break;
        case Dir::left:
            if (eye_x > -eye_reach) way = -1;
            break;
        case Dir::right:
            if (eye_x < eye_reach) way = 1;
            break;
    }
    if (way != 0) {
        // Eye and pupil move in the ratio 3 to 4, whatever move_speed is, so the pupil leads: with
        // the eye about 28 out, it is about 37 out.
        eye_x += way * 3 * move_speed;
        pupil_x += way * 4 * move_speed;
        eye_img += way * 0.5;
        if (eye_img > 3) eye_img = 0;
        if (eye_img < 0) eye_img = 3;
    }
    if (action == Action::hit) {
        // Flickers between frames 0 and 1 of the hit pupil. Rounded down first, since a hit may
        // come while the lid is between frames.
        pupil_img = wrap(floor_to_int(pupil_img) + 1, 2);
    } else {
        approach(pupil_img, pupil_open ? 3 : 0, 0.2);
    }
}

/// While it reels, or puts a tool away, the upper arm folds in first and then the forearm.
void Robot::fold_arms() {
    // Must come before the unfolding below and return: putting_away is 99, which would also pass
    // the tests for index2 >= 1 and 2.
    if (action == Action::hit || index2 == putting_away) {
        if (above(arm1_scale, 0)) {
            approach(arm1_scale, 0, fold_rate);
        } else {
            approach(arm2_scale, 0, fold_rate);
        }
        return;
    }
    const bool saw_out = action == Action::saw && index2 >= 1, gun_out = action == Action::gun && index2 >= 1;
    // The gun hangs from the upper arm alone; the saw needs the forearm too, one step later.
    if (saw_out || gun_out) approach(arm1_scale, 1, fold_rate);
    if (action == Action::saw && index2 >= 2) approach(arm2_scale, 1, fold_rate);
}

void Robot::turn_arms() {
    arm1_rot += arm1_speed;
    arm2_rot += arm2_speed;
}

void Robot::move_spikes() const {
    // Smaller y is higher. Spikes move by 1 a step between home and the floor's level, and prick
    // as soon as they have left home.
    for (Spikes& spike : each<Spikes>()) {
        if (spikes && spike.y > floor_y) spike.move_to({spike.x, std::max(floor_y, spike.y - 1)});
        if (!spikes && spike.y < spike.home.y) spike.move_to({spike.x, std::min(spike.home.y, spike.y + 1)});
    }
}

void Robot::pulse_alarm() {
    constexpr double dimmest = 0.2, brightest = 0.4, rate = 0.018;
    // Swings the veil's strength between about 0.2 and 0.4, in roughly a dozen steps each way.
    alarm += lights_falling ? -rate : rate;
    if (alarm >= brightest) lights_falling = true;
    if (alarm <= dimmest) lights_falling = false;
}

// Being hit

void Robot::strike(const Actor& counter, int pause, bool from_mirror) {
    for (Robot& robot : counter.each<Robot>()) robot.take_hit(pause, from_mirror);
}

void Robot::take_hit(int pause, bool from_mirror) {
    if (life <= 0) return;  // Already beaten: a stray ball must not put off its fall.
    action = Action::hit;
    dir = Dir::middle;
    walk = Walk::middle;
    --life;
    move_speed = 0.5;
    set_scale(1);
    Electrify(*this, true, 140);
    arm1_speed = arm2_speed = 0;
    // A step left over from the broken attack would otherwise go on working its tool while the
    // Robot reels. attack_ends is not listed, as it is started anew below.
    for (const TimerId timer : {intro_step, saw_step, gun_step, balls_step, laser_step, tool_away, delivery_step}) {
        cancel(timer);
    }
    start(attack_ends, pause);
    destroy_all<Robot_laser>();
    for (Robot_razor& saw : each<Robot_razor>()) saw.retract();
    if (from_mirror) {
        spikes = false;
        fade_music(game(), 0, 2000);
    }
    // A delivery that is cut short would leave Cassy where no further one could start.
    if (Object* thief = cassy(); thief && cassy_post > 0 && (thief->velocity.x() != 0 || thief->x >= 760)) {
        thief->move_to({cassy_post, thief->y});
        thief->velocity.set_x(0);
    }
}

void Robot::shock(Hero& player) {
    if (player.attack == attack_launched || action == Action::die || index == Intro::parked) return;
    // Where hurt() returns false, the hit state and its end are set by hand.
    if (!player.hurt()) {
        player.hit = true;
        player.start(Hero::blink_ends, 30);
    }
    Electrify(player, false, 60);  // Over him, from his feet up.
    // Throws him up and away from the Robot's middle.
    player.launch(player.x < x ? -3 : 3, -4);
}

// Its end

void Robot::die() {
    gravity = 0.1;
    // Drops the speed left from the last bob, so the fall starts from rest; hover() leaves the
    // velocity alone from now on.
    velocity.set_y(0);
    action = Action::die;
    hero().take_over();
    hero().velocity.set_x(0);
}

void Robot::fall_apart() {
    Explode_nohit(game(), beside(0, 20));
    // The remains take their places from this body, so they are made before it is destroyed.
    leave_victim(beside(eye_x, 0), {.sprite = Sprite::s_robot_dead, .frame_speed = 0.6});
    auto& shell = create<enemydie_bounce>(beside(0, 22));
    shell.sprite = Sprite::s_robot_body;
    shell.depth = 10;
    shell.offset = 27;
    shell.velocity.set(2, -4);
    destroy();
}

// Drawing

void Robot::on_draw(const Painter& painter) const {
    if (index == Intro::parked) return;
    if (index < Intro::screen_rises) draw_screen(painter);
    if (action != Action::die) {
        // Stretches the claw arm as the body hangs lower: 1 at y 92, 2 at y 152.
        const double reach = (y - 32) / 60;
        painter.sprite(Sprite::s_clawarm, 0, beside(0, -10), {.tint = colour::black, .scale = {1, reach}});
    }
    draw_arms(painter);
    painter.sprite(Sprite::s_robot_body, 0, position(), style());
    painter.sprite(Sprite::s_robot_eye, eye_img, beside(eye_x, 0), {.rotation = rotation});
    const SpriteId pupil = action == Action::hit ? Sprite::s_robot_pupil_hit : Sprite::s_robot_pupil;
    painter.sprite(pupil, pupil_img, beside(pupil_x, 3), {.rotation = rotation});
    // Painted over the Robot, but before the life display, which the red thus doesn't cover.
    if (index >= Intro::alarm) painter.veil(alarm_red, alarm);
    if (index >= Intro::eye_open) draw_life(painter, life);
}

void Robot::draw_screen(const Painter& painter) const {
    if (!screen_shown) return;
    painter.sprite(Sprite::s_rope, 0, beside(0, -24 + tv_offset));
    painter.sprite(Sprite::s_lafez_screen, tv_img, beside(0, 12 + tv_offset));
}

void Robot::draw_arms(const Painter& painter) const {
    if (action == Action::die) return;
    const Point shoulder = beside(0, arm1_y);
    // A folded upper arm has scale 0, which brings the elbow, and whatever hangs from it, up to
    // the shoulder.
    const Point elbow = shoulder + polar(arm1_rot - 90, 62 * arm1_scale);
    painter.sprite(Sprite::s_robot_arm2, 0, elbow, {.scale = {-1, arm2_scale}, .rotation = arm2_rot});
    painter.sprite(Sprite::s_robot_arm, 0, shoulder, {.scale = {1, arm1_scale}, .rotation = arm1_rot});
    if (action == Action::gun) {
        // Width and height add up to 2, so the gun squashes and stretches: 0.5 wide is 1.5 high,
        // and 1 is its natural shape.
        painter.sprite(Sprite::s_robot_gun, 0, elbow, {.scale = {gun_scale, 2 - gun_scale}, .rotation = gun_rot});
    }
}

namespace {
const auto definition =
    define<Robot, boss>("Robot").sprite(Sprite::s_robot_body).depth(-15).touches<Hero>(&Robot::shock);
}  // namespace

}  // namespace acornaut
