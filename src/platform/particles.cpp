/*
 * Keeps a list of self-contained particles: emitting copies a look's values and some random draws
 * into each, advancing moves them all by one step and drops the spent ones, and drawing only reads
 * them. A particle's age places its colour and opacity between birth, middle and death, and
 * together with a random phase gives the stage of its wiggle. Swinging directions use turns worked
 * out once per layer, which a particle finds by index.
 */
#include "platform/particles.h"

#include "platform/painter.h"

namespace acornaut {
namespace {

// A full layer takes no more: the rest of a count is dropped, and older particles stay.
constexpr std::size_t most_particles = 4000;

float draw_from(Spread spread, Random& random) { return static_cast<float>(random.real(spread.low, spread.high)); }

Point draw_from(const Region& region, Random& random) {
    const Point size = region.to - region.from;
    Point part{random.real(0, 1), random.real(0, 1)};
    // On a line both shares are the same, which keeps the point on the diagonal from `from` to
    // `to`.
    if (region.form == Region::Form::line) part.y = part.x;
    // The square root spreads births evenly over the area; without it they would crowd at the
    // middle.
    if (region.form == Region::Form::ellipse) part = Point{0.5, 0.5} + polar(360 * part.x, std::sqrt(part.y) / 2);
    return region.from + Point{size.x * part.x, size.y * part.y};
}

}  // namespace

void ParticleLayer::emit(const ParticleLook& look, const Region& region, double count, Random& random) {
    const Point pull = polar(look.gravity_direction, look.gravity);
    // A count of 2.25 gives two, and a third in a quarter of the calls.
    for (int left = floor_to_int(count + random.real(0, 1)); left > 0 && size() < most_particles; --left) {
        const double direction = draw_from(look.direction, random);
        const Hues& hues = look.colour;
        // Life is held to at least 1, since drawing divides by it, and to 30000 at most to fit 16
        // bits.
        particles_.push_back({
            .sprite = look.sprite,
            .at = draw_from(region, random),
            .step = polar(direction, draw_from(look.speed, random)),
            .pull = pull,
            .size = draw_from(look.size, random),
            .growth = look.growth,
            .acceleration = look.acceleration,
            .turn = look.turn,
            .angle = draw_from(look.angle, random),
            .spin = look.spin,
            .stretch_x = static_cast<float>(look.stretch.x),
            .stretch_y = static_cast<float>(look.stretch.y),
            .wiggle = look.wiggle,
            .alpha = look.alpha,
            .colour = hues.mixed ? blend(hues.birth, hues.death, random.real(0, 1)) : hues,
            .age = 0,
            .life = static_cast<std::int16_t>(std::clamp(whole(draw_from(look.life, random)), 1, 30000)),
            .frame = static_cast<std::int16_t>(look.random_frame ? random.between(0, look.sprite->frames - 1) : 0),
            .phase = static_cast<std::int16_t>(random.between(0, wiggle_period - 1)),
            .points_ahead = look.points_ahead,
            .additive = look.additive,
            .any_turn = look.angle.high - look.angle.low >= 360 && look.spin == 0 && !look.points_ahead,
            .wiggle_turns = look.wiggle.direction != 0 ? wiggle_turns_for(look.wiggle.direction) : std::uint16_t{0},
            .brood = look.brood,
        });
    }
}

/// From -1 to 1 and back.
double ParticleLayer::swing_at(int stage) { return std::abs(stage * 4.0 / wiggle_period - 2) - 1; }

std::uint16_t ParticleLayer::wiggle_turns_for(float direction) {
    // Entries are never taken out, not even by `clear`, so an index that a particle holds stays
    // good while the list grows.
    const auto known = std::ranges::find(wiggle_turns_, direction, &WiggleTurns::direction);
    if (known == wiggle_turns_.end()) {
        WiggleTurns& added = wiggle_turns_.emplace_back(direction);
        for (int stage = 0; stage < wiggle_period; ++stage) added.turns[stage] = Turn(direction * swing_at(stage));
        return static_cast<std::uint16_t>(wiggle_turns_.size() - 1);
    }
    return static_cast<std::uint16_t>(known - wiggle_turns_.begin());
}

void ParticleLayer::Particle::advance(std::span<const WiggleTurns> wiggles) {
    const auto lengthened = [](Point vector, double by) {
        const double length = distance_between({}, vector);
        // A vector of no length has no direction to grow in and stays as it is. Slowing stops at 0
        // and does not reverse.
        return length > 0 ? vector * (std::max(0., length + by) / length) : vector;
    };

    ++age;
    size += growth;
    angle += spin;
    if (acceleration != 0) step = lengthened(step, acceleration);
    if (turn != 0) step = rotated(step, turn);
    step = step + pull;

    // The wiggle bends a copy, so `step` keeps the true course and the swings do not add up.
    Point move = step;
    if (wiggle.speed != 0) move = lengthened(move, wiggle.speed * swing());
    if (wiggle.direction != 0) move = wiggles[wiggle_turns].turns[stage()].of(move);
    at = at + move;
}

void ParticleLayer::advance() {
    for (Particle& particle : particles_) particle.advance(wiggle_turns_);
    // A size of 0 ends only those that shrink; one that starts at 0 and grows is kept.
    std::erase_if(particles_,
                  [](const Particle& one) { return one.age >= one.life || (one.size <= 0 && one.growth < 0); });
}

void ParticleLayer::send_off(std::uint32_t brood, double direction) {
    for (Particle& one : particles_) {
        if (one.brood != brood) continue;
        one.step = polar(direction, distance_between({}, one.step));
        one.pull = {};
        one.acceleration = one.turn = 0;
        one.alpha = {0, 1, 0};
    }
}

void ParticleLayer::draw(const Painter& room_painter) const {
    if (!visible) return;
    const Painter painter = on_screen ? room_painter.on_screen() : room_painter;
    for (const Particle& one : particles_) {
        // With a life of 100, age 25 gives 0.5, halfway from birth to middle, and age 75 gives
        // 1.5, halfway from middle to death.
        const double stage = 2.0 * one.age / one.life;
        const bool young = stage < 1;
        const double size = std::max(0., one.size + one.wiggle.size * one.swing());
        painter.sprite(one.sprite, one.frame, one.at,
                       {.tint = young ? blend(one.colour.birth, one.colour.middle, stage)
                                      : blend(one.colour.middle, one.colour.death, stage - 1),
                        .alpha = young ? one.alpha.birth + (one.alpha.middle - one.alpha.birth) * stage
                                       : one.alpha.middle + (one.alpha.death - one.alpha.middle) * (stage - 1),
                        .scale = {size * one.stretch_x, size * one.stretch_y},
                        .rotation = one.angle + (one.points_ahead ? direction_between({}, one.step) : 0),
                        .additive = one.additive,
                        .any_turn = one.any_turn});
    }
}

}  // namespace acornaut
