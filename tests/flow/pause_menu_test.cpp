/*
 * Checks that the pause menu freezes the game, resumes it, leaves for the title or quits, by key
 * and by touch. The tests steer through Play alone: a tap of escape opens the panel, some frames
 * let its discs arrive, and a digit, a finger or a second escape settles what follows. The last
 * test turns to a shop, whose panel has to keep the pause menu away.
 */
#include "core/panel.h"
#include "items/services.h"
#include "support/play.h"

namespace acornaut {
namespace {

void pause(Play& play) {
    play.tap(Key::escape);
    play.run(12);
}

TEST(PauseMenu, HoldsTheHeroInMidAirUntilThePlayerReturns) {
    Play play;
    play.drop_hero_at({96, 40});
    const Hero& hero = play.hero();
    play.tap(Key::escape);
    // Read only after the tap, so any fall before the pause took hold does not count.
    const double height = hero.y;
    play.tap(Key::digit3);  // The discs are still sliding in.
    play.run(60);
    EXPECT_EQ(hero.y, height);

    play.tap(Key::escape);
    play.tap(Key::digit3);  // Too late.
    play.run(15);
    EXPECT_FALSE(play.game.has_quit());
    EXPECT_FALSE(play.game.exists<Panel>());
    EXPECT_EQ(play.game.count<Hero>(), 1);
    // y grows downwards, so a larger value means that he is falling again.
    EXPECT_GT(hero.y, height);
}

TEST(PauseMenu, ExitsToTheTitleByKeyAndQuitsByTouch) {
    Play exiting;
    exiting.global.money = 50;
    pause(exiting);
    exiting.tap(Key::digit2);
    exiting.run(4);
    EXPECT_EQ(exiting.game.room(), Room::Menu);
    EXPECT_EQ(exiting.global.money, 0);

    Play quitting;
    pause(quitting);
    // Touches arrive in units three times finer than the view: the point 250, 120 is sent as 750,
    // 360.
    quitting.input.fingers[0] = {.down = true, .at = Point{250, 120} * 3};
    quitting.run(5);
    EXPECT_TRUE(quitting.game.has_quit());
}

TEST(PauseMenu, AWalkLetGoWhileFrozenHasEndedWhenThePlayerReturns) {
    Play play;
    play.run(10, Key::right);
    play.run(1, {Key::right, Key::escape});
    play.run(20);  // He lets go of the key while the menu is up.
    play.tap(Key::escape);
    play.run(20);
    const double stopped = play.hero().x;
    play.run(10);
    EXPECT_EQ(play.hero().x, stopped);
    EXPECT_EQ(play.hero().velocity.x(), 0);
}

TEST(PauseMenu, NeverOpensOverAShopThatIsOpening) {
    Play play;
    play.global.money = 30;
    open_shop(play.game, {}, {{{Kind::heart, 50}}});
    play.run(2);
    play.tap(Key::escape);
    // One panel is the shop's own; a pause menu on top would make two.
    EXPECT_EQ(play.game.count<Panel>(), 1);
    play.run(20);
    play.tap(Key::escape);
    EXPECT_EQ(play.game.count<Panel>(), 1);
}

}  // namespace
}  // namespace acornaut
