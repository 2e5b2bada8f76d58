/*
 * Plays the title screen as a user would, through main menu, slots, level select and graphics, by
 * keys and by taps. The helpers carry the timing: settle waits until the bubbles have flown in,
 * choose settles, presses a key and gives the next menu two frames to appear, and tap_at turns a
 * point in the view into a touch. Picks show in startmenu's menunr, in the globals and in the
 * bubbles themselves. Tests that need earlier saves pass an IniDocument to Play.
 */
#include "flow/title/title.h"

#include "core/contracts/movie.h"
#include "core/presentation.h"
#include "support/play.h"

namespace acornaut {
namespace {

TestRoom title_room() { return TestRoom(Room::Menu).place<startmenu>({192, 120}).place<movie>({}).place<fade_in>({}); }

// The pointers lead to objects that the game owns, so fetch them anew after each change of menu.
// Their order is that of the labels, and tests pick bubbles by index.
std::vector<const menu_bubble*> bubbles(const Play& play) {
    std::vector<const menu_bubble*> found;
    for (const menu_bubble& bubble : play.game.each<menu_bubble>()) found.push_back(&bubble);
    return found;
}

bool all_at_rest(const Play& play) {
    const auto found = bubbles(play);
    // all_of is true for an empty range, so without the first check a moment with no bubbles would
    // pass as a settled menu.
    return !found.empty() && std::ranges::all_of(found, &menu_bubble::at_rest);
}

/// Until the menu on show has flown in.
void settle(Play& play) {
    ASSERT_TRUE(play.until([&] { return all_at_rest(play); }));
}

void choose(Play& play, Key key) {
    // A key pressed while bubbles are still flying is ignored, so the pick has to wait for them.
    settle(play);
    play.tap(key);
    play.run(2);
}

std::vector<std::string> labels(const Play& play) {
    std::vector<std::string> shown;
    for (const menu_bubble& bubble : play.game.each<menu_bubble>()) shown.push_back(bubble.text);
    return shown;
}

void tap_at(Play& play, Point in_view) {
    // tapped lasts for one frame. The finger is then lifted for another, so that the next call
    // counts as a new tap.
    play.input.fingers[0] = {.down = true, .tapped = true, .at = in_view * 3};
    play.run(1);
    play.input.fingers[0] = {};
    play.run(1);
}

TEST(Title, AKeyDuringTheFlyInWaitsAndOnePickClosesTheMenu) {
    Play play(title_room());
    play.run(22);  // The main menu is flying in.
    play.tap(Key::digit1);
    play.run(2);
    EXPECT_EQ(play.the<startmenu>().menunr, TitleMenu::main);

    settle(play);
    play.tap(Key::digit2);  // Load game.
    play.tap(Key::digit4);  // Too late to quit: the menu has had its pick.
    play.run(2);
    EXPECT_FALSE(play.game.has_quit());
    EXPECT_EQ(play.the<startmenu>().menunr, TitleMenu::load_slot);
    EXPECT_EQ(labels(play), (std::vector<std::string>{"Slot 1", "Slot 2", "Slot 3", "Back"}));
}

TEST(Title, ANewGameInASlotIsLoadedFromThatSlotLater) {
    Play play(title_room());
    choose(play, Key::digit1);  // New game.
    EXPECT_EQ(play.the<startmenu>().menunr, TitleMenu::save_slot);
    choose(play, Key::digit2);
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Intro1; }));
    // Slots count from 0, so the second one is 1.
    EXPECT_EQ(play.global.savename, 1);
    EXPECT_EQ(play.global.mode, Mode::normal);
    // A marker that shows later whether the same game came back.
    play.global.money = 7;
    play.save();

    play.game.restart();
    choose(play, Key::digit2);  // Load game.
    play.run(2);
    // A save_lives of -1 stands for a slot without a game. Picking one plays the hurt sound and
    // leaves the menu where it is.
    EXPECT_EQ(bubbles(play)[0]->save_lives, -1) << "the first slot is empty";
    choose(play, Key::digit1);
    EXPECT_EQ(play.heard(Sound::sound_hurt1), 1);
    EXPECT_EQ(play.the<startmenu>().menunr, TitleMenu::load_slot);

    choose(play, Key::digit2);
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Intro1; }));
    EXPECT_EQ(play.global.money, 7);
}

