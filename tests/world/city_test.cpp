#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "items/services.h"
#include "support/play.h"
#include "world/city/gallery.h"
#include "world/city/phonebooth.h"

namespace acornaut {

class Eikeltje;
class Fireball;
class Salesman;
class Target;
class Zeppelin;
class item_bubble;

namespace {

TEST(City, ABoothDeliversTheHeroAndAnotherTakesHimOn) {
    Play play(
        TestRoom(Room::Level_6c).place<Phonebooth>({200, 208}, {{"action", "arrive"}}).place<Phonebooth>({300, 208}));
    play.run(60);
    EXPECT_TRUE(play.hero().in_control());
    EXPECT_EQ(play.hero().x, 200);
    play.run(33, Key::right);
    play.tap(Key::up);
    EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Level_6d; }));
}

TEST(City, ABlimpBouncesTheHeroAndPops) {
    Play play(TestRoom().place<Zeppelin>({200, 150}));
    play.drop_hero_at({200, 110});
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Zeppelin>(); }, {}, 30));
    EXPECT_LT(play.hero().velocity.y(), 0);
}

TEST(City, TheGalleryTakesItsFeeCountsHitsAndPays) {
    Play play(TestRoom(Room::Level_6sh)
                  .place<fade_in>({})
                  .place<target_test>({})
                  .place<Salesman>({150, 208})
                  .place<Target>({350, 196}));
    play.global.money = 25;
    play.run(72, Key::right);
    EXPECT_EQ(play.global.money, 5);
    play.tap(Key::shift);
    play.run(20);
    const auto& gallery = play.the<target_test>();
    EXPECT_EQ(gallery.var_targets, 29);
    ASSERT_TRUE(play.until([&] { return gallery.action == target_test::Action::done; }, {}, 2200));
    play.read_dialog();
    play.run(1);
    EXPECT_TRUE(play.game.exists<item_bubble>());
    EXPECT_TRUE(play.hero().in_control());
}

TEST(City, ADeadHeroAtTheGallerysExitIsNotLedOut) {
    Play play(TestRoom(Room::Level_6sh).hero_at({40, 208}).place<fade_in>({}).place<target_test>({}));
    play.run(2);
    play.hero().kill();
    play.run(2);
    ASSERT_TRUE(play.hero().dead());
    play.hero().move_to({8, 208});
    play.hero().face(-1);
    play.run(20);
    EXPECT_EQ(play.the<fade_in>().action, fade_in::Action::lighten);
    EXPECT_EQ(play.game.room(), Room::Level_6sh);
}

TEST(City, TheGalleryShootsOnlyAcornsAndHasWordsForAPlayerWhoHitsNothing) {
    Play play(TestRoom(Room::Level_6sh)
                  .place<fade_in>({})
                  .place<target_test>({})
                  .place<Salesman>({150, 208})
                  .place<Target>({350, 120}));
    play.global.money = 25;
    play.global.items[0] = Kind::fireballs;
    ASSERT_TRUE(Item_use(play.game, 0));
    play.run(72, Key::right);
    play.tap(Key::shift);
    play.run(4);
    EXPECT_TRUE(play.game.exists<Eikeltje>());
    EXPECT_FALSE(play.game.exists<Fireball>());

    const auto& gallery = play.the<target_test>();
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 2200));
    EXPECT_EQ(gallery.var_targets, 30);
    const dialog& words = play.the<dialog>();
    ASSERT_EQ(words.lines.size(), 2u);
    for (const Line& line : words.lines) EXPECT_GT(line.text.size(), 10u) << line.text;
    play.read_dialog();
    play.run(2);
    EXPECT_EQ(gallery.action, target_test::Action::finish);
    EXPECT_FALSE(play.game.exists<item_bubble>());
}

}  // namespace
}  // namespace acornaut
