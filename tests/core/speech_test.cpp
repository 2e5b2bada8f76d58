/*
 * Checks where speech appears and how long it lasts. Dialog boxes are kept inside the view at its
 * edges, while hints, announcements and speech icons live for a number of frames and are then
 * gone. The tests advance the game with run and look between frames, so a lifetime is pinned by
 * finding the object on one frame and missing it on the next.
 */
#include "core/speech/dialog.h"
#include "core/speech/messages.h"
#include "support/play.h"

namespace acornaut {

class Mushroom;
class Tinytalk;
class messenger;
class textflash;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Dialog, KeepsItsBoxInsideTheViewAndShowsAForgottenLineAsSuch) {
    Play play(TestRoom().place<Mushroom>({4, floor_y}).place<Mushroom>({200, 60}));
    std::vector<const Object*> mushrooms;
    for (const Object& mushroom : play.game.each(type_of<Mushroom>())) mushrooms.push_back(&mushroom);
    ASSERT_EQ(mushrooms.size(), 2u);
    const Object& at_edge = *mushrooms[0];
    const Object& up_high = *mushrooms[1];
    const dialog& box = say(play.hero(), {{.text = "Hello", .speaker = at_edge}, {.speaker = up_high}});
    play.run(2);
    // 72 is half of a box 144 wide; centred on the mushroom at x 4, it would stick out on the
    // left.
    EXPECT_EQ(box.box_centre().x, play.game.view.x + 72) << "the box's left edge touches the view's";
    play.tap(Key::enter);
    EXPECT_EQ(box.box_centre().y, play.game.view.y + 22);
    EXPECT_EQ(box.lines.at(1).text, "???");
}

TEST(Messages, AHintStaysSixtyFramesAfterItsLastCallAndThenFadesOut) {
    Play play;
    Message(play.game, "First");
    play.run(30);
    Message(play.game, "Second");
    // Now 89 frames have passed since the first call and 59 since the second. Had the second not
    // renewed the wait, fading would have begun at frame 60.
    play.run(59);
    ASSERT_EQ(play.game.count<messenger>(), 1);
    EXPECT_EQ(play.the(type_of<messenger>()).alpha, 1) << "fully in after 50 frames, and not yet fading";
    play.run(49);
    EXPECT_TRUE(play.game.exists<messenger>());
    play.run(1);
    EXPECT_FALSE(play.game.exists<messenger>()) << "gone 50 frames after it began to fade";
}

TEST(Messages, AnAnnouncementAndASpeechIconLastTheirFrames) {
    Play play;
    play.run(2);
    announce(play.game, "VIMBLED!");
    Talk(play.game, 1, 40);
    play.run(24);
    EXPECT_TRUE(play.game.exists<textflash>());
    EXPECT_NEAR(play.the(type_of<textflash>()).alpha, 0, 1e-6) << "it has faded out exactly as it ends";
    play.run(1);
    EXPECT_FALSE(play.game.exists<textflash>());
    // 24 + 1 + 15 makes 40, the last frame the icon was given.
    play.run(15, Key::right);
    ASSERT_TRUE(play.game.exists<Tinytalk>());
    EXPECT_EQ(play.the(type_of<Tinytalk>()).position(), play.hero().beside(-12, -30)) << "it follows the hero";
    play.run(1);
    EXPECT_FALSE(play.game.exists<Tinytalk>());
}

}  // namespace
}  // namespace acornaut
