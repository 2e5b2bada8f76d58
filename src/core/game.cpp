/*
 * Sets up the particle layers, passes particles on to them only while they are shown, and finds
 * the hero and the console that a room must have.
 */
#include "core/game.h"

#include <stdexcept>

#include "core/console/console.h"
#include "core/hero/hero.h"

namespace acornaut {
namespace {

template <class T>
T& required(T* object) {
    // A room built without one fails here with its type's name, not later on a null pointer.
    if (!object) throw std::logic_error("the room has no " + std::string(type_of<T>()->name));
    return *object;
}

}  // namespace

Game::Game(const Devices& devices, std::uint64_t seed) : World(devices, seed) {
    // particles() uses the Layer value as an index, so this order must match the enum: front,
    // rear, HUD.
    for (const int depth : {depths::front_particles, depths::rear_particles, depths::hud_particles}) {
        particle_layers.emplace_back(depth);
    }
    particles(Layer::hud).on_screen = true;
}

Hero& Game::hero() const { return required(first<Hero>()); }
console& Game::controller() const { return required(first<console>()); }

void Game::emit(Layer layer, const ParticleLook& look, const Region& region, double count) {
    if (shows_particles) particles(layer).emit(look, region, count, looks);
}

void Game::effect(Layer layer, Effect effect, EffectSize size, Colour colour, Point at) {
    if (shows_particles) emit_effect(particles(layer), effect, size, colour, at, view, looks);
}

// Every field not named here falls back to its default in Globals.
void Game::on_new_run() { global = {.pc = !touch_screen}; }

void Game::on_room_built() { controller().open_view(); }

}  // namespace acornaut
