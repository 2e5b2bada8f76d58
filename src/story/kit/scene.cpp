/*
 * Runs the clockwork shared by the story's scenes and gives them their helpers. In each step with
 * a living hero a scene is set up, if it has not been yet, and then directed, while its timers are
 * split into the beat and the side timers. A view_pan holds the camera from its creation until its
 * destruction.
 */
#include "story/kit/scene.h"

#include "sprites/core/blocks.h"

namespace acornaut {

void npc::on_animation_end() {
    if (holds_last_frame) hold_last_frame();
}

// Multiplying by the sign of the speed makes one test serve both directions. Moving right past a
// goal of 100, an x of 101 is set back to 100 and loses its speed, while y goes on.
bool view_pan::stop_at(Point goal) {
    // Only once it has gone past: a pan that lands right on its goal still has a frame to go.
    const bool across = velocity.x() != 0 && above((x - goal.x) * sign(velocity.x()), 0);
    const bool down = velocity.y() != 0 && above((y - goal.y) * sign(velocity.y()), 0);
    move_to({across ? goal.x : x, down ? goal.y : y});
    velocity.scale(across ? 0 : 1, down ? 0 : 1);
    return velocity.still();
}

void view_pan::on_create() { controller().viewobject = type_of<view_pan>(); }

void view_pan::on_destroy() {
    controller().viewobject = type_of<Hero>();
    controller().hand_camera_back({6, 6}, 20);
}

void Cutscene::on_step() {
    if (hero().dead()) return;
    if (!std::exchange(begun_, true)) set_up();
    direct();
}

void Cutscene::on_timer(TimerId timer) {
    // Side timers are passed on even while the hero is dead. A beat that falls due then is
    // dropped, so the stage does not move on.
    if (timer != beat) {
        on_side_timer(timer);
    } else if (!hero().dead()) {
        on_beat();
    }
}

int Cutscene::line_shown() const {
    const dialog* box = first<dialog>();
    return box ? box->index : 0;
}

npc& Cutscene::prop(SpriteId picture, Point at, int prop_depth, double animation_speed) const {
    npc& puppet = create<npc>(at);
    puppet.animate(picture, animation_speed);
    puppet.depth = prop_depth;
    return puppet;
}

void Cutscene::hide_hero() const {
    hero().take_over();
    hero().hide();
}

void Cutscene::save_once() const {
    if (remembered()) return;
    remember();
    save_soon(game());
}

namespace {

const auto npc_definition = define<npc, Actor>("npc").sprite(Sprite::s_blank).depth(5).setting("name", &npc::name);
const auto pan_definition = define<view_pan, Actor>("view_pan");
const auto movie_definition = define<movie, Actor>("movie");
const auto scene_definition = define<Cutscene, Actor>("Cutscene");

}  // namespace
}  // namespace acornaut
