// Sparks, smoke and spray. They are only looks: nothing in the game can tell whether they are there.
//
// A look is a plain value, and each particle takes what it needs of it at birth. So there is nothing to register or to
// free, and a stream is simply an object that emits a little in every step.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/assets.h"
#include "platform/colour.h"
#include "platform/random.h"

namespace acornaut {

class Painter;

/// One value, or two between which each particle draws its own.
struct Spread {
    float low = 0, high = 0;

    constexpr Spread() = default;
    constexpr Spread(double value) : Spread(value, value) {}
    constexpr Spread(double from, double to) : low(static_cast<float>(from)), high(static_cast<float>(to)) {}
};

/// An opacity that stays, or passes evenly through two or three values during a particle's life.
struct Fade {
    float birth, middle, death;

    constexpr Fade(double always = 1) : Fade(always, always) {}
    constexpr Fade(double from, double to) : Fade(from, (from + to) / 2, to) {}
    constexpr Fade(double from, double over, double to)
        : birth(static_cast<float>(from)), middle(static_cast<float>(over)), death(static_cast<float>(to)) {}
};

/// The same for a colour, or with `mix` a blend of two that each particle draws for itself.
struct Hues {
    Colour birth, middle, death;
    bool mixed = false;

    constexpr Hues(Colour always = {}) : Hues(always, always) {}
    constexpr Hues(Colour from, Colour to) : Hues(from, blend(from, to, 0.5), to) {}
    constexpr Hues(Colour from, Colour over, Colour to) : birth(from), middle(over), death(to) {}
};

constexpr Hues mix(Colour a, Colour b) {
    Hues hues(a, b);
    hues.mixed = true;
    return hues;
}

/// How far a particle's values swing to and fro around their true course.
struct Wiggle {
    float size = 0, speed = 0, direction = 0;
};

/// Designated initialisers must keep this order. Plain shapes are in "sprites/shapes.h".
struct ParticleLook {
    SpriteId sprite;
    Hues colour;
    Spread size = 1;
    float growth = 0;
    Spread life = 100;
    Fade alpha;
    Spread direction = 0;
    Spread speed = 0;
    float gravity = 0;  ///< Downward, unless `gravity_direction` says otherwise.
    float gravity_direction = heading::down;
    float acceleration = 0;
    float turn = 0;  ///< Degrees a frame added to the direction.
    Spread angle = 0;
    float spin = 0;
    bool points_ahead = false;  ///< The picture turns with the direction.
    Point stretch{1, 1};
    Wiggle wiggle;
    bool random_frame = false;
    bool additive = false;
    std::uint32_t brood = 0;  ///< Marks them, so that what made them can send them off later (see `send_off`).
};

/// Where particles are born.
struct Region {
    enum class Form { rectangle, ellipse, line };

    Point from, to;
    Form form = Form::rectangle;

    constexpr Region(Point point) : from(point), to(point) {}
    constexpr Region(const Box& box) : from(box.left, box.top), to(box.right, box.bottom) {}
    constexpr Region(Point corner, Point opposite, Form shape = Form::rectangle)
        : from(corner), to(opposite), form(shape) {}

    static constexpr Region around(Point centre, double across, double down, Form shape = Form::rectangle) {
        return {centre - Point{across, down}, centre + Point{across, down}, shape};
    }
};

class ParticleLayer {
public:
    explicit ParticleLayer(int layer_depth) : depth(layer_depth) {}

    int depth;
    bool visible = true;
    bool on_screen = false;  ///< Its coordinates are the view's, not the room's.

    /// A fraction of the count is a chance: 0.25 gives one particle in four calls.
    void emit(const ParticleLook& look, const Region& region, double count, Random& random);
    void advance();
    /// Those of a brood that still live go straight on that way at their speed, turning no more, and fade in and out
    /// again over the rest of their lives.
    void send_off(std::uint32_t brood, double direction);
    void clear() { particles_.clear(); }
    std::size_t size() const { return particles_.size(); }
    void draw(const Painter& painter) const;

private:
    static constexpr int wiggle_period = 16;
    /// The turns of a wiggle at each stage of its swing. Its particles share them, and a sine costs more than all the
    /// rest of a step.
    struct WiggleTurns {
        float direction;
        std::array<Turn, wiggle_period> turns;
    };

    struct Particle {
        SpriteId sprite;
        Point at, step, pull;
        float size, growth, acceleration, turn, angle, spin, stretch_x, stretch_y;
        Wiggle wiggle;
        Fade alpha;
        Hues colour;
        std::int16_t age, life, frame, phase;
        bool points_ahead, additive;
        bool any_turn;               ///< Turned at random at birth and never after.
        std::uint16_t wiggle_turns;  ///< Its wiggle's in the layer's list, if it wiggles in direction.
        std::uint32_t brood;

        void advance(std::span<const WiggleTurns> wiggles);
        int stage() const { return (age + phase) % wiggle_period; }
        double swing() const { return swing_at(stage()); }
    };

    static double swing_at(int stage);
    std::uint16_t wiggle_turns_for(float direction);

    std::vector<Particle> particles_;
    std::vector<WiggleTurns> wiggle_turns_;
};

}  // namespace acornaut
