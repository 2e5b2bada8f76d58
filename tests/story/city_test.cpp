/*
 * Plays the city's scenes, first in small built rooms that isolate one behaviour, then in the real
 * street. The street tests run in the order of the story: the robbery, the race won and the race
 * lost, the last two entering through `begin_race`. Progress lives in the save, so several tests
 * die or re-enter the room to see what stays done. Waits are bounded by a number of frames, so a
 * scene that stalls fails instead of hanging.
 */
#include "core/level_memory.h"
#include "core/speech/dialog.h"
#include "sprites/enemies/city/drillman.h"
#include "sprites/story/city/cassy.h"
#include "story/city/cassy.h"
#include "story/city/van.h"
#include "story/kit/scene.h"
#include "support/play.h"

namespace acornaut {

// Declarations are enough here, since the tests only use these as type names for `exists` and
// `type_of`.
class Greatfairy;
class Diamond;
class TheBoss;

namespace {

TEST(City, CassyHopsOffARoofAndLandsOnTheLedgeBelow) {
    // The roof ends at 160 and the ledge begins at 224, 16 lower, so she has a gap of 64 to cross.
    Play play(TestRoom()
                  .fill<block>({0, 160}, 160, 80)
                  .fill<owblock>({224, 176}, 96)
                  .place<Cassy>({100, 160})
                  .hero_at({400, 208}));
    auto& cassy = play.the<Cassy>();
    cassy.velocity.set_x(3.5);
    double highest = cassy.y;
    ASSERT_TRUE(play.until([&] {
        // Up is towards smaller `y`, so the highest point is the minimum; it has to get above 120.
        highest = std::min(highest, cassy.y);
        return cassy.x > 224 && cassy.grounded();
    }));
    EXPECT_LT(highest, 160 - 40) << "she hops rather than drops";
    EXPECT_EQ(cassy.y, 176);
    cassy.velocity.set_x(0);
    play.run(2);
    EXPECT_EQ(cassy.sprite, Sprite::s_cassy);
    EXPECT_EQ(cassy.y, 176);
}

TEST(City, CassyKnocksOutTheWarehouseGuardOnly) {
    // The same guard and the same run in both rooms, so the room alone decides whether he falls.
    for (const auto& [room, falls] : {std::pair{Room::Level_6e, true}, {Room::Level_6c, false}}) {
        Play play(TestRoom(room).place<Cassy>({100, 208}).hero_at({500, 208}));
        auto& guard = play.game.create<npc>({200, 208});
        guard.sprite = Sprite::s_drillman;
        guard.hold_frame(1);
        // Forty frames at 3 would take her 120 along, from 100 to 220 and so past the guard at
        // 200.
        play.the<Cassy>().velocity.set_x(3);
        play.run(40);
        EXPECT_EQ(guard.sprite == Sprite::s_drillman_die, falls);
    }
}

TEST(City, TheVanHonksRacesPastAndFreesTheFairy) {
    // The hero stands on a raised block at 140, above the road at 208, so the van can race by
    // beneath him.
    Play play(TestRoom(Room::Level_6a, 1200).place<Van>({200, 208}).hero_at({500, 140}).fill<block>({480, 140}, 400));
    auto& van = play.the<Van>();
    EXPECT_FALSE(van.visible);
    play.run(10, Key::right);
    EXPECT_EQ(van.index, Van::Index::horn);
    EXPECT_EQ(play.heard(Sound::sound_horn), 1);
    play.run(20);
    EXPECT_TRUE(van.visible);
    EXPECT_EQ(van.velocity.x(), Van::top_speed);
    EXPECT_TRUE(play.game.exists<Greatfairy>());

    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, Key::right, 200));
    play.read_dialog();
    ASSERT_TRUE(play.until([&] { return !play.game.exists<Van>(); }, {}, 200));
    EXPECT_FALSE(play.game.exists<Greatfairy>());
    EXPECT_EQ(play.global.musicname, Sound::music_caves);
    EXPECT_FALSE(play.hero().dead());
}

TEST(City, TheVanKillsOnlyWhenItRacesDownTheRoad) {
    const struct {
        Room room;
        double hero_x;  ///< Past the horn, or beside the hidden van.
        bool kills;
    } cases[]{{Room::Level_6a, 560, true}, {Room::Level_6a, 96, false}, {Room::Level_6e, 96, false}};
    for (const auto& [room, hero_x, kills] : cases) {
        Play play(TestRoom(room).place<Van>({140, 208}).hero_at({hero_x, 208}));
        // A hit may show as a death or as health that has run out, so either one counts.
        play.run(80);
        EXPECT_EQ(play.hero().dead() || play.global.health == 0, kills) << "hero at " << hero_x;
    }
}

