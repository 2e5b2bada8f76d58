// The machine puts itself together piece by piece around Bolton's head, then strides after the hero on four legs whose
// shins always find the floor. Crates in its way trip it up, and only a falling weight brings it down.
#include "bosses/chase/bolton_machine.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/bosses/bolton_machine.h"
#include "sprites/core/hero.h"
#include "world/traps/cargo.h"

namespace acornaut {

class fallplatform_act;

namespace {

constexpr double thigh = 55, shin = 75, forearm = 27, hip_drop = 19;
constexpr double top_speed = 4, catch_reach = 16;
constexpr Colour soot = Colour::hex(0x404040);

/// From a joint, so far along a limb that hangs straight down at angle 0.
Point along(Point joint, double angle, double length) { return joint + polar(angle - 90, length); }

/// Grows both toward 1. True once they are there.
bool grow(double& across, double& down, double step) {
    // Both scales move in each call, but only `down` gives the answer. That holds because the
    // pairs start equal at 0 and grow by the same step.
    approach(across, 1, step);
    return approach(down, 1, step);
}

}  // namespace

void Bolton_boss::on_create() {
    frame_speed = 0.2;
    start(hovers, 29);
    start(arms_turn, 30);
    start(legs_turn, 20);
    start(ring_turns, 2);
}

// Most of these timers start themselves again and so run as independent rhythms beside each other;
// `hovers` and `sets_off` act once per start.
void Bolton_boss::on_timer(TimerId timer) {
    switch (timer) {
        case hovers:
            hovering = true;
            velocity.set(0, -0.5);
            gravity = 0;
            start(bobs, 25);
            return;
        case bobs:
            velocity.scale(1, -1);
            // Each bob reverses the vertical speed. Standing, 20 frames at 0.5 cover 10 pixels;
            // walking, 10 frames at 1 cover the same 10 in half the time.
            start(bobs, action == Action::walk ? 10 : 20);
            return;
        case ring_turns:
            // The index runs from 0 to 5 and back: at 5 the next would be 6, so the direction
            // turns first and 4 follows.
            if (ringindex + ring_way > 5 || ringindex + ring_way < 0) ring_way = -ring_way;
            ringindex += ring_way;
            start(ring_turns, 2);
            return;
        case arms_turn:
            arotindex = -arotindex;
            start(arms_turn, 30);
            return;
        case legs_turn:
            lrotindex = -lrotindex;
            start(legs_turn, 20);
            return;
        case strides:
            // The legs turn by 2 degrees a step, so 15 frames make a sweep of 30 degrees before
            // each leg swings back.
            for (int& way : stride) way = -way;
            start(strides, 15);
            return;
        case sets_off:
            action = Action::walk;
            velocity.set(1, 1);
            start(bobs, 10);
            // Gravity pointing right serves as the engine: 0.1 a step takes the speed from 1 to
            // the limit of 4 in about 30 steps.
            gravity = 0.1;
            gravity_direction = heading::right;
            legs[0].hip = 120, legs[1].hip = 100, legs[2].hip = -90, legs[3].hip = -120;
            start(strides, 1);
            return;
        default: return;  // Stumbling only keeps it from tripping twice.
    }
}

// Gravity must be cleared along with the speed, or the sideways pull of the walk would set the
// machine moving again. The hips get fixed angles, so no leftover of the last stride remains.
void Bolton_boss::stand_still() {
    action = Action::stand;
    velocity.set(0, -0.5);
    gravity = 0;
    start(bobs, 20);
    start(strides, 1);
    legs[0].hip = 80, legs[1].hip = 90, legs[2].hip = -80, legs[3].hip = -90;
}

void Bolton_boss::on_step() {
    if (action == Action::walk) {
        velocity.set_x(std::min(velocity.x(), top_speed));
        // The cargo test comes first and so runs even during a stumble. The timer only prevents
        // the speed from being knocked back to 1 again within 25 frames.
        if (kick_passed_cargo(*this) && !running(stumbles)) {
            velocity.set_x(1);
            start(stumbles, 25);
        }
    }
    // There is no test of height: a hero at any height dies once he is less than 16 to the right
    // of the machine's x, or anywhere left of it.
    if (hero().x < x + catch_reach && global().health > 0) hero().kill();
    assemble();
    if (hovering) swing();
    bend_knees();
}

void Bolton_boss::assemble() {
    switch (index) {
        case Stage::body:
            if (grow(bxscale, byscale, 0.1)) clunk(Sound::sound_clunk1), index = Stage::thighs;
            break;
        case Stage::thighs:
            if (grow(l1xscale, l1yscale, 0.1)) index = Stage::shins;
            break;
        case Stage::shins:
            if (grow(l2xscale, l2yscale, 0.1)) clunk(Sound::sound_clunk2), index = Stage::upper_arms;
            break;
        case Stage::upper_arms:
            if (grow(a1xscale, a1yscale, 0.05)) clunk(Sound::sound_clunk2), index = Stage::forearms;
            break;
        case Stage::forearms:
            if (grow(a2xscale, a2yscale, 0.05)) index = Stage::hands;
            break;
        case Stage::hands:
            if (grow(hxscale, hyscale, 0.05)) clunk(Sound::sound_clunk1), index = Stage::ring;
            break;
        case Stage::ring:
            if (approach(b2yscale, 1, 0.05)) index = Stage::done;
            break;
        case Stage::done: break;
    }
    switch (cannon_stage) {
        case CannonStage::body:
            if (approach(b3yscale, 1, 0.05)) clunk(Sound::sound_clunk2), cannon_stage = CannonStage::barrel;
            break;
        case CannonStage::barrel:
            if (approach(cyscale, 1, 0.05)) cannon_stage = CannonStage::done;
            break;
        default: break;
    }
}

void Bolton_boss::clunk(SoundId sound) const { play(sound, looks().pick({0.9, 1., 1.1})); }

// The two arms turn in opposite directions, and each joint further out turns faster: 1, 2 and 6
// degrees a step. Standing, the front and back legs sway against each other; walking, each leg
// follows its own `stride`.
void Bolton_boss::swing() {
    a1rot -= arotindex, a2rot += arotindex;
    a1brot -= 2 * arotindex, a2brot += 2 * arotindex;
    h1rot -= 6 * arotindex, h2rot += 6 * arotindex;
    for (int leg = 0; leg < 4; ++leg) {
        if (action == Action::walk) {
            legs[leg].hip += 2 * stride[leg];
        } else {
            legs[leg].hip += legs[leg].front ? lrotindex : -lrotindex;
        }
    }
}

/// Each shin reaches from its knee to the floor, if it can; a knee too high or too low keeps its last bend.
void Bolton_boss::bend_knees() {
    for (Leg& leg : legs) {
        // The drop is the height left between knee and floor, taken from the same joint that
        // draw_leg uses, so the drawn foot meets the floor.
        const double drop = floor_y - along(beside(leg.x, hip_drop), leg.hip, thigh).y;
        // Keeps the ratio strictly between -1 and 1, where acos is defined.
        if (drop <= -shin || drop >= shin) continue;
        // A shin turned by `bend` reaches down 75 * cos(bend). A drop of 37.5 gives a ratio of 0.5
        // and a bend of 60 degrees; a front leg takes -60 and so bends the other way.
        const double bend = std::acos(drop / shin) * 180 / std::numbers::pi;
        leg.knee = leg.front ? -bend : bend;
    }
}

void Bolton_boss::crush(Actor& weight) {
    // The `bobs` timer doubles as the sign of hovering: it first starts when the leap is over.
    // Cancelling it below makes a second weight return here, and keeps a late bob from turning the
    // fall upward.
    if (!running(bobs)) return;
    world().frames_per_second = World::full_speed;
    y += 10;
    weight.velocity.set_y(0);
    cancel(bobs);
    velocity.set_y(0);
    gravity = 0.2;
    gravity_direction = heading::down;
    wrecked = true;

    Firework(game(), position(), colour::white, colour::white);
    Electrify(*this, false, endless);
    Explode(game(), position());
    // The limbs are drawn with this `tint` as well, so one assignment blackens the whole machine.
    tint = weight.tint = soot;

    Hero& hero = this->hero();
    hero.freeze();
    hero.gravity = 0.2;
    hero.sprite = Sprite::Efall;
    // The class is only declared here, so the lookup yields an `Object`; the cast needs the type
    // to be an `Actor`.
    if (Object* floor = nearest(type_of<fallplatform_act>(), position())) static_cast<Actor*>(floor)->active = 1;
}

void Bolton_boss::draw_leg(const Painter& painter, const Leg& leg) const {
    const Point hip = beside(leg.x, hip_drop);
    painter.sprite(Sprite::s_boltonleg1, frame, hip,
                   {.tint = tint, .scale = {l1xscale, l1yscale}, .rotation = leg.hip});
    painter.sprite(Sprite::s_boltonleg2, frame, along(hip, leg.hip, thigh),
                   {.tint = tint, .scale = {l2xscale, l2yscale}, .rotation = leg.knee});
}

void Bolton_boss::draw_arm(const Painter& painter, Point shoulder, double upper, double lower, double hand,
                           SpriteId hand_sprite) const {
    // The angles are absolute, not relative to the joint before: turning the upper arm moves elbow
    // and wrist along, but leaves the forearm and hand at their own angles.
    const Point elbow = along(shoulder, upper, forearm), wrist = along(elbow, lower, forearm);
    painter.sprite(Sprite::s_boltonarm, 0, shoulder, {.tint = tint, .scale = {a1xscale, a1yscale}, .rotation = upper});
    painter.sprite(Sprite::s_boltonarm, 0, elbow, {.tint = tint, .scale = {a2xscale, a2yscale}, .rotation = lower});
    painter.sprite(hand_sprite, 0, wrist, {.tint = tint, .scale = {hxscale, hyscale}, .rotation = hand});
}

// The order of drawing gives the depth: two legs and one arm lie behind the body, the other two
// legs and arm in front of it, and the head covers them all.
void Bolton_boss::on_draw(const Painter& painter) const {
    draw_leg(painter, legs[0]);
    draw_leg(painter, legs[1]);
    draw_arm(painter, beside(-7, 12), a2rot, a2brot, h2rot, Sprite::s_boltonhandl);
    // The offset grows with the scale, so the body slides out from under the head, from 0 to 23
    // pixels, as it widens.
    painter.sprite(Sprite::s_boltonbody, frame, beside(-23 * bxscale, 10), {.tint = tint, .scale = {bxscale, byscale}});
    painter.sprite(Sprite::s_boltonbody2, ringindex, beside(-23, 28), {.tint = tint, .scale = {1, b2yscale}});
    painter.sprite(Sprite::s_boltonbody3, 0, beside(-23, 40), {.tint = tint, .scale = {1, b3yscale}});
    painter.sprite(Sprite::s_boltoncannon, 0, beside(-23, 46), {.tint = tint, .scale = {1, cyscale}});
    draw_leg(painter, legs[2]);
    draw_leg(painter, legs[3]);
    draw_arm(painter, beside(-15, 17), a1rot, a1brot, h1rot, Sprite::s_boltonhandr);
    painter.sprite(sprite, frame, position(), style());
}

namespace {
const auto definition = define<Bolton_boss, Actor>("Bolton_boss").sprite(Sprite::Bolton_boss).depth(8);
}

}  // namespace acornaut
