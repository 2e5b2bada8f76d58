/*
 * Plays the city's phone booths, traders, blimp and shooting gallery, first in laid-out rooms and
 * then in the game's own. The gallery tests share one course: the hero walks in from the left,
 * pays 20, and the count of targets left runs down from 30 until the time is up.
 * gallery_with_target_at gives them a single target to hit or miss, while play_the_gallery aims at
 * real ones. trade_at does the same for a chain of traders, where each deal pays for the next.
 */
#include "core/level_memory.h"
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

/// The shooting gallery with its host and a single target.
TestRoom gallery_with_target_at(Point target) {
    return TestRoom(Room::Level_6sh)
        .place<fade_in>({})
        .place<target_test>({})
        .place<Salesman>({150, 208})
        .place<Target>(target);
}

TEST(City, ABoothDeliversTheHeroAndAnotherTakesHimOn) {
    Play play(
        TestRoom(Room::Level_6c).place<Phonebooth>({200, 208}, {{"action", "arrive"}}).place<Phonebooth>({300, 208}));
    // The hero is laid out at x 96, so standing at exactly 200 shows that the first booth put him
    // there. The walk then brings him to the second one at 300.
    play.run(60);
    EXPECT_TRUE(play.hero().in_control());
    EXPECT_EQ(play.hero().x, 200);
    play.run(33, Key::right);
    play.tap(Key::up);
    EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Level_6d; }));
}

/// A room gives a trader what he asks and what he gives as one setting, kind and amount on each side.
TEST(City, APlacedTraderSwapsWhatHisRoomSettingsName) {
    // One trade: the room setting, what the hero holds beforehand, and the weapon that must be in
    // his first slot afterwards.
    struct Case {
        std::string items;
        WeaponSlot hero_has;
        Kind item_held;
        WeaponSlot expected;
    };
    // In the setting the price stands before the semicolon and the goods after it. "314 21; 322
    // 30" takes 21 acorns and gives 30 rockets; "301 1; 315 13" takes one heart and gives 13 of
    // thunder.
    const Case cases[]{
        {"314 21; 322 30", {Kind::acorns, 21}, Kind::no_item, {Kind::rocket, 30}},
        {"301 1; 315 13", {}, Kind::heart, {Kind::thunder, 13}},
    };
    for (const Case& trade : cases) {
        SCOPED_TRACE(trade.items);
        Play play(TestRoom().place<Salesman>({100, 208}, {{"message", "Deal?"}, {"items", trade.items}}));
        play.global.weapons[0] = trade.hero_has;
        play.global.items[0] = trade.item_held;
        play.run(2);
        play.tap(Key::up);
        // Time for the offer to appear before enter accepts it.
        play.run(12);
        play.tap(Key::enter);
        play.run(60);
        EXPECT_EQ(play.global.weapons[0].kind, trade.expected.kind);
        EXPECT_EQ(play.global.weapons[0].ammunition, trade.expected.ammunition);
        // True of both trades: the first never held an item, and the second paid with it.
        EXPECT_EQ(play.global.items[0], Kind::no_item);
    }
}

TEST(City, ABlimpBouncesTheHeroAndPops) {
    Play play(TestRoom().place<Zeppelin>({200, 150}));
    play.drop_hero_at({200, 110});
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Zeppelin>(); }, {}, 30));
    // Upwards is negative, so he has been thrown back and does not fall on through.
    EXPECT_LT(play.hero().velocity.y(), 0);
}

TEST(City, TheGalleryTakesItsFeeCountsHitsAndPays) {
    Play play(gallery_with_target_at({350, 196}));
    play.global.money = 25;
    play.run(72, Key::right);
    // The fee of 20 has been taken from 25, so the game has begun.
    EXPECT_EQ(play.global.money, 5);
    play.tap(Key::shift);
    play.run(20);
    const auto& gallery = play.the<target_test>();
    // One hit, counted down from 30.
    EXPECT_EQ(gallery.var_targets, 29);
    ASSERT_TRUE(play.until([&] { return gallery.action == target_test::Action::done; }, {}, 2200));
    play.read_dialog();
    play.run(1);
    EXPECT_TRUE(play.game.exists<item_bubble>());
    EXPECT_TRUE(play.hero().in_control());
}

