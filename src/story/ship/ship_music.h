// The villains' ship plays its alarms over the room's music without replacing it for good: a save still brings back
// the ship's own track, yet the alarm is what plays now, and what the next track stops.
#pragma once

#include "core/presentation.h"

namespace acornaut {

inline void sound_the_alarm(Game& game, SoundId track) {
    stop_music(game);
    game.global.music = game.audio.loop(track, 1, 0);
    fade_music(game, music_gain, 5);
}

}  // namespace acornaut
