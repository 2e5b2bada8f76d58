/*
 * Presses enter on the start card twice: first it begins a new game in its level, then, after a
 * restart, it continues the saved one with its 7 coins.
 */
#include "support/play.h"

namespace acornaut {
namespace {

TEST(StartCard, BeginsANewGameAndThenOffersToContinueIt) {
    Play play(TestRoom(Room::Menu).place(type_named("start_card"), {}, {{"level", "Level_1b"}}));
    play.tap(Key::enter);
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1b; }));
    play.global.money = 7;
    play.save();

    play.game.restart();
    play.run(2);
    play.tap(Key::enter);
    EXPECT_EQ(play.game.room(), Room::Level_1b);
    EXPECT_EQ(play.global.money, 7);
}

}  // namespace
}  // namespace acornaut
