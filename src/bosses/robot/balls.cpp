// The Robot's steel balls. They bounce for ever, as high as they came down, until they leave the view. A carried
// magnet pulls one to itself, and a ball stuck to a magnet is the only one that the Robot need fear.
#include "bosses/robot/robot.h"
#include "bosses/robot/robot_weapons.h"
#include "core/effects/effects.h"
#include "sprites/bosses/robot/robot_weapons.h"
#include "world/carried/magnet.h"

namespace acornaut {
namespace {

// Takes a ball through the values of `active`: loose, then pulled towards a picked magnet, then
// stuck to it and able to hurt the Robot. While it is loose, a landing stores the speed in bouncev
// and on_end_step() throws the ball up with it, so the floor and a carried mirror share one
// bounce. A magnet takes one ball: the catch marks the loose ones free_unattracted, and a ball
// created later starts that way if it finds `balled` set.
constexpr double reach = 40, fall = 0.5, pull = 1;

}  // namespace

void Robot_ball::on_create() {
    const int speed = random().between(3, 5);
    angle = 3 * speed;
    // Straight down is 270 degrees, so the ball sets off 10 to 30 degrees to one side of it.
    const double direction = random().one_in(2) ? random().real(240, 260) : random().real(280, 300);
    velocity.aim(direction, speed);
    // Keeps a steep throw from bouncing almost on the spot: speed 3 at 260 degrees gives about
    // -0.5 sideways, which becomes -1.
    if (std::abs(velocity.x()) < 1) velocity.set_x(sign(velocity.x()) >= 0 ? 1 : -1);
    gravity = fall;
    pos = Pos::air;
    const pick_magnet* magnet = first<pick_magnet>();
    active = magnet && magnet->balled ? free_unattracted : free;
}

void Robot_ball::on_step() {
    if (active < pulled) roll_and_bounce();
    if (active == free) catch_if_near();
    // A ball caught just above starts its flight in this same step.
    if (active == pulled) fly_to_magnet();
    if (active == stuck) tint = floor_to_int(world().frame()) % 2 ? colour::red : colour::white;
}

void Robot_ball::roll_and_bounce() {
    rot += velocity.x() > 0 ? -angle : angle;
    // Looks ahead by this step's fall, so a fast ball is set down on the floor before it sinks in.
    const double below = y + 9 + velocity.y();
    const bool floor =
        on_line<block>({static_cast<double>(box().left), below}, {static_cast<double>(box().right), below});
    if (!floor) {
        pos = Pos::air;
    } else if (!grounded() && velocity.y() > 0) {
        snap();
        move_to_contact<block>(heading::down, velocity.y() + 1);
        pos = Pos::ground;
    }
    if (grounded()) {
        // The larger value is kept, so a velocity that is already zero can't wipe out a stored
        // landing speed.
        bouncev = std::max(bouncev, velocity.y());
        velocity.set_y(0);
        gravity = 0;
    } else {
        gravity = fall;
    }
}

void Robot_ball::on_end_step() {
    if (active >= pulled || !grounded()) return;
    velocity.set_y(-bouncev);
    bouncev = 0;
    pos = Pos::air;
}

void Robot_ball::catch_if_near() {
    pick_magnet* magnet = first<pick_magnet>();
    if (!magnet || !magnet->picked || gap_to(*magnet) > reach) return;
    // The loop includes this ball, so its own state must be set to pulled afterwards.
    for (Robot_ball& ball : each<Robot_ball>()) ball.active = free_unattracted;
    magnet->balled = true;
    active = pulled;
    velocity.set_speed(1);
    gravity = pull;
    Electrify(*this, true, endless);
}

void Robot_ball::fly_to_magnet() {
    pick_magnet* magnet = first<pick_magnet>();
    if (!magnet) return;
    // Aimed afresh in each step, because the hero may be carrying the magnet about.
    gravity_direction = direction_between(position(), magnet->beside(0, -15));
    const Point hold = magnet->beside(0, -10);
    if (meets(*magnet) && std::abs(x - hold.x) <= 10 && std::abs(y - hold.y) <= 10) {
        active = stuck;
        halt();
        magnet->ball = Ref<Object>(*this);
        play(Sound::sound_trap);
    }
}

void Robot_ball::land_on_mirror(Carried& mirror) {
    if (!mirror.picked || velocity.y() <= 0 || active >= pulled) return;
    y = mirror.y - 10;
    bouncev = velocity.y();
    velocity.set_y(0);
    pos = Pos::ground;
}

void Robot_ball::meet_robot(Robot& robot) {
    // Loose and pulled balls pass the Robot without effect.
    if (active != stuck) return;
    Explode_nohit(game(), position());
    destroy();
    robot.take_hit(100);
    destroy_all<pick_magnet>();
}

void Robot_ball::hit_hero(Hero& player) {
    if (touching<pick_mirror>() || active >= pulled) return;
    player.hurt();
}

void Robot_ball::on_outside_view() {
    // A pulled or stuck ball outlives leaving the view, since the magnet may be carried there.
    if (active < pulled) destroy();
}

void Robot_ball::on_draw(const Painter& painter) const {
    painter.sprite(sprite, 0, position(), {.tint = tint, .rotation = rot});
}

namespace {
const auto definition = define<Robot_ball, Body>("Robot_ball")
                            .sprite(Sprite::Robot_ball)
                            .depth(-14)
                            .touches<Hero>(&Robot_ball::hit_hero)
                            .touches<Robot>(&Robot_ball::meet_robot)
                            .touches<pick_mirror>(&Robot_ball::land_on_mirror);
}

}  // namespace acornaut
