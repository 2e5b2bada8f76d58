/*
 * Shows a crystal in the look of its type and makes it act by the room it is in. In Level_1d it
 * runs once through its stages: when the hero comes near, it takes control from him and rises, a
 * timer sends it flying, and on reaching him it hides and gives control back. In Level_3a it sinks
 * until a timer destroys it. In Level_2cs3 its first touch of water makes a splash and sets its
 * gravity.
 */
#include "story/fields/crystal.h"

#include "sprites/core/effects.h"
#include "sprites/story/crystals.h"
#include "story/kit/scene.h"

namespace acornaut {
namespace {

enum Timer : TimerId { has_risen = 1, has_sunk = 2 };

struct Look {
    SpriteId sprite;
    Colour colour;
};

// The value of the type is the index, so the rows must stand in the order of Type: green is 1 and
// gets s_crystal2 with lime.
Look look_of(Crystalitem::Type type) {
    constexpr Look looks[]{
        {Sprite::s_crystal1, colour::red}, {Sprite::s_crystal2, colour::lime}, {Sprite::s_crystal3, colour::blue}};
    return looks[static_cast<int>(type)];
}

}  // namespace

void Crystalitem::on_step() {
    sprite = look_of(type).sprite;
    if (index != Stage::taken) sparkle();
    if (room() == Room::Level_1d && index == Stage::waiting) depth = 999999;  // on its altar, behind everyone
    if (room() == Room::Level_1d && !hero().dead()) await_hero();
    // The running timer keeps this from starting over: 300 steps at 0.5 take it about 150 down
    // before it is destroyed.
    if (room() == Room::Level_3a && !running(has_sunk)) sink_into_the_caves();
}

/// Its maker may choose its type after its step, and it must not flash red meanwhile.
void Crystalitem::on_draw(const Painter& painter) const {
    painter.sprite(look_of(type).sprite, frame, position(), style());
}

void Crystalitem::sparkle() const {
    const bool on_its_altar = room() == Room::Level_1d && index == Stage::waiting;
    emit(Layer::rear,
         {.sprite = Sprite::s_glow,
          .colour = mix(colour::white, look_of(type).colour),
          .size = {0.3, 0.8},
          .life = {20, 30},
          .direction = on_its_altar ? Spread{30, 150} : Spread{0, 360},
          .speed = {1, 2}},
         position());
}

void Crystalitem::await_hero() {
    constexpr double music_begins = 2368, reach = 25;
    if (hero().x > music_begins && !std::exchange(sound, true)) Music(game(), Sound::music_mystery, 1000);
    if (index == Stage::waiting && hero().x > x - reach) {
        index = Stage::rising;
        hero().take_over();
        create<movie>(position());
        velocity.set_y(-0.5);
        start(has_risen, 60);
    } else if (index == Stage::flying) {
        fly_to_hero();
    }
}

void Crystalitem::fly_to_hero() {
    const Point heart = hero().beside(0, -5);
    // The smaller of 5 and the distance left keeps it from overshooting: 3 away, it moves 3.
    move_to(position() +
            polar(direction_between(position(), heart), std::min(5., distance_between(position(), heart))));
    set_scale(scale_y - 0.05);
    if (below(y, heart.y)) return;
    index = Stage::taken;
    visible = false;
    hero().give_back();
}

void Crystalitem::sink_into_the_caves() {
    global().totfruit = global().totenemies = 0;
    depth = 1;
    velocity.set_y(0.5);
    start(has_sunk, 300);
}

void Crystalitem::on_timer(TimerId timer) {
    if (timer == has_sunk) return destroy();
    index = Stage::flying;
    velocity.stop();
    play(Sound::sound_item);
}

void Crystalitem::fall_into_water() {
    // The room is tested first, so a touch in another room does not use up the one splash.
    if (room() != Room::Level_2cs3 || std::exchange(water, true)) return;
    Splash(game(), position());
    gravity = 0.2;
}

namespace {
const auto definition = define<Crystalitem, Actor>("Crystalitem")
                            .sprite(Sprite::s_crystal1)
                            .depth(5)
                            .touches<Waters>(&Crystalitem::fall_into_water)
                            .setting("type", &Crystalitem::type, {"red", "green", "blue"});
}

}  // namespace acornaut