TEST(Title, ASlotShowsWhereItsGameStandsAndInWhichMode) {
    IniDocument file;
    // Without a version the file would count as old and lose its slots at the start.
    file.set("Version", "version", 1.2);
    // The first slot's section is plain Data, the second's is Data1 and the third's Data2, so
    // these lines fill the second bubble.
    file.set("Data1", "lives", 2);
    file.set("Data1", "level", "Level_3b");
    file.set("Data1", "mode", "yolo");
    file.set("Data1", "coins", 41);
    file.set("Data", "lives", 1);
    file.set("Data", "mode", "Yolo");  // No mode: it loads as a normal game.
    file.set("Data2", "lives", -3);    // Damaged: only a count of 0 or more is a game.
    file.set("Data2", "level", "Level_5a");
    Play play(title_room(), {.save_file = file});
    choose(play, Key::digit2);
    play.run(3);
    const menu_bubble& second = *bubbles(play).at(1);
    // The bubble names the world only: Level_3b becomes Level 3, without its letter.
    EXPECT_EQ(second.save_level, "Level 3");
    EXPECT_EQ(second.save_mode, "yolo");
    EXPECT_EQ(second.save_coins, 41);
    EXPECT_EQ(second.save_lives, 2);
    EXPECT_EQ(bubbles(play).at(2)->save_lives, -1) << "the third slot shows its label";
    EXPECT_EQ(bubbles(play).at(0)->save_mode, "normal");
}

TEST(Title, ThePauseKeysStepBackToTheMainMenuAndItsNormalMode) {
    Play play(title_room());
    settle(play);
    play.tap(Key::escape);  // Nothing to step back from.
    play.run(2);
    // Still the four bubbles of the main menu, and none of them has been sent off.
    EXPECT_EQ(play.game.count<menu_bubble>(), 4);
    EXPECT_TRUE(all_at_rest(play));

    choose(play, Key::digit3);  // Select level.
    choose(play, Key::digit3);  // YOLO.
    EXPECT_EQ(play.global.mode, Mode::yolo);
    settle(play);
    // Backspace is a pause key here as well. Stepping back must also undo the YOLO mode, or the
    // next new game would start in it.
    play.tap(Key::backspace);
    play.run(2);
    EXPECT_EQ(play.the<startmenu>().menunr, TitleMenu::main);
    EXPECT_EQ(play.global.mode, Mode::normal);

    // The same digit is Back in other menus; that it quits proves that the main menu really is up.
    choose(play, Key::digit4);
    EXPECT_TRUE(play.game.has_quit());
}

TEST(Title, ANewTimeTrialStartsWithTheWorldsWholeBudgetAndNothingOfTheParade) {
    Play play(title_room());
    choose(play, Key::digit3);
    choose(play, Key::digit1);  // Time Trial, in world 1.
    choose(play, Key::digit3);  // Slot 3.
    // These three are set after the slot was picked and before the level begins, so the start of
    // the level has to wipe them.
    play.global.money = 9;      // Paid by an enemy that a parading weapon caught.
    play.global.statkills = 1;
    play.global.time = 12;
    // Once a slot is picked, the pause keys can no longer take the menu back to normal mode.
    play.tap(Key::escape);
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1a; }));
    EXPECT_EQ(play.global.mode, Mode::time);
    EXPECT_EQ(play.global.savename, 2);
    EXPECT_EQ(play.global.money, 0);
    EXPECT_EQ(play.global.statkills, 0);
    play.run(2);
    // The 12 set above would still be counting down here if the start had kept it.
    EXPECT_EQ(play.global.time, 179);
}

