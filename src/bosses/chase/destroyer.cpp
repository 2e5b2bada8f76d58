/*
 * Flies a head after the hero and drags a chain behind it. The head builds the chain in its first
 * step, and each segment holds a reference to the part before it, so motion passes down from
 * leader to follower. While `active`, the head steers for a point beside the hero; its shots run
 * on a timer of their own. Most of what the head does stops when the hero's health is gone.
 */
#include "bosses/chase/destroyer.h"

#include "core/hero/hero.h"
#include "sprites/bosses/destroyer.h"

namespace acornaut {

class Laserbeam;

namespace {
constexpr int segments = 7;
constexpr double segment_gap = 6, laser_speed = 12;
}  // namespace

bool Destroyer::hero_alive() const { return global().health > 0; }

void Destroyer::on_step() {
    // The exchange hands back the old value, so the chain is built once, at the place the head has
    // in its first step.
    if (!std::exchange(thing, true)) build_chain();
    if (active && hero_alive()) pursue();
}

void Destroyer::build_chain() {
    Ref<Actor> leader = *this;
    for (int link = 0; link < segments; ++link) {
        Destroyer_body& segment = create<Destroyer_body>(position());
        segment.thing = leader;
        leader = segment;
    }
}

/// It flies straight at its hover point, and waits there for as long as the hero lets it.
void Destroyer::pursue() {
    const Point hover = hero().position() + hover_offset;
    // Closer than one step of 3, the head stops; flying on would carry it past the point and back
    // again.
    if (distance_between(position(), hover) <= pursuit_speed) return velocity.stop();
    head_for(hover, pursuit_speed);
}

void Destroyer::on_end_step() {
    if (hero_alive()) rotation = direction_between(position(), hero().position());
}

void Destroyer::on_timer(TimerId) {
    if (!hero_alive()) return;
    fire();
    // The next shot follows in 50 to 99 frames. With the hero dead the timer is not restarted, so
    // the firing ends.
    start(fires, 50 + random().between(0, 49));
}

/// Leads a running hero by three frames, and scatters a little.
void Destroyer::fire() {
    animate_from_start(Sprite::s_destroyer2, 0.6);
    const Hero& target = hero();
    // For a hero at x 100 running at 4, the aim falls between 102 and 122; down, it falls 0 to 20
    // under his y.
    const Point aim{target.x + 3 * target.velocity.x() - 10 + random().real(0, 20), target.y + random().real(0, 20)};
    Object& laser = create(type_of<Laserbeam>(), position());
    laser.velocity.aim(direction_between(position(), aim), laser_speed);
    play(Sound::sound_zap, looks().pick({1.1, 1.2, 1.3}));
}

void Destroyer::on_animation_end() {
    if (sprite == Sprite::s_destroyer2) animate(Sprite::s_destroyer, 0.3);
}

void Destroyer::touch_hero(Hero& player) {
    if (hero_alive()) player.kill();
}

/// Turned toward a hero on its left, it keeps its jaw below its eye.
void Destroyer::on_draw(const Painter& painter) const {
    Style look = style();
    // Brings any angle into 0 to 360: -170 becomes 190, which lies in the left half, so the sprite
    // is flipped.
    const double heading = std::fmod(std::fmod(rotation, 360) + 360, 360);
    if (heading > 90 && heading < 270) look.scale.y = -look.scale.y;
    painter.sprite(sprite, frame, {whole(x), whole(y)}, look);
}

void Destroyer_body::on_step() {
    const Actor* leader = find(thing);
    if (!leader) return;
    const Point behind = leader->position() - polar(leader->velocity.direction(), segment_gap);
    const Destroyer* head = first<Destroyer>();
    // In this room the chain takes the head's current speed instead of the fixed 3, so it keeps
    // pace with a faster head.
    const double speed = room() == Room::Level_2cs1 && head ? head->velocity.speed() : Destroyer::pursuit_speed;
    if (distance_between(position(), behind) <= speed) {
        velocity.stop();
        return move_to(behind);
    }
    head_for(behind, speed);
}

void Destroyer_body::on_draw(const Painter& painter) const {
    painter.sprite(sprite, frame, {whole(x), whole(y)}, style());
}

namespace {

const auto head_definition =
    define<Destroyer, Actor>("Destroyer").sprite(Sprite::s_destroyer).depth(-10).touches<Hero>(&Destroyer::touch_hero);
const auto segment_definition =
    define<Destroyer_body, Actor>("Destroyer_body").sprite(Sprite::Destroyer_body).depth(-9);

}  // namespace
}  // namespace acornaut
