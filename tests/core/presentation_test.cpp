/*
 * Pins how quality and window height settle the size of the picture, which Graphics_set derives
 * from the display given just before and also writes to the stored settings, and how a level's
 * name is read off its room's.
 */
#include "core/presentation.h"

#include "support/play.h"

namespace acornaut {
namespace {

TEST(Graphics, EachQualitySizesThePictureByTheWindowAndTheButtonCyclesThem) {
    struct Case {
        double window_height;
        Graphics quality;
        Point picture;
    };
    for (const Case& c : std::vector<Case>{{720, Graphics::high, {960, 720}},
                                           {720, Graphics::med, {640, 480}},
                                           {720, Graphics::low, {320, 240}},
                                           {400, Graphics::med, {533, 400}},
                                           {1440, Graphics::high, {1440, 1080}}}) {
        Play play;
        // Twice as wide as high, so the height alone decides: 400 is less than med would take, and
        // a picture of 4 to 3 is then 533 wide.
        play.game.display.size = {c.window_height * 2, c.window_height};
        Graphics_set(play.game, c.quality);
        EXPECT_EQ(play.game.picture_size, c.picture) << c.window_height << " " << static_cast<int>(c.quality);
        // Indexed by the value of the enum, so the order here must match it.
        const char* const names[]{"low", "med", "high"};
        EXPECT_EQ(play.storage.file->text("Graphics", "graphics", ""), names[static_cast<int>(c.quality)]);
    }
    Play play;
    ASSERT_EQ(play.global.graphics, Graphics::high);
    for (const Graphics next : {Graphics::low, Graphics::med, Graphics::high}) {
        Graphics_change(play.game);
        EXPECT_EQ(play.global.graphics, next);
    }
}

TEST(LevelNames, ComeFromTheSeventhLetterOfTheRoomsName) {
    EXPECT_EQ(Name_level_string("Prologue_3chase"), "Prologue");
    EXPECT_EQ(Name_level_string("Level_6sh"), "Level 6");
    // Only six letters: without a seventh, nothing follows the prefix.
    EXPECT_EQ(Name_level_string("Intro1"), "Level ");
}

}  // namespace
}  // namespace acornaut
