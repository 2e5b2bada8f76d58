/*
 * Turns the horizontal speed that others give Cassy into running, falling and hopping. Each step
 * finds the ground and applies weight first, because the picture and the ledge hop both depend on
 * grounded(); the cap on falling comes last. Platforms move her at the end of the step. Touching
 * an npc is handled apart from this, in knock_out().
 */
#include "story/city/cassy.h"

#include "core/effects/effects.h"
#include "sprites/enemies/city/drillman.h"
#include "sprites/story/city/cassy.h"
#include "story/kit/scene.h"

namespace acornaut {
namespace {
constexpr double stride = 0.3, sprint = 0.6, sprint_speed = 4;
enum RunFrame { midair = 1 };
}  // namespace

void Cassy::on_step() {
    find_ground();
    apply_weight();
    choose_picture();
    hop_at_ledges();
    face_motion();
    if (above(velocity.y(), fastest_fall)) velocity.set_y(fastest_fall);
}

void Cassy::on_end_step() { ride_platform(); }

void Cassy::choose_picture() {
    if (!grounded()) {
        sprite = Sprite::s_cassy_run;
        hold_frame(midair);
    } else if (velocity.x() != 0) {
        // The match is exact: 4 gives the sprint, 3.5 or 5 the stride.
        animate(Sprite::s_cassy_run, std::abs(velocity.x()) == sprint_speed ? sprint : stride);
    } else {
        animate(Sprite::s_cassy, stride);
    }
}

void Cassy::hop_at_ledges() {
    if (!grounded() || velocity.x() == 0 || !ledge_ahead()) return;
    velocity.set_y(ledge_hop);
    pos = Pos::air;
}

void Cassy::knock_out(Actor& guard) {
    // The sprite test also makes a guard fall once only, since the fall changes his sprite.
    if (room() != Room::Level_6e || guard.sprite != Sprite::s_drillman) return;
    npc& drillman = static_cast<npc&>(guard);
    drillman.animate_from_start(Sprite::s_drillman_die, 0.4);
    drillman.holds_last_frame = true;
    Hitweapon(game(), drillman.position());
    velocity.set_y(-2);
}

namespace {
const auto definition = define<Cassy, Body>("Cassy").sprite(Sprite::s_cassy).depth(5).touches<npc>(&Cassy::knock_out);
}

}  // namespace acornaut
