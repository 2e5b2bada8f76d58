// Chooses a room's music in its first step, and goes.
#include "core/contracts/arena.h"
#include "core/presentation.h"
#include "flow/services.h"

namespace acornaut {
namespace {

/// For the rooms from `first` to `last` in playing order.
struct Track {
    // Both ends belong to the range. A single room has itself at both ends.
    Room first, last;
    SoundId music;
};

using enum Room;

// These apply only while a fight is on. The same rooms are covered by `room_tracks` as well, for
// the time before and after it.
constexpr Track boss_tracks[]{
    {Level_1d, Level_1d, Sound::music_danger},          {Level_2c, Level_2c, Sound::music_action},
    {Level_3d, Level_3d, Sound::music_bossdragon},      {Level_4g, Level_4g, Sound::music_bosswitch},
    {Level_5boss, Level_5boss, Sound::music_bossdisco}, {Level_6f, Level_6f, Sound::music_bossrobot},
};

constexpr Track room_tracks[]{
    {Prologue_1, Prologue_1, Sound::music_mystery},
    {Prologue_2, Prologue_2, Sound::music_temple},
    {Prologue_3, Prologue_3chase, Sound::music_spaceship},
    {Level_1a, Level_1d, Sound::music_fields},
    {Level_2a, Level_2c, Sound::music_forest},
    {Level_2cs1, Level_2cs1, Sound::music_mystery},
    {Level_2cs3, Level_2cs3, Sound::music_villains},
    {Level_3a, Level_3d, Sound::music_caves},
    {Level_4a, Level_4c, Sound::music_woods},
    {Level_4d, Level_4e, Sound::music_temple},
    {Level_4f, Level_4g, Sound::music_mansion},
    {Level_5a, Level_5c, Sound::music_mountains},
    {Level_5e, Level_5g, Sound::music_mountains},
    {Level_6a, Level_6a, Sound::music_caves},
    {Level_6b, Level_6f, Sound::music_city},
    {Level_6sh, Level_6sh, Sound::music_caves},
};

// Compares rooms by their order in the enumeration, so moving a room there can change its music.
// The first matching row wins, and a room that no row covers gets `otherwise`.
SoundId track_for(Room room, std::span<const Track> tracks, SoundId otherwise) {
    const auto found =
        std::ranges::find_if(tracks, [room](Track one) { return one.first <= room && room <= one.last; });
    return found == tracks.end() ? otherwise : found->music;
}

}  // namespace

class start_music final : public Actor {
    void on_step() override {
        SoundId track = track_for(room(), room_tracks, Sound::music_space);
        const boss_start* arena = first<boss_start>();
        // The room's own track is the fallback here, so a fight in a room without a boss track
        // changes nothing. In Level_1d, music_fields plays until the fight is on, and a
        // start_music made after that picks music_danger.
        if (arena && arena->fight_is_on()) track = track_for(room(), boss_tracks, track);
        Music(game(), track, 5);
        destroy();
    }
};

// The choice is made anew for each actor made here, so calling this again once a fight has begun
// or ended is what switches the track.
void start_room_music(Game& game) { game.create<start_music>(game.view.corner()); }

namespace {
const auto definition = define<start_music, Actor>("start_music");
}

}  // namespace acornaut
