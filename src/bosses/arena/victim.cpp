/*
 * Plays the scene after a boss's defeat as two small state machines that prompt each other. The
 * body falls, lies for a pause and creates the team outside the view; the team walks up to it,
 * plays its lift and tells the body to hop. Once the body drops to stretcher height it is carried,
 * and after another pause it sends the team off. From then on its place is derived from the team's
 * in each step, until the team leaves the view and destroys both.
 */
#include "bosses/arena/victim.h"

#include "core/hero/hero.h"
#include "sprites/bosses/arena.h"

namespace acornaut {

class mode_time;
class stage_clear;
class stage_clear2;

namespace {

constexpr TimerId pause_ends = 0;
constexpr int pause = 40;
constexpr double walking_speed = 2, walking_animation = 0.3;

}  // namespace

void Victim::on_create() { destroy_all<mode_time>(); }

void Victim::on_step() {
    if (index != Stage::carried) fall();
    // The pause starts again for as long as the body lies. If the hero is dead when it ends,
    // on_timer calls nobody, the stage stays `lying`, and the question is put again 40 frames
    // later.
    if (index == Stage::lying && grounded() && !running(pause_ends)) start(pause_ends, pause);

    const Eteam* team = first<Eteam>();
    if (!team) return;
    // With no height given the body keeps its own y: for a team at 200 and a body at 182 this is
    // 200 - (200 - 182) = 182. With a height of 16 it is 184.
    const double stretcher = team->y - team->stretcher_height().value_or(team->y - y);
    // The hop starts upward at -4, so the body may be caught only on its way down; otherwise it
    // could stick to the stretcher while still rising.
    if (index == Stage::hopping && velocity.y() > 0 && at_least(y, stretcher)) {
        index = Stage::carried;
        halt();
        depth = 30;
        start(pause_ends, pause);
    }
    if (index == Stage::carried) move_to({team->x + team->velocity.x(), stretcher});
}

/// It is too heavy for one-way floors.
void Victim::fall() {
    // The probe lies one pixel under where the feet will be after this step: at y 100, falling at
    // 3, it is a line at 104.
    const double below_feet = y + 1 + velocity.y();
    if (!on_line<block>({box().left, below_feet}, {box().right, below_feet})) {
        pos = Pos::air;
    } else if (landed(find_ground())) {
        play(Sound::sound_bump4);
    }
    apply_weight();
}

void Victim::on_timer(TimerId) {
    if (index == Stage::lying && !hero().dead()) {
        call_for_help();
    } else if (index == Stage::carried) {
        for (Eteam& team : each<Eteam>()) team.walk_off();
        scale_x = -scale_x;
    }
}

void Victim::call_for_help() {
    create<Eteam>({view().x - 60, y});
    create(global().mode == Mode::normal ? type_of<stage_clear>() : type_of<stage_clear2>(), position());
    index = Stage::waiting;
}

void Victim::hop_onto_stretcher() {
    index = Stage::hopping;
    pos = Pos::air;
    velocity.set_y(-4);
}

void Eteam::on_create() {
    velocity.set_x(walking_speed);
    frame_speed = walking_animation;
}

void Eteam::on_step() {
    const Victim* patient = first<Victim>();
    if (index == Stage::arriving && patient && at_least(x, patient->x)) {
        index = Stage::lifting;
        velocity.stop();
        animate_from_start(Sprite::s_eteamlift, 0);
        start(pause_ends, pause);
    } else if (index == Stage::lowering && at_most(frame, 1)) {
        index = Stage::waiting;
        hold_frame(0);
    } else if (index >= Stage::waiting && x < view().x - 80) {
        destroy_all<Victim>();
        destroy();
    }
}

// The lift was started at speed 0 and stands on its first frame until this pause ends.
void Eteam::on_timer(TimerId) { frame_speed = 0.3; }

void Eteam::on_animation_end() {
    if (index != Stage::lifting) return;
    // The lift now runs backward from its last frame at twice the speed, while the body hops.
    index = Stage::lowering;
    frame = last_frame();
    frame_speed = -0.6;
    for (Victim& patient : each<Victim>()) patient.hop_onto_stretcher();
}

void Eteam::walk_off() {
    index = Stage::leaving;
    velocity.set_x(-walking_speed);
    face_motion();
    animate(Sprite::s_eteam, walking_animation);
}

std::optional<double> Eteam::stretcher_height() const {
    constexpr double low = 16, high = 18;
    // Frames 3.5, 2.5, 1.5 and 0.5 of the walk give 16, 18, 16 and 18, so the body bobs with the
    // steps. Before the walk it is 16 throughout.
    if (index != Stage::leaving || above(frame, 3)) return low;
    if (above(frame, 2)) return high;
    if (above(frame, 1)) return low;
    if (above(frame, 0)) return high;
    return std::nullopt;
}

namespace {
const auto victim_definition = define<Victim, Body>("Victim").depth(15);
const auto team_definition = define<Eteam, Actor>("Eteam").sprite(Sprite::s_eteam).depth(25);
}  // namespace

}  // namespace acornaut
