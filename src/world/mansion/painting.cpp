/*
 * Shows an enemy as a portrait and lets the real one out when the hero comes near or when another
 * object sets `active` to `pouncing`. The first step that sees either cause sets `released`,
 * starts a timer and begins the fade. When the timer fires, the enemy is created on the floor
 * below and the painting is remembered, so that it is gone when the room next starts.
 */
#include "world/mansion/painting.h"

#include "core/console/console.h"
#include "core/hero/hero.h"
#include "sprites/enemies/caves/skull.h"
#include "sprites/enemies/caves/spider.h"
#include "sprites/enemies/woods/pumpkin.h"
#include "sprites/enemies/woods/rabbit.h"
#include "sprites/enemies/woods/tree.h"
#include "sprites/world/mansion/butler.h"
#include "world/mansion/household.h"

namespace acornaut {

// Declaring the names is enough for `type_of`, so the enemies' own headers are not needed.
class Pumpkin;
class Rabbit;
class Skull;
class Spider;
class Tree;
class Wolf;

namespace {

constexpr TimerId steps_out = 0;
constexpr int fade_frames = 20;
constexpr double reach = 32;

struct Sitter {
    TypeId type;
    SpriteId sprite;
    Point feet;
};

constexpr Sitter sitters[]{
    {type_of<Wolf>(), Sprite::s_wolf, {-10, 20}},   {type_of<Tree>(), Sprite::s_tree, {0, 40}},
    {type_of<Skull>(), Sprite::s_skull, {-2, 12}},  {type_of<Rabbit>(), Sprite::s_rabbit, {0, 12}},
    {type_of<Spider>(), Sprite::s_spider, {0, 12}}, {type_of<Pumpkin>(), Sprite::s_pumpkin, {0, 15}},
};

}  // namespace

void Painting::on_create() {
    take_save_id();
    object = type_of<Wolf>();
    active = lurking;
}

void Painting::on_room_start() {
    if (active == dormant) alpha = 0.8;
    if (active == lurking && object != type_of<Pumpkin>()) ++controller().enemycount;
    if (remembered()) destroy();
}

void Painting::on_step() {
    // `released` never goes back to false, so the sitter steps out once, even if the hero leaves
    // again.
    if (!released && (active == pouncing || (active == lurking && gap_to(hero()) < reach))) {
        released = true;
        play(Sound::sound_mystery);
        start(steps_out, fade_frames);
    }
    // Full alpha is gone after 20 frames, just as the timer fires. One that began dormant at 0.8
    // is gone after 16.
    if (released) approach(alpha, 0, 1. / fade_frames);
}

void Painting::on_timer(TimerId) {
    const Point spot = floor_below();
    puff_of_smoke(*this, spot, 10, 20, 10);
    create(object, spot).face(facing());
    play(Sound::sound_burn);
    remember();
}

// Probes downward one terrain cell at a time and returns the top of the first block met. With none
// above the room's bottom, the sitter appears at the painting itself.
Point Painting::floor_below() const {
    for (int drop = 0; y + drop < world().room_height(); drop += TerrainCell::size) {
        if (const block* floor = meets<block>(0, drop + 1)) return {x, floor->y};
    }
    return position();
}

void Painting::on_draw(const Painter& painter) const {
    for (const auto& [type, picture, feet] : sitters) {
        // The sideways offset turns with the facing: the wolf's -10 becomes 10 when the painting
        // faces left.
        if (type == object) painter.sprite(picture, 0, beside(feet.x * facing(), feet.y), style());
    }
}

namespace {
const auto definition =
    define<Painting, Actor>("Painting").sprite(Sprite::Painting).depth(60).setting("object", &Painting::object);
}

}  // namespace acornaut
