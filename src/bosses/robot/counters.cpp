// Cassy's gadgets against the Robot: a bomb to throw at it, and a mirror to throw its own laser back into its eye.
// Also the spikes in its arena's floor.
#include "bosses/robot/robot.h"
#include "bosses/robot/robot_weapons.h"
#include "core/effects/effects.h"
#include "sprites/bosses/robot/robot_weapons.h"

namespace acornaut {

void pick_mirror::on_create() {
    pickup::on_create();
    active = 0;
    laser_x = x;
}

void pick_mirror::on_step() {
    pickup::on_step();
    img_index = wrap(img_index + 1, 3);
    const Robot_laser* beam = first<Robot_laser>();
    if (active != 1 || !beam) return;
    rotation_of_beam = 90 - beam->rotation;
    laser_x = beam->end().x;

    Robot* robot = first<Robot>();
    if (triggered || !robot || robot->action == Robot::Action::hit) return;
    if (!on_line<Robot>(face(), face() + polar(rotation_of_beam, beam_length))) return;
    triggered = true;
    play(Sound::sound_zap);
    start(strikes, 5);
    Explode_nohit(game(), robot->beside(-15, -10));
    Explode_nohit(game(), robot->beside(10, 10));
}

void pick_mirror::on_timer(TimerId timer) {
    if (timer != strikes) return pickup::on_timer(timer);
    if (const Robot* robot = first<Robot>()) Explode_nohit(game(), robot->beside(0, -20));
    Robot::strike(*this, 1, true);
    Explode_small(game(), position());
    if (picked) hero().empty_hands();
    destroy();
}

void pick_mirror::on_draw(const Painter& painter) const {
    draw_self(painter);
    if (active != 1 || !exists<Robot_laser>()) return;
    painter.sprite(Sprite::s_robot_laser, img_index, {laser_x, y - 5},
                   {.alpha = 0.5, .scale = {1, beam_length / 60}, .rotation = rotation_of_beam + 90});
}

void Robot_pick::blow_up(Robot& robot) {
    Explode_nohit(game(), position());
    if (picked) hero().empty_hands();
    destroy();
    robot.take_hit(100);
}

bool Spikes::raised() const { return below(y, home.y); }

void Spikes::prick(Hero& player) {
    if (raised()) player.hurt();
}

namespace {
const auto mirror_definition = define<pick_mirror, pickup>("pick_mirror").sprite(Sprite::pick_mirror);
const auto bomb_definition =
    define<Robot_pick, pickup>("Robot_pick").sprite(Sprite::Robot_pick).touches<Robot>(&Robot_pick::blow_up);
// Below the floor's tiles, so that they rise out of it.
const auto spikes_definition =
    define<Spikes, Actor>("Spikes").sprite(Sprite::Spikes).depth(1000001).touches<Hero>(&Spikes::prick);
}  // namespace

}  // namespace acornaut
