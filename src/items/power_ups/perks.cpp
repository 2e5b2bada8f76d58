// The power-ups that only sparkle here. Shots, fruit and coins ask whether they exist.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "items/power_ups/healing.h"
#include "items/power_ups/power_up.h"
#include "sprites/core/effects.h"
#include "sprites/shapes.h"

namespace acornaut {

// Has no begin() or finish() of its own: starting it shows the announcement and the icon, and
// act() adds the pellets. The effect on shots depends on others finding this object, so it ends
// the moment the object is destroyed.
class item_ammo final : public object_powerup {
public:
    item_ammo() : object_powerup(Kind::ammo, 1000) {}

private:
    static constexpr ParticleLook pellet{.sprite = Sprite::shape_sphere,
                                         .colour = mix(colour::red, colour::white),
                                         .size = {0.01, 0.1},
                                         .life = {10, 20},
                                         .direction = {70, 110},
                                         .speed = {3, 4}};

    // The count is per step, and a fraction keeps the trail thin: a quarter of a pellet each step.
    void act() override { emit(Layer::rear, pellet, at_hero(), 1. / 4); }
};

class item_fireballs final : public object_powerup {
public:
    item_fireballs() : object_powerup(Kind::fireballs, 1000) {}

private:
    static constexpr ParticleLook ember{.sprite = Sprite::shape_star,
                                        .colour = mix(colour::red, colour::yellow),
                                        .size = {0.1, 0.3},
                                        .life = {20, 30},
                                        .direction = {70, 110},
                                        .speed = {1, 2}};

    // Half as dense as the pellets of `item_ammo`, but each ember lives longer, 20 to 30 frames
    // instead of 10 to 20.
    void act() override { emit(Layer::rear, ember, at_hero(), 1. / 8); }
};

class item_multiplyer final : public object_powerup {
public:
    item_multiplyer() : object_powerup(Kind::multiplyer, 1000) {}

private:
    void act() override {
        // Built anew in every step, unlike the constant looks of its neighbours, because the
        // colour is drawn at random each time.
        const ParticleLook spark{
            .sprite = Sprite::shape_spark,
            .colour = looks().pick({colour::red, colour::blue, colour::green, colour::yellow, colour::orange}),
            .size = {0.1, 0.4},
            .life = {10, 20},
            .alpha = 0.5,
            .direction = {0, 360},
            .speed = {2, 3}};
        // Spread over a region and not sent from the single point of at_hero().
        emit(Layer::rear, spark, around_hero(game()), 1. / 4);
    }
};

class item_coin final : public object_powerup {
public:
    item_coin() : object_powerup(Kind::coin, 1000) {}

private:
    static constexpr ParticleLook glint{.sprite = Sprite::s_coinspark,
                                        .colour = mix(colour::orange, colour::yellow),
                                        .size = {0.5, 1},
                                        .life = {10, 20},
                                        .alpha = 0.5,
                                        .direction = {70, 110},
                                        .speed = {1, 2}};

    void act() override { emit(Layer::rear, glint, around_hero(game()), 1. / 6); }
};

// The one power-up here with something to look after: an endless aura on the hero, which has to be
// made, renewed and taken away.
class item_magnet final : public object_powerup {
public:
    item_magnet() : object_powerup(Kind::magnet, 2000) {}

private:
    void begin() override { aura = Electrify(hero(), false, endless); }
    // The power-up outlives the room, so it puts an aura on the hero again in each new one. `aura`
    // then refers to the latest.
    void on_room_start() override { begin(); }
    // The aura is endless and would not stop by itself when the power-up runs out.
    void finish() override { destroy(aura); }

    Ref<Object> aura;
};

namespace {
const auto ammo_definition = define<item_ammo, object_powerup>("item_ammo");
const auto fireballs_definition = define<item_fireballs, object_powerup>("item_fireballs");
const auto multiplyer_definition = define<item_multiplyer, object_powerup>("item_multiplyer");
const auto coin_definition = define<item_coin, object_powerup>("item_coin");
const auto magnet_definition = define<item_magnet, object_powerup>("item_magnet");
}  // namespace

}  // namespace acornaut
