/*
 * Plays out a temple scene in which a relic homes in on its lock, the lock reports when it is
 * open, and a seal bursts into three crystals that a pair of claws carries off. The lock, the seal
 * and the claws are small state machines, moved on by timers, positions and animation ends. The
 * seal watches the first claw's grip and velocity to know when its crystals should move. Nothing
 * here starts the seal: its stage and its burst timer have to be set from outside.
 */
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/bosses/robot/robot.h"
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/story/crystals.h"
#include "sprites/story/prologue/relic.h"
#include "sprites/story/prologue/villain_ship.h"
#include "story/prologue/temple.h"

namespace acornaut {
namespace {

constexpr ParticleLook sparkle(Hues colour) {
    return {.sprite = Sprite::s_glow,
            .colour = colour,
            .size = {0.3, 0.8},
            .life = {20, 30},
            .direction = {0, 360},
            .speed = {1, 2}};
}

constexpr ParticleLook white_sparkle = sparkle(colour::white);

bool in_the_temple(Room room) { return room == Room::Prologue_1 || room == Room::Prologue_2; }

/// Straight toward the goal, by at most so much a frame.
void creep_toward(Object& thing, Point goal, double most) {
    const double gap = distance_between(thing.position(), goal);
    // Landing exactly on the goal once it is within reach keeps the thing from overshooting and
    // trembling around it. With `most` at 3, a gap of 10 shrinks to 7, while a gap of 2.5 goes
    // straight to 0.
    thing.move_to(gap <= most ? goal : thing.position() + polar(direction_between(thing.position(), goal), most));
}

}  // namespace

void Tricula::on_step() {
    emit(Layer::rear, white_sparkle, position());
    if (!in_the_temple(room())) return;
    if (index == Homing::hero) {
        creep_toward(*this, hero().beside(0, -15), 3);
    } else if (const Triculalock* lock = first<Triculalock>()) {
        creep_toward(*this, lock->position(), 1);
    }
}

void Tricula::touch_hero(Hero&) {
    // Contact counts on the way back alone, so brushing the hero on the way to the lock does not
    // use the relic up.
    if (index == Homing::hero) destroy();
}

void Triculalock::on_step() {
    // The zero test makes this a one-time start: on_create stops the animation, and once it runs
    // at 0.3 `opening` is not acted on again.
    if (active == opening && frame_speed == 0) frame_speed = 0.3;
}

void Triculalock::on_animation_end() {
    if (active != opening) return;
    active = opened;
    hold_frame(open);
    lock_has_opened(*this);
}

void Crystal::on_step() { emit(Layer::rear, sparkle(mix(colour::white, colour)), position()); }

void Crystal::on_draw(const Painter& painter) const { painter.sprite(sprite, frame, {whole(x), whole(y)}, style()); }

void Locker::on_step() {
    switch (index) {
        case Stage::spinning_up:
        case Stage::bursting:
            rotation -= 0.1 + offset;
            // The turn gathers 0.1 a frame and meets the cap of 30 after some 300 frames. Circling
            // takes off 0.2 a frame, so from the cap it needs about 150 to come to rest.
            offset = std::min(offset + 0.1, 30.0);
            emit(Layer::rear, white_sparkle, Region::around(position(), 10, 10), 2);
            if (index == Stage::bursting)
                effect(Layer::front, Effect::flare, EffectSize::large, colour::white, position());
            return;
        case Stage::circling:
            rotation -= offset;
            if (offset > 0) offset -= 0.2;
            hold_in_orbit();
            if (at_most(offset, 0)) index = Stage::waiting_for_claws;
            return;
        case Stage::waiting_for_claws:
            // A claw is `closed` just from its timer until its own next step, which makes it
            // `holding`, so the seal has to step inside that gap to see it. One claw stands for
            // the pair.
            if (const Claw* claw = first<Claw>(); claw && claw->index == Claw::closed) {
                const std::pair<const Ref<Crystal>&, Point> into_the_grips[]{
                    {crystal1, {7, -3}}, {crystal2, {0, 5}}, {crystal3, {-7, -3}}};
                for (const auto& [shard, step] : into_the_grips) {
                    if (Crystal* crystal = find(shard)) crystal->move_to(crystal->position() + step);
                }
                index = Stage::handing_over;
            }
            return;
        case Stage::handing_over:
            if (const Claw* claw = first<Claw>(); claw && about(claw->velocity.y(), Claw::rising_speed)) {
                for (const Ref<Crystal>& shard : {crystal1, crystal2, crystal3}) {
                    if (Crystal* crystal = find(shard)) crystal->velocity.set_y(Claw::rising_speed);
                }
            }
            return;
        case Stage::resting: return;
    }
}

void Locker::on_timer(TimerId) {
    if (index == Stage::bursting) burst();
}

void Locker::burst() {
    // The orbit angles are added to this turn. A fixed start lets the same spin end at the same
    // angles, which the fixed steps into the grips depend on.
    rotation = -172;
    play(Sound::sound_fire);
    Firework(game(), position(), colour::white, colour::yellow);
    auto shard = [&](Point at, SpriteId picture, Colour colour) {
        Crystal& crystal = create<Crystal>(at);
        crystal.sprite = picture;
        crystal.colour = colour;
        return Ref<Crystal>(crystal);
    };
    crystal1 = shard(beside(-11, -8), Sprite::s_crystal1, colour::red);
    crystal2 = shard(beside(11, -8), Sprite::s_crystal2, colour::green);
    crystal3 = shard(beside(0, 13), Sprite::s_crystal3, colour::blue);
    // The seal lives on unseen, because its steps still turn the crystals and pass them to the
    // claws.
    sprite = Sprite::s_blank;
    index = Stage::circling;
}

void Locker::hold_in_orbit() {
    constexpr double radius = 13;
    const std::pair<const Ref<Crystal>&, double> orbits[]{{crystal1, 160}, {crystal2, 30}, {crystal3, -90}};
    for (const auto& [shard, angle] : orbits) {
        if (Crystal* crystal = find(shard)) crystal->move_to(position() + polar(rotation + angle, radius));
    }
}

void Locker::on_draw(const Painter& painter) const { painter.sprite(sprite, frame, {whole(x), whole(y)}, style()); }

void Claw::on_create() {
    velocity.set_y(2);
    index = descending;
    yscale = 0.2;
}

void Claw::on_step() {
    if (room() != Room::Prologue_2) {
        // On the ship the arm is as long as the scene's state says. Its scene is named, not included.
        const TypeId scene = type_named("cs_bossship");
        const auto* ship = scene ? dynamic_cast<const Actor*>(first(scene)) : nullptr;
        // Claws made at y 586 get (586 - 234) / 100 = 3.52, which shrinks as they rise. An
        // `active` of 2 is the ship scene's letting_go, and it fixes the arm at 1.
        yscale = ship && ship->active == 2 ? 1 : (y - 234) / 100;
        return;
    }
    grab();
    yscale = (y - home.y) / 100;
}

void Claw::grab() {
    switch (index) {
        case descending:
            if (y > 300) {
                index = opening;
                start(next, 20);
            }
            return;
        // Opening turns 5 degrees for 20 frames and closing 10 for 10, so both come to 100 and
        // cancel out. scale_x turns the mirrored claw the other way.
        case opening: rotation -= 5 * scale_x; return;
        case reaching:
            if (y > 378) {
                play(Sound::sound_machine2);
                index = closing;
                velocity.stop();
                start(next, 10);
            }
            return;
        case closing: rotation += 10 * scale_x; return;
        case closed:
            start(next, 40);
            index = holding;
            return;
        case lifting:
            velocity.set_y(rising_speed);
            claw_starts_rising(*this);
            index = rising;
            return;
        case holding:
        case rising: return;
    }
}

void Claw::on_timer(TimerId) {
    if (room() == Room::Prologue_2 && (index == opening || index == closing || index == holding)) {
        // Adding one relies on the enum's order: opening to reaching, closing to closed, holding
        // to lifting.
        index = static_cast<Grab>(index + 1);
    }
}

void Claw::on_draw(const Painter& painter) const {
    if (room() != Room::Prologue_3)
        painter.sprite(Sprite::s_claw2, 0, position(),
                       {.alpha = 0.7 * alpha, .scale = {scale_x, scale_y}, .rotation = rotation});
    // One arm serves both claws: the unmirrored one draws it 11 to its side, midway when the pair
    // stands 22 apart.
    if (facing() > 0) painter.sprite(Sprite::s_clawarm, 0, beside(11, 0), {.scale = {1, yscale}});
    painter.sprite(sprite, 0, position(), style());
}

void make_claws(const Actor& maker, Point first, Point second) {
    maker.create<Claw>(first);
    Claw& mirrored = maker.create<Claw>(second);
    mirrored.scale_x = -1;
    mirrored.depth = -6;
}

namespace {
const auto tricula_definition =
    define<Tricula, Actor>("Tricula").sprite(Sprite::Tricula).depth(-5).touches<Hero>(&Tricula::touch_hero);
const auto lock_definition = define<Triculalock, Actor>("Triculalock").sprite(Sprite::Triculalock).depth(20);
const auto crystal_definition = define<Crystal, Actor>("Crystal").sprite(Sprite::s_crystal1).depth(-5);
const auto locker_definition = define<Locker, Actor>("Locker").sprite(Sprite::Locker).depth(10);
const auto claw_definition = define<Claw, Actor>("Claw").sprite(Sprite::Claw).depth(-5);
}  // namespace

}  // namespace acornaut
