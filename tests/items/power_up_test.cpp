/*
 * Starts power-ups through the first item slot and follows them through frames, room changes,
 * saves and deaths. A running power-up is an object_powerup in the game, so the tests tell that it
 * has ended by that object being gone, and read its remaining time from frames_left. The later
 * tests look at what single power-ups do to the hero and to enemies placed in a TestRoom.
 */
#include "items/power_ups/power_up.h"

#include "core/contracts/enemy.h"
#include "core/speech/dialog.h"
#include "items/services.h"
#include "support/play.h"

namespace acornaut {

class item_coin;
class item_magnet;
class item_regen;
class item_shield;
class Mushroom;
class Vortex;
class Vortex_object;
class Bubble;
class Iceblock;

namespace {

// Overwrites slot 0, so one test can start several power-ups in a row. The result is that of
// Item_use: false when the power-up was refused, in which case the item stays in the slot.
bool use(Play& play, Kind kind) {
    play.global.items[0] = kind;
    return Item_use(play.game, 0);
}

TEST(PowerUps, EachRunsOutOnTimeAcrossARoomChangeAndIsNotStartedTwice) {
    // The number is the full life in frames, counted from use. A heart with 50 runs 10 frames,
    // changes room and runs 39 more: it is still there after 49 and gone after the 50th.
    const std::pair<Kind, int> lives[]{{Kind::heart, 50},  {Kind::regen, 1500},     {Kind::invincibility, 1000},
                                       {Kind::ammo, 1000}, {Kind::fireballs, 1000}, {Kind::multiplyer, 1000},
                                       {Kind::coin, 1000}, {Kind::magnet, 2000},    {Kind::shield, 2000},
                                       {Kind::boost, 80},  {Kind::bovimax, 1500}};
    for (const auto& [kind, frames] : lives) {
        SCOPED_TRACE(static_cast<int>(kind));
        Play play;
        play.global.weapons[0] = {Kind::acorns, 1};
        ASSERT_TRUE(use(play, kind));
        // A second use while the first still runs is refused and must not cost the item.
        EXPECT_FALSE(use(play, kind));
        EXPECT_EQ(play.global.items[0], kind);
        play.run(10);
        play.game.go_to(Room::Level_1b);
        play.run(frames - 11);
        EXPECT_TRUE(play.game.exists<object_powerup>());
        play.run(1);
        EXPECT_FALSE(play.game.exists<object_powerup>());
    }
}

TEST(PowerUps, EachComesBackWithTheTimeItHadAtTheSaveAndThenRunsOut) {
    for (const Kind kind : {Kind::heart, Kind::regen, Kind::invincibility, Kind::ammo, Kind::fireballs,
                            Kind::multiplyer, Kind::coin, Kind::magnet, Kind::shield, Kind::boost, Kind::bovimax}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Play play;
        play.global.weapons[0] = {Kind::acorns, 1};
        ASSERT_TRUE(use(play, kind));
        play.run(10);
        play.save();
        // Read right after the save. The 20 frames that follow must not count once the hero has
        // returned, so the time left is compared with this value and not with one 20 lower.
        const int left = play.the<object_powerup>().frames_left(object_powerup::runs_out);
        play.run(20);
        play.die_and_return();
        ASSERT_EQ(play.game.exists<object_powerup>(), kind != Kind::heart);  // A heart's blink is never restored.
        if (kind == Kind::heart) continue;
        EXPECT_NEAR(play.the<object_powerup>().frames_left(object_powerup::runs_out), left, 3);
        EXPECT_TRUE(play.until([&] { return !play.game.exists<object_powerup>(); }, {}, left + 3));
    }
}

TEST(PowerUps, TheColumnClosesUpWhenOneEndsAndTheNextTakesTheBottom) {
    Play play;
    for (const Kind kind : {Kind::regen, Kind::shield, Kind::magnet}) use(play, kind);
    play.run(1);
    // The item classes are only declared here, so they are looked up by type and cast by hand. The
    // cast holds only for types derived from object_powerup.
    const auto place = [&](TypeId type) {
        return static_cast<const object_powerup&>(play.the(type)).place_in_column();
    };
    EXPECT_EQ(place(type_of<item_magnet>()), 2);
    // Regen held place 0, so the shield drops from 1 to 0 and the magnet from 2 to 1. The coin
    // started next gets place 2, and the order outlasts the change of room.
    play.the(type_of<item_regen>()).destroy();
    play.run(1);
    EXPECT_EQ(place(type_of<item_shield>()), 0);
    EXPECT_EQ(place(type_of<item_magnet>()), 1);
    use(play, Kind::coin);
    play.game.go_to(Room::Level_1b);
    play.run(1);
    EXPECT_EQ(place(type_of<item_shield>()), 0);
    EXPECT_EQ(place(type_of<item_coin>()), 2);
}

TEST(PowerUps, TheShieldsDiscStandsJustInFrontOfTheHeroInEveryRoomAndEndsWithIt) {
    Play play;
    use(play, Kind::shield);
    play.run(2);
    const TypeId disc = type_named("shield_disc");
    // A smaller depth is nearer to the player, so the disc must lie between the front particles
    // and the hero, and within a pixel of him sideways.
    const auto in_front_of_the_hero = [&] {
        const Object& shown = play.the(disc);
        return shown.depth < play.hero().depth && shown.depth > depths::front_particles &&
               std::abs(shown.x - play.hero().x) < 1;
    };
    EXPECT_TRUE(in_front_of_the_hero());
    play.game.go_to(Room::Level_1b);
    play.run(2);
    EXPECT_TRUE(in_front_of_the_hero());
    // Adds one for each disc that is awake, so a second one left over from the room change would
    // show up as 2.
    int discs = 0;
    for (const Object& shown : play.game.each(disc)) discs += shown.awake();
    EXPECT_EQ(discs, 1);
    play.the(type_of<item_shield>()).destroy();
    play.run(1);
    EXPECT_EQ(play.game.first(disc), nullptr);
}

TEST(PowerUps, ADeathBringsBackThoseOfTheLastSave) {
    Play play;
    use(play, Kind::regen);
    use(play, Kind::health);
    play.run(100);
    play.save();
    // Started after the save, so the return must drop it. Regen had run 100 of its 1500 frames at
    // the save and comes back with about 1400, whatever passed since.
    use(play, Kind::shield);
    play.run(300);
    play.die_and_return();
    EXPECT_FALSE(play.game.exists<item_shield>());
    EXPECT_NEAR(play.the(type_of<item_regen>()).frames_left(object_powerup::runs_out), 1400, 10);
    EXPECT_EQ(play.global.health, upgraded_health);
}

TEST(PowerUps, InvincibilityOutlastsADialogButNotItsItem) {
    Play play;
    use(play, Kind::invincibility);
    say(play.hero(), {{"Hello"}});
    play.read_dialog();
    EXPECT_FALSE(play.hero().hurt());
    // As long as the whole life of the item, so it has run out by now however long the dialog
    // took.
    play.run(1000);
    EXPECT_TRUE(play.hero().hurt());
}

TEST(PowerUps, TheVortexSwallowsEnemiesAndPaysForThem) {
    // The mushrooms carry 2 and 3 coins, which makes the 5 that the hero must own in the end.
    Play play(TestRoom().place<Mushroom>({260, 208}, {{"coins", "2"}}).place<Mushroom>({300, 208}, {{"coins", "3"}}));
    use(play, Kind::vortex);
    ASSERT_TRUE(play.until([&] { return !play.game.exists<object_powerup>(); }));
    play.run(30);
    EXPECT_EQ(play.global.statkills, 2);
    EXPECT_EQ(play.global.money, 5);
}

TEST(PowerUps, AVortexWithNothingToSwallowClosesAndItsPowerUpEndsWithIt) {
    Play play;
    use(play, Kind::vortex);
    // Lets the vortex appear first. Without this frame the wait for its absence could succeed
    // before it had ever opened.
    play.run(1);
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Vortex>(); }, {}, 100));
    EXPECT_FALSE(play.game.exists<object_powerup>());
    EXPECT_EQ(play.global.money, 0);
}

