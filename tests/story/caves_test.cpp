#include "core/speech/dialog.h"
#include "support/play.h"

namespace acornaut {
namespace {

/// Reads every dialog and otherwise holds the keys. True once the room is about to be left.
bool play_to_exit(Play& play, KeySet keys) {
    for (int frame = 0; frame < 3000 && !play.game.change_pending(); ++frame) {
        const KeySet reading = frame % 2 == 0 ? KeySet(Key::enter) : KeySet();
        play.run(1, play.game.exists<dialog>() ? reading : keys);
    }
    return play.game.change_pending() && !play.hero().dead();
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

}  // namespace
}  // namespace acornaut