/// The street as a save made at the start of the race leaves it: the booth has delivered the hero, the robbery and
/// the theft are over.
void begin_race(Play& play) {
    // The marks go in before `save`, so that a return after a death finds them too. The caller's
    // `Play` entered the street without them, so the room has to be entered afresh to be set up
    // for the race.
    play.global.save.add(get_saveid({100, 864}, Room::Level_6c));
    play.global.save.add(42);
    play.save();
    play.game.go_to(Room::Level_6c);
    play.run(2);
}

TEST(City, TheRobberyPlaysOutAndStaysOverAfterADeath) {
    Play play(Room::Level_6c);
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 120));
    const auto tumbled_in = [&] { return play.hero().x > 140 && play.hero().blocked == blocked_frozen; };
    ASSERT_TRUE(play.until(tumbled_in, {}, 120)) << "he tumbles in";
    EXPECT_EQ(play.hero().y, 864) << "and stands on the pavement, not over it";
    // Taps through the talk until the scene marks itself as over in the save; the limit ends the
    // loop if it never does.
    for (int taps = 0; taps < 3000 && !play.global.save.holds("level6csave3"); ++taps) play.tap(Key::enter);
    ASSERT_TRUE(play.until([&] { return play.hero().in_control() && play.hero().grounded(); }));
    EXPECT_FALSE(play.game.exists<TheBoss>());

    play.die_and_return();
    play.run(5);
    EXPECT_FALSE(play.game.exists<TheBoss>());
    EXPECT_FALSE(play.game.exists<npc>()) << "the stall keeper was blasted away";
    EXPECT_TRUE(play.hero().in_control());
    EXPECT_FALSE(play.game.exists<Cassy>()) << "she comes only when the hero climbs";
}

TEST(City, CassyRunsHerWholeCourseAndGivesTheStolenDiamondBack) {
    Play play(Room::Level_6c);
    begin_race(play);
    play.hero().take_over();
    // A ghost that keeps just above her catches up at every post and never falls behind.
    for (int frame = 0; frame < 1500; ++frame) {
        // Looked up afresh in every frame rather than held across `run`.
        const Cassy& cassy = play.the<Cassy>();
        if (cassy.x > 2272 && cassy.grounded()) break;
        // Frozen and placed anew before each frame, so the hero neither falls nor drifts away from
        // her.
        play.hero().freeze();
        play.hero().move_to(cassy.beside(0, -40));
        play.run(1);
        ASSERT_EQ(play.game.room(), Room::Level_6c) << "the race was lost at frame " << frame;
    }
    const Cassy& cassy = play.the<Cassy>();
    // Also catches a loop that ran out of frames before she arrived.
    EXPECT_EQ(cassy.y, 320) << "on the perch";

    // Undoes the `take_over` above; the hero needs his own control again for the meeting.
    play.hero().give_back();
    play.drop_hero_at({2100, 440});
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 120));
    play.read_dialog();
    ASSERT_TRUE(play.until([&] { return play.game.exists<Diamond>(); }, {}, 60));
    const auto& diamond = dynamic_cast<const Actor&>(play.the(type_of<Diamond>()));
    // The diamond keeps the id of its place at (584, 625), although it turns up on the perch at
    // (2276, 313), so the save knows it as that one.
    EXPECT_EQ(diamond.save_id, get_saveid({584, 625}, Room::Level_6c));
    ASSERT_TRUE(play.until([&] { return play.global.save.holds("level6csave"); }, {}, 120));
    EXPECT_TRUE(play.hero().in_control());

    play.run(5);
    play.die_and_return();
    play.run(5);
    EXPECT_FALSE(play.game.exists<Cassy>());
    EXPECT_EQ(play.the(type_of<Diamond>()).position(), Point(2276, 313)) << "on her perch, once only";
    EXPECT_TRUE(play.hero().in_control());
}

TEST(City, ALostRaceStartsAgainFromTheFirstRoof) {
    Play play(Room::Level_6c);
    begin_race(play);
    play.drop_hero_at({500, 700});
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 60));
    // The race restarts in the same room, so `room()` could not show the change; the count of
    // entries does.
    const long entered = play.game.rooms_entered();
    ASSERT_TRUE(play.until([&] { return play.game.rooms_entered() != entered; }, {}, 120));
    play.run(2);
    EXPECT_EQ(play.game.room(), Room::Level_6c);
    EXPECT_EQ(play.hero().y, 576) << "on the first roof, whereever the save was made";
    EXPECT_EQ(play.the<Cassy>().y, 576);
    EXPECT_FALSE(play.game.exists<Diamond>()) << "she still has it";
    EXPECT_EQ(play.global.musicname, Sound::music_challenge);
    play.run(30);
    EXPECT_GT(play.the<Cassy>().x, 200) << "and off she goes";
}

}  // namespace
}  // namespace acornaut
