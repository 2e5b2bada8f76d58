#pragma once

#include "core/globals.h"
#include "platform/stock_effects.h"
#include "platform/world.h"
#include "rooms.h"

namespace acornaut {

class Hero;
class console;

/// The three particle layers.
enum class Layer {
    ps1,  ///< In front of the actors.
    ps2,  ///< Behind them.
    ps3,  ///< Over the HUD, in the view's coordinates.
    front = ps1,
    rear = ps2,
    hud = ps3,
};

/// Smaller is nearer. Actors lie between the front and the rear particles, scenery behind those.
namespace depths {
/// A dialog's box lies over the HUD, so that a speaker near the view's left edge is not read through the weapon ring.
inline constexpr int hud_particles = -100001, panel = -100000, dialog = -99500, hud_icon = -99000, hud = -98000,
                     speech = -50000, fade = -20000, front_particles = -85, hero = 0, rear_particles = 100,
                     platform_tiles = 999997;
}  // namespace depths

/// A world that plays Acornaut.
class Game final : public World {
public:
    Game(const Devices& devices, std::uint64_t seed);

    Globals global;

    /// Whoever stands in for him now: `Hero`, `Dummy` or `HeroDead`. Every room has one, and one `console`.
    Hero& hero() const;
    console& controller() const;

    ParticleLayer& particles(Layer layer) { return particle_layers[static_cast<int>(layer)]; }
    /// For a stream, call it in every step. A count of 0.25 gives one particle in four calls.
    void emit(Layer layer, const ParticleLook& look, const Region& region, double count = 1);
    void effect(Layer layer, Effect effect, EffectSize size, Colour colour, Point at);

private:
    void on_new_run() override;
    void on_room_built() override;
};

}  // namespace acornaut
