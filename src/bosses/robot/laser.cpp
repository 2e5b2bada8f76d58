// The eye laser: a beam from the pupil that sweeps the floor from one side to the other. A mirror in its way stops
// it at the mirror's face.
#include "bosses/robot/robot.h"
#include "bosses/robot/robot_weapons.h"
#include "sprites/bosses/robot/robot_weapons.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {

// Swings the beam by angle_var in on_step(), then places and measures it in on_end_step(),
// starting from the Robot's pupil. A rotation of 0 points straight down, 90 to the right and -90
// to the left. The mirror's `active` is shared with pick_mirror: it is set here while the beam
// strikes the mirror, and pick_mirror then casts its reflection from end().
constexpr double longest = 240, sweep_end = 80, sprite_length = 60;

constexpr ParticleLook steam{.sprite = Sprite::s_puff,
                             .colour = Hues(colour::white, colour::light_grey),
                             .size = 0.1,
                             .life = {20, 40},
                             .alpha = {0.5, 0},
                             .direction = {80, 110},
                             .speed = {0.5, 1}};

}  // namespace

void Robot_laser::on_create() {
    alpha = 0.5;
    frame_speed = 1;
    const Robot* robot = first<Robot>();
    if (robot && robot->dir == Robot::Dir::right) side = Side::right;
    rotation = side == Side::right ? 90 : -90;
    // At half its lives or fewer the Robot sweeps twice as fast: the 170 degrees take 95 steps
    // instead of 189.
    angle_var = robot && robot->life > 2 ? 0.9 : 1.8;
    audio().loop(Sound::sound_laser);
}

void Robot_laser::on_step() {
    if (side == Side::left) {
        rotation += angle_var;
        if (at_least(rotation, sweep_end)) destroy();
    } else {
        rotation -= angle_var;
        if (at_most(rotation, -sweep_end)) destroy();
    }
}

void Robot_laser::on_end_step() {
    const Robot* robot = first<Robot>();
    if (!robot) return destroy();
    move_to(robot->beside(robot->pupil_x, 3));

    // A level beam would not meet the floor, and its cosine of zero can't be divided by.
    if (about(std::abs(rotation), 90)) {
        length = longest;
    } else {
        const double slant = cos_degrees(rotation);
        // With the eye 120 above the floor, the beam is 120 long straight down and 240 at 60
        // degrees.
        length = (Robot::floor_y - y) / slant;
        // Cleared before the test, as the beam may have swept past a mirror that it struck in the
        // last step.
        for (pick_mirror& mirror : each<pick_mirror>()) mirror.active = 0;
        const Point floor_point = position() + polar(rotation - 90, length);
        if (pick_mirror* mirror = on_line<pick_mirror>(position(), floor_point)) {
            mirror->active = 1;
            length = (mirror->y - 5 - y) / slant;
        }
        length = std::min(length, longest);
    }
    scale_y = length / sprite_length;
    emit(Layer::front, steam, end(), 2);
}

Point Robot_laser::end() const { return position() + polar(rotation - 90, length); }

void Robot_laser::on_destroy() {
    // A hit on the Robot can end the beam in mid-sweep, so the mirrors and the looping sound are
    // reset here for either ending.
    for (pick_mirror& mirror : each<pick_mirror>()) mirror.active = 0;
    audio().stop(Sound::sound_laser);
}

void Robot_laser::on_draw(const Painter& painter) const { draw_self(painter); }

void Robot_laser::burn(Hero& player) { player.hurt(); }

namespace {
const auto definition = define<Robot_laser, Actor>("Robot_laser")
                            .sprite(Sprite::s_robot_laser)
                            .depth(-16)
                            .touches<Hero>(&Robot_laser::burn);
}

}  // namespace acornaut
