/*
 * Plays the cave scenes with one key held, checking that each leads to the next and that the
 * crystal's shrinking ends with its flight.
 */
#include "story/fields/crystal.h"
#include "support/play.h"

namespace acornaut {
namespace {

/// Reads every dialog and otherwise holds the keys. True once the room is about to be left.
bool play_to_exit(Play& play, KeySet keys) {
    // Stops while the change is still pending, so run another frame before asking for the new
    // room.
    return play.read_until([&] { return play.game.change_pending(); }, keys, 3000) && !play.hero().dead();
}

TEST(CaveScenes, PlayOneAfterAnother) {
    Play play(Room::Level_3cs1);
    for (const Room next : {Room::Level_3cs2, Room::Level_4cs1}) {
        ASSERT_TRUE(play_to_exit(play, Key::right));
        play.run(1);
        ASSERT_EQ(play.game.room(), next);
    }
    play.drop_hero_at({560, 400});
    EXPECT_TRUE(play_to_exit(play, Key::right));
}

TEST(CaveScenes, TheFairysCrystalShrinksToNothingJustAsItReachesTheHero) {
    Play play(Room::Level_3cs1);
    ASSERT_TRUE(play.read_until([&] { return play.heard(Sound::sound_pop) > 0; }, Key::right, 3000));
    double last_seen = 1;
    for (int frame = 0; frame < 40 && play.game.exists<Crystalitem>(); ++frame) {
        // Read before the frame runs, because the crystal may be gone after it: 1 - 20 * 0.05 = 0.
        last_seen = play.game.first<Crystalitem>()->scale_x;
        play.run(1);
    }
    EXPECT_FALSE(play.game.exists<Crystalitem>());
    EXPECT_NEAR(last_seen, 0, 1e-9) << "twenty steps of 0.05";
}

}  // namespace
}  // namespace acornaut
