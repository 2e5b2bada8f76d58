// Ready-made bursts of particles, for when a thing needs a puff and not a look of its own.
#pragma once

#include "platform/particles.h"
#include "platform/view.h"

namespace acornaut {

enum class Effect { explosion, ring, ellipse, firework, smoke, rising_smoke, star, spark, flare, cloud, rain, snow };
enum class EffectSize { small, medium, large };

/// Rain and snow fall over the whole view, wherever `at` is.
void emit_effect(ParticleLayer& layer, Effect effect, EffectSize size, Colour colour, Point at, const View& view,
                 Random& random);

}  // namespace acornaut
