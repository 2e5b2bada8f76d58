/*
 * Tries the parts that cutscenes are built from: the camera pan, the markers that keep the HUD
 * away, and the dialog box with its hold on the hero. Each test makes the objects itself in a
 * plain room and steps a known number of frames, so positions can be compared with exact numbers.
 */
#include "core/contracts/movie.h"
#include "core/speech/dialog.h"
#include "story/kit/scene.h"
#include "support/play.h"
#include "world/carried/pickup.h"

namespace acornaut {

class Mushroom;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Cutscene, APanThatLandsOnItsGoalGoesOnUntilItHasPassedIt) {
    Play play;
    view_pan& pan = play.game.create<view_pan>({10, 10});
    // Two frames at (-1, 1) take it from (10, 10) to (8, 12), exactly the goal.
    pan.velocity.set(-1, 1);
    play.run(2);
    ASSERT_EQ(pan.position(), (Point{8, 12}));
    EXPECT_FALSE(pan.stop_at({8, 12})) << "standing on the goal is not yet passing it";
    EXPECT_EQ(pan.velocity.x(), -1);

    // This frame would carry it on to (7, 13), past the goal, so stop_at now answers true and the
    // pan stands at (8, 12) again.
    play.run(1);
    EXPECT_TRUE(pan.stop_at({8, 12}));
    EXPECT_EQ(pan.position(), (Point{8, 12}));
}

TEST(Cutscene, WhenThePanGoesTheCameraGlidesBackForTwentyFramesAndThenJumpsToTheHero) {
    Play play(TestRoom(Room::Level_practice, 2000));
    play.run(5);
    view_pan& pan = play.game.create<view_pan>(play.hero().position() + Point{1000, 0});
    play.run(5);
    const double far = play.game.view.x;
    ASSERT_GT(far, 800);

    pan.destroy();
    int frames = 0;  // until the camera is back on the hero
    // Here last is the view before the frame just run. The step that reaches 0 is exempt from the
    // limit of 6: twenty steps of 6 cover only 120 of the more than 800, and the jump covers the
    // rest. The bound of 30 ends the loop if the camera never returns.
    for (double last = far; play.game.view.x > 0 && frames < 30; last = play.game.view.x) {
        play.run(1);
        ++frames;
        if (play.game.view.x > 0) {
            EXPECT_LE(last - play.game.view.x, 6 + 1e-9) << frames;
        }
    }
    EXPECT_EQ(play.game.view.x, 0) << "at last it jumps the rest of the way";
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);
}

TEST(Cutscene, TheHudStaysAwayWhileAnyMarkerIsLeftAndSlidesOnlyOutsideAPause) {
    Play play;
    console& hud = play.the<console>();
    play.run(20);
    ASSERT_DOUBLE_EQ(hud.offset, 0);

    // The pause is set before the markers exist, so the slide has no frame in which to start.
    hud.pause = true;
    movie& first = play.game.create<movie>({});
    movie& second = play.game.create<movie>({});
    play.run(10);
    EXPECT_DOUBLE_EQ(hud.offset, 0) << "a pause holds the slide";
    hud.pause = false;
    play.run(10);
    EXPECT_DOUBLE_EQ(hud.offset, -60);

    first.destroy();
    play.run(10);
    EXPECT_DOUBLE_EQ(hud.offset, -60) << "one marker is still there";
    second.destroy();
    play.run(10);
    EXPECT_DOUBLE_EQ(hud.offset, 0);
}

TEST(Cutscene, ABoxWithoutLockGivesTheHeroBackWithHisLoadAndOneWithLockKeepsHim) {
    // Both kinds of hold go through the same two lines, so the hold alone decides whether he is
    // still taken over at the end; his load stays with him either way.
    for (const Hold hold : {Hold::until_end, Hold::lock}) {
        Play play(TestRoom().place<pickup>({96, floor_y}));
        play.run(2);
        play.tap(Key::down);
        ASSERT_TRUE(play.hero().pickedup);

        say(play.hero(), {{"One"}, {"Two"}}, hold);
        ASSERT_TRUE(play.read_until([&] { return !play.game.exists<dialog>(); }, {}, 60));
        play.run(1);
        EXPECT_EQ(play.hero().taken_over(), hold == Hold::lock);
        EXPECT_TRUE(play.hero().pickedup);
        EXPECT_EQ(play.hero().find(play.hero().pickeditem), &play.the<pickup>()) << "he still holds it";
    }
}

TEST(Cutscene, ALineWithoutSpeakerStandsOverTheOneBeforeAndAFirstOneAtTheTop) {
    Play play(TestRoom().place<Mushroom>({200, floor_y}));
    const Object& speaker = play.the(type_of<Mushroom>());
    const dialog& box = say(play.hero(), {{"One", speaker}, {"Two"}});
    play.run(2);
    ASSERT_DOUBLE_EQ(box.box_centre().x, speaker.x);
    play.tap(Key::enter);
    play.run(2);
    ASSERT_EQ(box.index, 2);
    EXPECT_DOUBLE_EQ(box.box_centre().x, speaker.x);

    // This box has neither a speaker nor an earlier line to stand by, so it falls back to the
    // point (160, 30) of the view.
    const dialog& untold = say(play.hero(), {{"Three"}});
    EXPECT_EQ(untold.box_centre(), play.game.view.at(160, 30));
}

}  // namespace
}  // namespace acornaut
