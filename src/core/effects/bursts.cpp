// Fireworks, splashes, sparks and coins.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "items/services.h"
#include "sprites/core/effects.h"
#include "sprites/shapes.h"

namespace acornaut {

class item_coin;

namespace {

// Degrees, with 90 pointing straight up.
constexpr Spread any_way{0, 360}, upward{0, 180};

void firework(Game& game, Point at, Hues hues, Spread size) {
    game.emit(Layer::front,
              {.sprite = Sprite::s_flare,
               .colour = hues,
               .size = size,
               .growth = -0.02,
               .life = {40, 60},
               .alpha = {1, 0},
               .direction = any_way,
               .speed = {3, 6},
               .gravity = 0.25},
              at, 50);
}

// The drops rise in a narrow fan, 30 degrees to either side of straight up, and gravity bends them
// back down.
constexpr ParticleLook drops(Spread size, Spread life, Spread speed, float gravity, double alpha) {
    return {.sprite = Sprite::shape_pixel,
            .colour = Colour::hex(0x023ada),
            .size = size,
            .life = life,
            .alpha = {alpha, 0},
            .direction = {60, 120},
            .speed = speed,
            .gravity = gravity,
            .wiggle = {.size = 1, .speed = 1}};
}

// Draws from `looks`, as the sparks and splashes do, while `Coins` draws from `random`. Using
// `random` here would change the numbers that the next coins get.
void thump(Game& game) {
    const SoundId sound = game.looks.pick<SoundId>({Sound::sound_hit1, Sound::sound_hit2});
    game.audio.play(sound, game.looks.real(0.6, 1.2));
}

}  // namespace

void Firework(Game& game, Point at, Colour first, Colour second) { firework(game, at, mix(first, second), {0.3, 0.5}); }

void Firework_small(Game& game, Point at, Colour first, Colour second) {
    firework(game, at, mix(first, second), {0.1, 0.3});
}

void Fruitspark(Game& game, Point at, Colour first, Colour second) {
    game.emit(Layer::front,
              {.sprite = Sprite::s_glow,
               .colour = mix(first, second),
               .size = {0.5, 0.8},
               .life = {10, 20},
               .direction = any_way,
               .speed = {1, 2},
               .gravity = 0.1},
              at, 40);
}

void Splash(Game& game, Point at) {
    game.emit(Layer::front, drops({0.2, 1}, {20, 25}, {3, 5.5}, 0.35, 0.4), Region::around(at, 5, 0), 30);
    game.audio.play(Sound::sound_splash, game.looks.pick({1., 1.1, 1.2}));
}

// As many drops as in `Splash`, but larger, faster and longer-lived.
void BigSplash(Game& game, Point at) {
    game.emit(Layer::front, drops({1, 3}, {25, 30}, {4, 6.5}, 0.3, 0.5), Region::around(at, 5, 0), 30);
    game.audio.play(Sound::sound_splash, game.looks.pick({0.8, 0.9, 1.}), 0.8);
}

void Hitme(Game& game) {
    constexpr ParticleLook sparks{.sprite = Sprite::s_glow,
                                  .size = {0.3, 0.7},
                                  .life = {10, 20},
                                  .direction = upward,
                                  .speed = {1, 3},
                                  .gravity = 0.2};
    constexpr ParticleLook stars{.sprite = Sprite::s_twinkle,
                                 .colour = colour::yellow,
                                 .size = {0.1, 0.2},
                                 .life = {10, 20},
                                 .direction = upward,
                                 .speed = {1, 2}};
    const Point feet = game.hero().beside(0, 2);
    game.emit(Layer::front, sparks, feet, 6);
    // The number may be 0, so some stomps show sparks without stars.
    game.emit(Layer::front, stars, feet, game.looks.between(0, 2));
    thump(game);
}

// The sparks are made in `Hitweapon2` alone, so the loud and the silent hit look the same.
void Hitweapon(Game& game, Point at) {
    Hitweapon2(game, at);
    thump(game);
}

void Hitweapon2(Game& game, Point at) {
    constexpr ParticleLook sparks{.sprite = Sprite::s_glow,
                                  .size = {0.5, 0.7},
                                  .life = {10, 20},
                                  .direction = upward,
                                  .speed = {2, 4},
                                  .gravity = 0.3};
    game.emit(Layer::front, sparks, at, 10);
}

// A burst of one keeps exactly the size it was given; several get sizes up to 0.3 larger so that
// they differ. In the same way a speed of 2 becomes 2 to 3, but 0 stays 0, so a resting picture
// does not drift off.
void Gui_Part(Game& game, Point at, const HudBurst& burst) {
    game.emit(Layer::hud,
              {.sprite = burst.sprite,
               .colour = mix(burst.first, burst.second),
               .size = {burst.size, burst.size + (burst.count > 1 ? 0.3 : 0)},
               .growth = static_cast<float>(burst.growth),
               .life = 20,
               .alpha = {1, 0},
               .direction = any_way,
               .speed = {burst.speed, burst.speed + (burst.speed > 0)}},
              at, burst.count);
}

void Coins(Game& game, Point at, int count) {
    // Zero has to leave here, because the floor below would turn it into one coin.
    if (count == 0) return;
    Random& random = game.random;
    // Three times in seven the count stays, three times it changes by 1, and once by 2.
    const int change = random.pick({0, 0, 0, 1, 1, 1, 2});
    // The sign is drawn separately. A count of 1 with a change of -2 would be -1, and the floor
    // makes it 1, so whoever pays at all pays at least one coin.
    count = std::max(1, count + random.sign() * change);
    // Added after the floor, so the extra coins are never swallowed by it.
    if (game.exists<item_coin>()) count += random.between(0, 4);
    // Counts the coins as they are tossed, whether or not they are picked up.
    game.global.totcoins += count;
    for (int coin = 0; coin < count; ++coin) {
        // Each starts 10 above the point and flies up, since y grows downward, with a random drift
        // to either side.
        toss_coin(game, at + Point{0, -10}, {random.real(-2, 2), random.real(-5, -2)});
    }
}

}  // namespace acornaut
