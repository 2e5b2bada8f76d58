/*
 * Takes an enemy out of play while a prison holds it, and puts it back to die. Taking it hides it,
 * parks it and blanks its mask, after noting the mask, size and origin that drawing and release
 * need. Both of those look the captive up again first, since it may have died in the meantime.
 */
#include "items/weapons/prisoner.h"

#include "sprites/core/blocks.h"

namespace acornaut {

void Prisoner::take(const Actor& prison, enemy& captive) {
    constexpr Point waiting_place{10, 10};
    captive.capture();
    captive.rotation = 0;
    captive.alpha = 0;
    captive.move_to(waiting_place);

    // The box is measured once the body is upright, and before the blank mask takes its shape
    // away.
    const Box body = captive.box();
    // Out of reach while it waits there: it touches nothing and draws no homing shot.
    captive.parked = true;
    captive.prison = prison;
    captive_mask_ = captive.mask;
    captive.mask = Sprite::s_blank;
    captive_ = captive;
    width_ = body.width();
    height_ = body.height();
    // This is how far the origin lies above the feet, never below them. With y at 10 and the
    // bottom at 18 it is -9; with the bottom at 9 it is 0.
    origin_ = {0, std::min(0., captive.y - body.bottom - 1)};
}

enemy* Prisoner::release(const Actor& prison, Point feet) const {
    enemy* captive = held_by(prison);
    if (!captive) return nullptr;
    captive->move_to(feet + origin_);
    captive->parked = false;
    captive->mask = captive_mask_;
    captive->alpha = 1;
    // Without life it dies in its own next step, unless the prison deals with it sooner.
    captive->life = 0;
    return captive;
}

void Prisoner::draw(const Actor& prison, const Painter& painter, Point feet) const {
    if (const enemy* captive = held_by(prison)) {
        painter.sprite(captive->sprite, captive->frame, feet + origin_,
                       {.scale = {captive->scale_x, captive->scale_y}});
    }
}

}  // namespace acornaut
