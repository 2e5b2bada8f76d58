// The Boss speaks to his crew from a big screen. It switches on, and then his face rests and flickers now and then.
#pragma once

#include "story/kit/scene.h"

namespace acornaut {

/// Switches the screen on at a point. The scene's flicker timer must then call `flicker_boss_screen`.
npc& switch_on_boss_screen(Actor& scene, Point at, TimerId flicker);
void flicker_boss_screen(npc& screen, Actor& scene, TimerId flicker);

}  // namespace acornaut
