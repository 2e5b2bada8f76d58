#include "core/presentation.h"
#include "support/play.h"
#include "world/city/gallery.h"
#include "world/city/phonebooth.h"

namespace acornaut {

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

}  // namespace
}  // namespace acornaut