TEST(LevelSelect, AHeldArrowLeavesOnlyTheLastWorldsBubbles) {
    Play play(title_room());
    choose(play, Key::digit3);
    settle(play);
    EXPECT_EQ(labels(play), (std::vector<std::string>{"Time Trial", "YOLO", "Normal", "Back"}));

    play.run(12, Key::left);  // The prologue can only be played from its start.
    settle(play);
    EXPECT_EQ(labels(play), (std::vector<std::string>{"Normal", "Back"}));
    // The prologue is the first stop, so holding the arrow longer must neither move on nor pile up
    // bubbles.
    play.run(30, Key::left);
    settle(play);
    EXPECT_EQ(play.game.count<menu_bubble>(), 2);

    // Long enough to pass every world and press on against the last one.
    play.run(80, Key::right);
    settle(play);
    play.run(12);
    // The loop below would also pass with no bubbles, so the count is asserted first. A count
    // above four would mean that bubbles of worlds passed on the way were left behind.
    ASSERT_EQ(play.game.count<menu_bubble>(), 4);
    for (const menu_bubble& bubble : play.game.each<menu_bubble>()) {
        if (bubble.text != "Back") {
            EXPECT_EQ(bubble.level, Room::Level_6a) << bubble.text;
        }
    }
    // The digits do not follow the order of the labels: YOLO is listed second but answers to 3,
    // and Normal is listed third but answers to 2.
    choose(play, Key::digit2);  // Normal.
    EXPECT_EQ(play.the<startmenu>().selectedlvl, Room::Level_6a);
}

TEST(LevelSelect, ABubbleAnswersATapOnItsDiscAndShowsTheWorldsRecords) {
    IniDocument file;
    file.set("Version", "version", 1.2);
    file.set("Highscore", "level1", 50'000);
    // Only the time trial is recorded as won, so the YOLO mark has to stay off.
    file.set("Time", "level1", 1);
    Play play(title_room(), {.save_file = file});
    choose(play, Key::digit3);
    settle(play);
    const menu_bubble& trial = *bubbles(play).at(0);
    EXPECT_TRUE(trial.time_complete);
    EXPECT_FALSE(trial.yolo_complete);
    EXPECT_EQ(trial.highscore, 50'000);

    // 40 pixels from the bubble's middle is a miss. The next tap, 20 to the right and 20 up, is
    // about 28 away and hits.
    tap_at(play, Point{240, 175} + Point{0, 40});  // Below the disc.
    EXPECT_EQ(play.global.mode, Mode::normal);
    tap_at(play, Point{240, 175} + Point{20, -20});
    EXPECT_EQ(play.global.mode, Mode::yolo);
}

TEST(Title, OnATouchScreenTheGraphicsBubbleCyclesTheQualityAndASlowDeviceStartsLow) {
    Play slow(title_room(), {.touch_screen = true});
    // The border itself: 60 frames a second still counts as slow, 61 does not.
    slow.input.display.frames_per_second = 60;
    slow.run(31);
    EXPECT_EQ(slow.global.graphics, Graphics::low);
    EXPECT_EQ(slow.storage.file->text("Graphics", "graphics", ""), "low");

    Play fast(title_room(), {.touch_screen = true});
    fast.input.display.frames_per_second = 61;
    settle(fast);
    EXPECT_EQ(fast.global.graphics, Graphics::high);
    // tap_at wants a point in the view, so the view's corner is taken off the bubble's place in
    // the room.
    const Point bubble = fast.the(type_named("graphics_bubble")).position() - fast.game.view.corner();
    std::vector<Graphics> seen;
    for (int tap = 0; tap < 3; ++tap) {
        tap_at(fast, bubble);
        seen.push_back(fast.global.graphics);
    }
    // From high the cycle wraps to low, and the third tap is back where it began.
    EXPECT_EQ(seen, (std::vector{Graphics::low, Graphics::med, Graphics::high}));
}

}  // namespace
}  // namespace acornaut
