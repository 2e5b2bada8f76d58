// Explosions, splashes, sparks, earthquakes and bursts of coins.
#pragma once

#include "core/game.h"

namespace acornaut {

class Actor;

/// A large blast that hurts enemies and the hero.
void Explode(Game& game, Point at);
/// Spares the hero.
void Explode_nohit(Game& game, Point at);
/// Spares the hero, and breaks `xblock`s.
void Explode_cannon(Game& game, Point at);
/// A small blast that hurts enemies and the hero.
void Explode2(Game& game, Point at);
/// Looks like that, and hurts nobody.
void Explode_small(Game& game, Point at);

void Firework(Game& game, Point at, Colour first, Colour second);
void Firework_small(Game& game, Point at, Colour first, Colour second);
void Fruitspark(Game& game, Point at, Colour first, Colour second);
void Splash(Game& game, Point at);
void BigSplash(Game& game, Point at);

/// A stomp's sparks and thud, at the hero's feet.
void Hitme(Game& game);
void Hitweapon(Game& game, Point at);
/// Without the sound.
void Hitweapon2(Game& game, Point at);

struct HudBurst {
    SpriteId sprite;
    Colour first, second;
    double size = 1, growth = 0, speed = 0;
    int count = 1;
};
/// `at` is measured from the view's corner.
void Gui_Part(Game& game, Point at, const HudBurst& burst);

inline constexpr int endless = -1;

/// An earthquake. `smoke` adds dust and falling rocks.
void Shake(Game& game, int frames, bool smoke = false);
/// Sparks that crackle around the target's origin (`ymiddle`) or above it, and follow it until it is gone.
Object& Electrify(const Object& target, bool ymiddle, int frames);
/// The same where the object stands now, whatever becomes of it.
Object& Electrify_place(const Object& of, bool ymiddle, int frames);

/// `firedebris` at random points of a box.
void scatter_embers(Game& game, const Box& box, int count);
/// Sets a speck drifting as embers and snowflakes do: a light fall, a faint look, a small and random size.
void set_drifting(Actor& speck);
/// About so many coins spring from a point.
void Coins(Game& game, Point at, int count);

// These need no settings: make them with `create(type_of<debris>(), at)`.
class debris;
class bubbles;
class shaker;

}  // namespace acornaut
