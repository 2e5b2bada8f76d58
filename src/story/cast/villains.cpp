/*
 * Bolton hops until take_off() switches him to flying, which nothing here undoes. On foot, his
 * step sets the gravity, the touch rule for blocks lands him and sends him up again, and the end
 * of the step ties him to a moving platform. In flight, the steps grow a fan and then a rope, and
 * the Boss, while floating, is put at the rope's end.
 */
#include "story/cast/villains.h"

#include "sprites/story/bolton.h"
#include "sprites/story/boss.h"
#include "sprites/world/hook.h"

namespace acornaut {
namespace {
// From Bolton's origin down to his underside, and down to the platform on a full rope.
constexpr double chin = 9, platform_drop = 48;
}

void Boltonhead::take_off() {
    flying = true;
    gravity = 0;
    velocity.set_y(0.5);
}

void Boltonhead::on_timer(TimerId) {
    velocity.scale(1, -1);
    start(bobs, 5);
}

void Boltonhead::on_step() { flying ? unfold() : hop(); }

void Boltonhead::hop() {
    // An owblock holds him only if he is already grounded, so touching one in mid-air does not
    // count as standing.
    if (!touching<block>(0, 1) && !platformed && !(grounded() && touching<owblock>(0, 1))) pos = Pos::air;
    gravity = grounded() ? 0 : 0.5;
    if (touching<block>(velocity.x(), 0)) velocity.scale(-1, 1);
}

void Boltonhead::unfold() {
    if (below(fan_size, 1)) {
        // At 0.1 a step the fan takes about ten steps. Only then does the bobbing start, and the
        // rope follows from the next step.
        if (approach(fan_size, 1, 0.1)) start(bobs, 5);
    } else {
        approach(rope_size, 1, 0.05);
    }
}

void Boltonhead::on_end_step() {
    const platform* floor = !flying && grounded() && velocity.y() >= 0 ? meets<platform>(0, 10) : nullptr;
    platformed = floor != nullptr;
    // Carried along by as much as the platform has moved this frame: from 100 to 102 takes him 2
    // to the right.
    if (floor) move_to({x + floor->x - floor->previous.x, floor->y - chin});
}

void Boltonhead::hit_ground(const block& ground) {
    if (flying) return;
    // His underside is already below the block's lower edge, so this is no landing.
    if (y + chin > ground.y + TerrainCell::size) {
        move_out_of<block>(heading::up, 12);
        velocity.set_y(0);
    } else if (platformed || velocity.y() > 0) {
        y = ground.y - chin;
        pos = Pos::ground;
        gravity = 0;
        animate_from_start(sprite, 0.3);
        // Sideways speed keeps him hopping: at 2 he goes up again with -4, at 0.3 he stays down.
        velocity.set_y(std::abs(velocity.x()) > 0.5 ? -4 : 0);
    }
}

void Boltonhead::on_animation_end() {
    if (!flying && !grounded()) hold_last_frame();
}

void Boltonhead::on_draw(const Painter& painter) const {
    if (flying) {
        painter.sprite(Sprite::s_bolton_fan, world().scenery.age() * 0.5, beside(0, -10),
                       {.scale = {fan_size, fan_size}});
        painter.sprite(Sprite::s_rope, 0, position(), {.scale = {1, rope_size * 1.5}});
        painter.sprite(Sprite::s_bolton_platform, 0, beside(0, rope_size * platform_drop), {.scale = {rope_size, 1}});
    }
    painter.sprite(sprite, frame, {whole(x), whole(y)}, style());
}

void TheBoss::on_step() {
    if (velocity.x() == 0) return;
    animate(Sprite::s_bosswalk, 0.3);
    face_motion();
}

void TheBoss::on_end_step() {
    // Done at the end of the step, when Bolton has already moved, so the Boss does not trail a
    // frame behind.
    if (const auto* bolton = floating ? first<Boltonhead>() : nullptr) move_to(bolton->beside(0, platform_drop));
}

void TheBoss::on_animation_end() {
    if (sprite == Sprite::s_bossshoot) hold_last_frame();
}

namespace {
const auto bolton_definition = define<Boltonhead, Body>("Boltonhead")
                                   .sprite(Sprite::s_boltonhead)
                                   .depth(6)
                                   .touches<block>(&Boltonhead::hit_ground);
const auto boss_definition = define<TheBoss, Actor>("TheBoss").sprite(Sprite::s_bosswalk).depth(7);
}  // namespace

}  // namespace acornaut
