/*
 * Moves the segments of a long body, which obey orders from outside and never choose a move
 * themselves. A segment is either on a path or hovering at the spot where it left one. `Coil`
 * stores the path position between halt and resume, so a dive goes on from the point where the
 * rise broke off.
 */
#include "bosses/dragon/coil.h"

#include "items/weapons/dart.h"
#include "sprites/bosses/dragon.h"

namespace acornaut {

void Coil::halt(Object& part) {
    // Without a ride the position stored earlier is kept.
    if (part.ride) position = part.ride->position;
    part.ride.reset();
}

void Coil::resume(Object& part, const Path& path, double speed) const {
    // The stored position only makes sense on the path that was left, so callers must pass that
    // one again.
    part.follow({.path = path, .speed = speed, .position = position});
    part.velocity.set_direction(heading::up);
}

void Coil::hover(Object& part) {
    part.velocity.aim(heading::up, 2);
    change = false;
}

void Coil::wobble(Object& part) {
    // Twelve turns of 30 degrees close a circle. Starting upward, the part is then heading up
    // again, `change` flips, and the next circle runs the other way: a figure of eight.
    part.velocity.set_direction(part.velocity.direction() + (change ? -30 : 30));
    if (about(part.velocity.direction(), heading::up)) change = !change;
}

void Dragonbody::rise_after(int frames, const Path& path) {
    face(1);
    circuit = path;
    start(rises, frames);
}

void Dragonbody::hover_after(int frames) {
    coil.halt(*this);
    start(hovers, frames);
}

void Dragonbody::dive(const Path& path, double speed) {
    hovering = false;
    frame_speed = 0;
    coil.resume(*this, path, speed);
}

void Dragonbody::leap(Point from, int way, const PathRide& course) {
    // The course is relative, so the segment must stand at its starting point before it follows
    // it.
    move_to(from);
    face(way);
    rotation = 0;
    if (first_frame > 0) frame = first_frame;
    frame_speed = 0.4;
    follow(course);
}

void Dragonbody::on_timer(TimerId timer) {
    // Both timers end here: `hovers` begins the wobble, and `rises` also ends one that is still
    // running.
    hovering = timer == hovers;
    if (hovering) {
        coil.hover(*this);
    } else {
        follow({.path = circuit, .speed = dragon_rising_speed, .loops = true});
    }
}

void Dragonbody::on_step() {
    if (hovering) coil.wobble(*this);
    // Upward motion gives rotation 0. A relative ride is left out, so the rotation of 0 set by
    // leap stays.
    if (ride && !ride->relative) rotation = velocity.direction() - heading::up;
}

void Dragonbody::on_destroy() {
    // A destroyed segment leaves a tumbling piece in its own sprite, turning 1 to 2 either way.
    auto& piece = create<Dart>(position());
    piece.tumble_as(sprite, random().sign() * random().real(1, 2));
    piece.face(facing());
    piece.frame_speed = 0.2;  // Its fins flap on slowly as it tumbles away.
}

class Dragonbody1 final : public Dragonbody {};
class Dragonbody2 final : public Dragonbody {
public:
    // Set in the constructor, so that it is in place when on_create reads it.
    Dragonbody2() { first_frame = 2; }
};
class Dragonbody3 final : public Dragonbody {};
class Dragonbody4 final : public Dragonbody {};

namespace {
const auto definition = define<Dragonbody, Actor>("Dragonbody");
const auto neck_definition = define<Dragonbody1, Dragonbody>("Dragonbody1").sprite(Sprite::Dragonbody1).depth(9);
const auto chest_definition = define<Dragonbody2, Dragonbody>("Dragonbody2").sprite(Sprite::Dragonbody2).depth(10);
const auto belly_definition = define<Dragonbody3, Dragonbody>("Dragonbody3").sprite(Sprite::Dragonbody3).depth(11);
const auto tail_definition = define<Dragonbody4, Dragonbody>("Dragonbody4").sprite(Sprite::Dragonbody4).depth(12);
}  // namespace

}  // namespace acornaut