/// A target shot from the host's side before the game is no hit in it: the count starts afresh with the clock.
TEST(City, TheGalleryCountsOnlyTheTargetsHitDuringTheGame) {
    Play play(gallery_with_target_at({100, 200}));
    play.global.money = 25;
    play.global.weapons[0] = {Kind::acorns, 5};
    play.run(2);
    play.tap(Key::shift);
    const auto& gallery = play.the<target_test>();
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Target>(); }, {}, 30));
    // The early hit does lower the count, which is what makes the fresh 30 below worth checking.
    ASSERT_EQ(gallery.var_targets, 29);
    ASSERT_TRUE(play.until([&] { return gallery.action == target_test::Action::start; }, Key::right, 120));
    EXPECT_EQ(gallery.var_targets, 30);
    EXPECT_EQ(gallery.time, 70);
}

TEST(City, ADeadHeroAtTheGallerysExitIsNotLedOut) {
    Play play(TestRoom(Room::Level_6sh).hero_at({40, 208}).place<fade_in>({}).place<target_test>({}));
    play.run(2);
    play.hero().kill();
    play.run(2);
    // Makes sure he is dead before he is set at the left edge, facing out, where a living hero
    // would leave.
    ASSERT_TRUE(play.hero().dead());
    play.hero().move_to({8, 208});
    play.hero().face(-1);
    play.run(20);
    // Still the opening fade: no fade towards another room has begun.
    EXPECT_EQ(play.the<fade_in>().action, fade_in::Action::lighten);
    EXPECT_EQ(play.game.room(), Room::Level_6sh);
}

TEST(City, TheGalleryShootsOnlyAcornsAndHasWordsForAPlayerWhoHitsNothing) {
    Play play(gallery_with_target_at({350, 120}));
    play.global.money = 25;
    play.global.items[0] = Kind::fireballs;
    // Arms him with fireballs before he walks in, so that the acorn seen below must be the
    // gallery's doing.
    ASSERT_TRUE(Item_use(play.game, 0));
    play.run(72, Key::right);
    play.tap(Key::shift);
    play.run(4);
    EXPECT_TRUE(play.game.exists<Eikeltje>());
    EXPECT_FALSE(play.game.exists<Fireball>());

    const auto& gallery = play.the<target_test>();
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 2200));
    // The target hangs at 120, too high for a level throw, so the one shot misses and all 30
    // remain.
    EXPECT_EQ(gallery.var_targets, 30);
    const dialog& words = play.the<dialog>();
    ASSERT_EQ(words.lines.size(), 2u);
    for (const Line& line : words.lines) EXPECT_GT(line.text.size(), 10u) << line.text;
    play.read_dialog();
    play.run(2);
    EXPECT_EQ(gallery.action, target_test::Action::finish);
    // No hit, no prize; the game with a single hit above does leave a bubble.
    EXPECT_FALSE(play.game.exists<item_bubble>());
}

/// Walks up to the nearest target and fires: level at the low ones, up at the rest.
void play_the_gallery(Play& play) {
    const auto& gallery = play.the<target_test>();
    for (int frame = 0; frame < 2400 && gallery.action == target_test::Action::start; frame += 6) {
        const Hero& hero = play.hero();
        const Object* aim = play.game.nearest(type_of<Target>(), hero.position());
        if (!aim) break;
        // Remembers the target itself, because the plain pointer may be stale once frames have
        // run.
        const Subject target(*aim);
        // Height of the target above a point 4 over the hero's feet. More than 10 calls for a
        // throw upwards.
        const double rise = hero.y - 4 - aim->y;
        const bool high = rise > 10;
        // Where an acorn thrown up at 60 degrees first reaches the target's height.
        const double reach = high ? 20 * (8.66 - std::sqrt(std::max(0.0, 75 - 0.5 * rise))) : 40;
        const double side = aim->x > hero.x ? -1 : 1;
        // He stands short of the target on the side he is already on, held between 300 and 940.
        const double stand = std::clamp(aim->x + side * reach, 300.0, 940.0);
        KeySet keys;
        // Within 6 pixels he stays where he is, so he does not step to and fro around the spot.
        if (std::abs(stand - hero.x) > 6) keys = stand > hero.x ? Key::right : Key::left;
        play.run(3, keys);
        aim = play.game.find(target);  // An acorn thrown before may have hit it meanwhile.
        if (!aim) continue;
        const KeySet turn = aim->x > hero.x ? Key::right : Key::left;
        play.run(1, turn | Key::shift | (high ? KeySet(Key::up) : KeySet()));
        // Shift is up here, so the next round's shot is a new press. Up has to stay down until the
        // acorn has gone, or the aim would be lost.
        play.run(5, high ? KeySet(Key::up) : KeySet());  // the acorn leaves the hand four frames later
    }
}

