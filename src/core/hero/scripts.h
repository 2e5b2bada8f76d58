// The hero's own workings, shared among the files of this folder and with the touch pad.
#pragma once

#include "core/hero/hero.h"

namespace acornaut {

// What the keys and the pad ask for.
void Hero_walkleft(Hero& hero);
void Hero_walkright(Hero& hero);
void Hero_walkrelease(Hero& hero);
void Hero_jump(Hero& hero);
void cut_jump(Hero& hero);
void stop_climbing(Hero& hero);
void Hero_weapon(Hero& hero);
void Hero_up(Hero& hero);
void Hero_duck(Hero& hero);

// His body, frame by frame.
void step_physics(Hero& hero);
void end_step_physics(Hero& hero);
void grab_ladder(Hero& hero, ladder& rungs);
void grab_bar(Hero& hero, hangblock& bar);
void choose_sprite(Hero& hero);

// His actions.
void step_actions(Hero& hero);
void release_shot(Hero& hero);

// The fire mode.
bool trigger_fire_mode(Hero& hero);
void ignite(Hero& hero);
void step_fire_mode(Hero& hero);
/// The flames that stream from him once he has caught fire.
void keep_flames(Hero& hero);

/// By key or by either finger.
bool holds(const Hero& hero, Key key, PadKey pad_key);

}  // namespace acornaut
