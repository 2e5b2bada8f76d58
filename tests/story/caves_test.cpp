#include "support/play.h"

namespace acornaut {
namespace {

/// Reads every dialog and otherwise holds the keys. True once the room is about to be left.
bool play_to_exit(Play& play, KeySet keys) {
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

}  // namespace
}  // namespace acornaut
