/*
 * Emits ready-made particle effects from a table of recipes. emit_effect takes a copy of the
 * recipe that the effect's number selects, gives it the caller's colour, scales it and hands it to
 * the layer. Rain and snow branch off to a strip above the view, where the size changes their
 * number instead of their look.
 */
#include "platform/stock_effects.h"

#include "sprites/shapes.h"

namespace acornaut {
namespace {

/// At medium size.
struct Recipe {
    ParticleLook look;
    int count = 1;
    double scatter = 0;
};

constexpr Spread any_way{0, 360};

constexpr ParticleLook swelling(SpriteId sprite, Point stretch) {
    return {.sprite = sprite, .size = 0.05, .growth = 0.12, .life = {13, 15}, .alpha = {1, 0.5, 0}, .stretch = stretch};
}

// The shrinking matches the life: 25 times 0.028 is 0.7, the whole starting size. Change one of
// the three and the others must follow.
constexpr ParticleLook glinting(SpriteId sprite) {
    return {
        .sprite = sprite, .size = 0.7, .growth = -0.028, .life = 25, .alpha = {1, 1, 0}, .angle = any_way, .spin = 2};
}

// A rise of 0 gives smoke that stays in place, and 2.5 gives speeds from 1.875 to 2.5. Even the
// smallest puff keeps some size to the end, as 28 times 0.006 takes only 0.168 from 0.3.
constexpr ParticleLook smoking(double rise) {
    return {.sprite = Sprite::shape_smoke,
            .size = {0.3, 0.55},
            .growth = -0.006,
            .life = 28,
            .alpha = {0.5, 0.3, 0},
            .direction = heading::up,
            .speed = {rise * 0.75, rise},
            .angle = any_way};
}

/// In the order of `Effect`.
constexpr Recipe recipes[]{
    {{.sprite = Sprite::shape_explosion,
      .size = 0.2,
      .growth = 0.05,
      .life = {12, 17},
      .alpha = {0.7, 0.4, 0},
      .direction = any_way,
      .speed = {1, 3},
      .acceleration = -0.15,
      .angle = any_way},
     14},
    {swelling(Sprite::shape_ring, {1, 1})},
    {swelling(Sprite::shape_ring, {1.6, 0.8})},
    {{.sprite = Sprite::shape_flare,
      .size = {0.1, 0.2},
      .life = {20, 30},
      .alpha = {1, 0.7, 0},
      .direction = any_way,
      .speed = {0.5, 4.5},
      .gravity = 0.13},
     80},
    {smoking(0), 8, 10},
    {smoking(2.5), 8, 10},
    {glinting(Sprite::shape_star)},
    {glinting(Sprite::shape_spark)},
    {glinting(Sprite::shape_flare)},
    {{.sprite = Sprite::shape_cloud, .size = 3, .life = 100, .alpha = {0, 0.3, 0}, .stretch = {1, 0.5}}},
    {{.sprite = Sprite::shape_line,
      .size = {0.2, 0.3},
      .life = 45,
      .alpha = 0.4,
      .direction = 260,
      .speed = 7,
      .points_ahead = true},
     4},
    {{.sprite = Sprite::shape_snow,
      .size = {0.06, 0.16},
      .life = 110,
      .alpha = 0.6,
      .direction = {240, 300},
      .speed = {2.5, 3},
      .angle = any_way,
      .wiggle = {.direction = 20}},
     2},
};

Spread times(Spread spread, double factor) { return {spread.low * factor, spread.high * factor}; }

}  // namespace

void emit_effect(ParticleLayer& layer, Effect effect, EffectSize size, Colour colour, Point at, const View& view,
                 Random& random) {
    // In the order of `EffectSize`, as the size is used as an index.
    constexpr float factors[]{0.55, 1, 1.8};
    const float factor = factors[static_cast<int>(size)];
    // A copy, so the changes below leave the table as it is.
    auto [look, count, scatter] = recipes[static_cast<int>(effect)];
    look.colour = colour;

    if (effect == Effect::rain || effect == Effect::snow) {
        // The strip is 10 high and ends 10 above the view. It sticks out 40 to the left and 60 to
        // the right, so that slanting paths can also enter from the sides. Large rain asks for 4 *
        // 1.8 = 7.2 particles.
        layer.emit(look, {view.at(-40, -20), view.at(View::width + 60, -10)}, count * factor, random);
        return;
    }
    look.size = times(look.size, factor);
    look.speed = times(look.speed, factor);
    // Growth must scale along with size, or a large star, starting at 1.26, would not shrink to
    // nothing within its life. Life, gravity and acceleration stay as in the recipe.
    look.growth *= factor;
    layer.emit(look, Region::around(at, scatter * factor, scatter * factor), count, random);
}

}  // namespace acornaut
