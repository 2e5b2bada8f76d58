#include "core/speech/dialog.h"
#include "support/play.h"

namespace acornaut {
namespace {

/// Reads every dialog and otherwise holds the keys, until the room is left.
Room play_through(Room room, KeySet keys, std::optional<Point> from = {}) {
    Play play(room);
    if (from) play.drop_hero_at(*from);
    for (int frame = 0; frame < 3000 && play.game.room() == room; ++frame) {
        play.game.exists<dialog>() ? play.tap(Key::enter) : play.run(1, keys);
    }
    return play.game.room();
}

TEST(CaveScenes, EachLeadsToTheNextRoom) {
    EXPECT_EQ(play_through(Room::Level_3cs1, Key::right), Room::Level_3cs2);
    EXPECT_EQ(play_through(Room::Level_3cs2, {}), Room::Level_4cs1);
    EXPECT_EQ(play_through(Room::Level_4cs1, Key::right, Point{560, 400}), Room::Level_4a);
}

}  // namespace
}  // namespace acornaut