TEST(City, TheGalleryIsWonAndLeftForTheStreet) {
    Play play(Room::Level_6sh);
    // Come from the street, where the robbery has been seen.
    play.global.save.add(get_saveid({100, 864}, Room::Level_6c));
    play.global.save.add("level6csave3");
    // Exactly the fee, so the game can be entered with nothing to spare.
    play.global.money = 20;
    ASSERT_TRUE(play.until([&] { return play.the<target_test>().action == target_test::Action::start; }, Key::right));
    EXPECT_EQ(play.global.money, 0);
    play_the_gallery(play);
    const auto& gallery = play.the<target_test>();
    ASSERT_TRUE(play.until([&] { return gallery.action == target_test::Action::done; }, {}, 2400));
    // Only hits lower the count, so zero means that all 30 were made before the clock ran out.
    EXPECT_EQ(gallery.var_targets, 0) << "every target can be hit in time";
    play.read_dialog();
    play.run(2);
    ASSERT_TRUE(play.game.exists<item_bubble>());
    EXPECT_EQ(gallery.action, target_test::Action::finish);

    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_6c; }, Key::left, 300));
    play.run(2);
    EXPECT_TRUE(play.global.save.holds("level6csave3")) << "the gallery belongs to the street's level";
    EXPECT_LT(play.hero().x, 200) << "back at the start of the street";
    EXPECT_TRUE(play.hero().in_control());
}

/// Asks the trader nearest the point for his offer and takes it.
void trade_at(Play& play, Point stall) {
    play.drop_hero_at(stall);
    // He is dropped in the air and must stand before up can address the trader.
    ASSERT_TRUE(play.until([&] { return play.hero().grounded(); }, {}, 60));
    play.tap(Key::up);
    play.run(11);  // the panel slides in
    play.tap(Key::enter);
    play.run(60);
}

int ammunition_of(const Play& play, Kind kind) {
    const auto& slots = play.global.weapons;
    const auto slot = std::ranges::find(slots, kind, &WeaponSlot::kind);
    // Reads the first slot of that kind. Zero means either that no slot has it or that it is used
    // up.
    return slot == slots.end() ? 0 : slot->ammunition;
}

TEST(City, TheRooftopTradersTurnAHeartIntoThirtyMissiles) {
    Play play(Room::Level_6d);
    play.run(60);  // the booth lets the hero out
    play.global.items[0] = Kind::heart;
    // The stalls must be visited in this order, as each takes the whole yield of the one before: a
    // heart for 13 thunder, those for 21 acorns, those for 30 rockets.
    trade_at(play, {168, 700});
    EXPECT_EQ(play.global.items[0], Kind::no_item);
    EXPECT_EQ(ammunition_of(play, Kind::thunder), 13);
    trade_at(play, {760, 670});
    EXPECT_EQ(ammunition_of(play, Kind::thunder), 0);
    EXPECT_EQ(ammunition_of(play, Kind::acorns), 21);
    trade_at(play, {2130, 430});
    EXPECT_EQ(ammunition_of(play, Kind::acorns), 0);
    EXPECT_EQ(ammunition_of(play, Kind::rocket), 30);
}

}  // namespace
}  // namespace acornaut