TEST(PowerUps, AVortexComesBackWithALoadButEndsWithItsRoom) {
    Play play;
    use(play, Kind::vortex);
    play.save();
    // The hero walks away after the save, so the check below shows that the vortex comes back
    // above the place where he returns.
    play.run(40, Key::right);
    play.die_and_return();
    play.run(2);
    ASSERT_TRUE(play.game.exists<Vortex>());
    EXPECT_EQ(play.the(type_of<Vortex>()).position(), play.hero().beside(0, -50));
    play.game.go_to(Room::Level_1b);
    play.run(2);
    EXPECT_FALSE(play.game.exists<object_powerup>());
}

/// A captive waits out of sight in a corner of the room; the vortex draws it in from where the player sees it.
TEST(PowerUps, TheVortexDrawsACaptiveInFromItsBubbleOrIceBlock) {
    for (const auto& [weapon, prison] :
         {std::pair{Kind::bubble, type_of<Bubble>()}, {Kind::icebeam, type_of<Iceblock>()}}) {
        SCOPED_TRACE(static_cast<int>(weapon));
        Play play(TestRoom().place<Mushroom>({200, TestRoom::floor_y}));
        play.global.weapons[0] = {weapon, 5};
        play.tap(Key::shift);
        ASSERT_TRUE(play.until([&] { return play.the<enemy>().freeze; }));
        use(play, Kind::vortex);
        Point shown_at;
        // The position is noted on each pass while the bubble or ice block exists, before looking
        // for the Vortex_object. Once the prison is gone, shown_at still holds the last place
        // where the captive was seen.
        ASSERT_TRUE(play.until([&] {
            if (const Object* holder = play.game.first(prison)) shown_at = holder->position();
            return play.game.exists<Vortex_object>();
        }));
        EXPECT_LT(distance_between(play.the(type_of<Vortex_object>()).position(), shown_at), 20);
        EXPECT_EQ(play.global.statkills, 1);
    }
}

TEST(PowerUps, TheCompanionFreezesTheEnemyAhead) {
    Play play(TestRoom().place<Mushroom>({240, 208}));
    use(play, Kind::bovimax);
    EXPECT_TRUE(play.until([&] { return play.the<enemy>().freeze; }, {}, 100));
}

}  // namespace
}  // namespace acornaut
