/*
 * Follows a change of room from the exit that starts it, through the fade, to the opening, the
 * save and the music of the room that comes next. Each test lays out a TestRoom, hands it to Play
 * and counts frames, as much of what is checked is timing. The music cases work differently: they
 * set the arena's state by hand and call start_room_music themselves.
 */
#include "core/contracts/arena.h"
#include "core/presentation.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "support/play.h"

namespace acornaut {

class level_name;
class level_next;
class Mushroom;
class save_game;
class score_apple;

namespace {

TEST(RoomChange, TheExitForgetsTheRoomAndAddsWhatItHeldToTheWorld) {
    Play play(TestRoom(Room::Level_1a)
                  .place<level_next>({300, 0})
                  .place<score_apple>({500, 150})
                  .place<score_apple>({540, 150})
                  .place<Mushroom>({600, 208}));
    // A key as get_saveid builds it: x 40 and y 208, each padded to four places, then room number
    // 3.
    play.global.save.add("  40 2083");
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1b; }, Key::right));
    // The totals match what was placed, two apples and one mushroom, whether or not the hero took
    // them on his way.
    EXPECT_EQ(play.global.totfruit, 2);
    EXPECT_EQ(play.global.totenemies, 1);
    EXPECT_FALSE(play.global.save.holds("  40 2083"));
}

TEST(RoomChange, AFadeOutTakesItsTimeAndACutWithoutAVeilTakesNone) {
    for (const auto& [veiled, frames] : {std::pair{true, 60}, {false, 1}}) {
        TestRoom room(Room::Level_1a);
        if (veiled) room.place<fade_in>({});
        Play play(room);
        // Lets the veil finish its usual opening of 40 frames before the fade out begins.
        play.run(40);
        Fade_level(play.game, 2, Room::Level_1c);
        // Stops one frame short of the change: 59 frames with a veil, none without. The next frame
        // makes the change pending, and the one after it enters the room.
        play.run(frames - 1);
        EXPECT_FALSE(play.game.change_pending()) << veiled;
        play.run(1);
        EXPECT_TRUE(play.game.change_pending()) << veiled;
        play.run(1);
        EXPECT_EQ(play.game.room(), Room::Level_1c) << veiled;
    }
}

TEST(RoomChange, EachRoomComesOutOfTheBlackAtItsOwnPaceAndToItsOwnShade) {
    struct Opening {
        Room room;
        int frames;
        double alpha;
    };
    for (const auto& [room, frames, alpha] : {
             Opening{Room::Level_1b, 20, 0.5},  // halfway through the usual 40 frames
             {Room::Intro2, 60, 0.5},           // three times slower
             {Room::Prologue_1, 60, 0.4},       // and stays dim
             {Room::Prologue_2, 60, 0.7},
             {Room::Prologue_orbit, 240, 1},  // black until its scene lifts it
             {Room::Level_4a, 1, 0},          // shown at once
         }) {
        Play play(room);
        play.run(frames);
        // Over the usual 40 frames alpha drops by 0.025 a frame on average, so a tolerance of 0.01
        // still tells neighbouring frames apart there.
        EXPECT_NEAR(play.the<fade_in>().alpha, alpha, 0.01) << name_of(room);
    }
}

TEST(Banner, APlacedOneSavesOnArrivalAndNotAgainAfterADeath) {
    Play play(TestRoom(Room::Level_2a).place<level_name>({}, {{"level", "Level 2"}, {"name", "Dididu forest"}}));
    play.run(5);
    // The file is optional and is dereferenced below, so the test has to stop here if nothing was
    // saved.
    ASSERT_TRUE(play.storage.file);
    EXPECT_EQ(play.storage.file->text("Data", "level", ""), "Level_2a");
    play.die_and_return();
    // A marker set after the return: a second save by the banner would write 123 to the file.
    play.global.money = 123;
    play.run(10);
    EXPECT_NE(play.storage.file->real("Data", "coins", 0), 123);
}

/// The boss's track only while his arena closes in or stands ready; a room that no world claims gets the space theme.
TEST(RoomMusic, TheRoomsTrackOrTheBossTrackWhileTheFightIsOn) {
    using enum boss_start::Action;
    const struct {
        Room room;
        std::optional<boss_start::Action> arena;
        SoundId track;
    } cases[]{
        {Room::Level_1d, roll, Sound::music_danger},
        {Room::Level_1d, ready, Sound::music_danger},
        {Room::Level_1d, end, Sound::music_fields},
        {Room::Level_6f, ready, Sound::music_bossrobot},
        {Room::Level_5d, {}, Sound::music_space},
        {Room::Level_5e, {}, Sound::music_mountains},
        {Room::Level_5boss, {}, Sound::music_space},
        {Room::Level_2cs2, {}, Sound::music_space},
        {Room::Prologue_3chase, {}, Sound::music_spaceship},
    };
    for (const auto& [room, arena, track] : cases) {
        SCOPED_TRACE(static_cast<int>(room));
        TestRoom layout(room);
        // A row without an action gets no arena at all, which is a different case from an arena
        // whose fight has ended.
        if (arena) layout.place<boss_start>({400, TestRoom::floor_y});
        Play play(layout);
        // The action is set directly, which spares playing the fight, and before the music starts,
        // since the expected track depends on it.
        if (arena) play.the<boss_start>().action = *arena;
        start_room_music(play.game);
        play.run(1);
        EXPECT_EQ(play.global.musicname, track);
    }
}

}  // namespace
}  // namespace acornaut
