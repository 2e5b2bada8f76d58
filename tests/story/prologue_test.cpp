/*
 * Plays the scenes before the game proper and then the temple, where the lock, the relic and the
 * seal depend on one another. The early scenes are watched to their exits by a helper that reads
 * the dialogs and insists that the hero stays out of the player's hands; a table of rooms gives
 * their order. The temple tests drop the hero on the switch, wait for the lock to open, and bring
 * him back left to set off the scene.
 */
#include "core/contracts/movie.h"
#include "core/speech/dialog.h"
#include "sprites/core/hero.h"
#include "sprites/story/ship.h"
#include "story/kit/scene.h"
#include "story/prologue/temple.h"
#include "support/play.h"

namespace acornaut {
namespace {

/// Reads each line as it comes, and holds no other key. True once the room is about to be left; meanwhile the hero
/// must never be the player's.
bool watch_to_exit(Play& play) {
    for (int frame = 0; frame < 3000 && !play.game.change_pending(); ++frame) {
        // Enter is down on even frames and up on odd ones, so each line gets a fresh press instead
        // of one long hold.
        const bool reading = frame % 2 == 0 && play.game.exists<dialog>();
        play.run(1, reading ? KeySet(Key::enter) : KeySet());
        // Both must hold on every frame: one frame in the player's control, or without a movie
        // marker, fails the whole scene.
        if (play.hero().in_control() || !play.game.exists<movie>()) return false;
    }
    return play.game.change_pending() && !play.hero().dead();
}

// Each pair's second room is the first of the next pair, so one Play can run through them in
// order.
constexpr std::pair<Room, Room> intro_rooms[]{{Room::Intro1, Room::Intro2},
                                              {Room::Intro2, Room::Prologue_bolton},
                                              {Room::Prologue_bolton, Room::Prologue_orbit},
                                              {Room::Prologue_orbit, Room::Prologue_mountain},
                                              {Room::Prologue_mountain, Room::Prologue_1},
                                              {Room::Prologue_1, Room::Prologue_2}};

TEST(Prologue, EachSceneBeforeTheTempleLeadsToTheNextWithoutFreeingTheHero) {
    Play play(Room::Intro1);
    for (const auto& [room, next] : intro_rooms) {
        ASSERT_EQ(play.game.room(), room);
        ASSERT_TRUE(watch_to_exit(play)) << name_of(room);
        // The helper stops while the change is still pending; this frame lets it happen before the
        // next room is compared.
        play.run(1);
    }
    EXPECT_EQ(play.game.room(), Room::Prologue_2);
}

TEST(Prologue, ASceneSkippedHalfwayLeavesTheNextOneToPlayFromItsStart) {
    std::vector<std::pair<Room, Room>> skipped(std::begin(intro_rooms), std::end(intro_rooms));
    // This room is not part of the chain above, so it is added for skipping alone.
    skipped.emplace_back(Room::Prologue_mountain2, Room::Prologue_3);
    for (const auto& [room, next] : skipped) {
        Play play(room);
        play.run(200);
        // The skip takes two taps of shift, 10 frames apart.
        play.tap(Key::shift);
        play.run(10);
        play.tap(Key::shift);
        ASSERT_TRUE(play.until([&] { return play.game.room() == next; }, {}, 30)) << name_of(room);
        // watch_to_exit would fail in these two rooms, because it does not allow the hero to be in
        // control.
        const bool played = next == Room::Prologue_2 || next == Room::Prologue_3;  // the hero is given back there
        if (!played) {
            EXPECT_TRUE(watch_to_exit(play)) << "after skipping " << name_of(room);
        }
    }
}

TEST(Prologue, TheHerosShipIsSeenNearingThePlanetBeforeItTurnsAwayUpright) {
    Play play(Room::Prologue_orbit);
    // Looks the ship up by its picture anew at each call and gives null while no puppet wears it,
    // so the same lambda serves both for waiting and for reading.
    const auto ship = [&](SpriteId look) -> const npc* {
        for (const npc& puppet : play.game.each<npc>())
            if (puppet.sprite == look) return &puppet;
        return nullptr;
    };
    ASSERT_TRUE(play.until([&] { return ship(Sprite::s_ship) != nullptr; }, {}, 900));
    ASSERT_TRUE(play.until([&] { return ship(Sprite::s_ship)->x > 160; }, {}, 300)) << "it crosses the view";
    EXPECT_GT(ship(Sprite::s_ship)->scale_x, 0.3) << "and grows as it nears";
    ASSERT_TRUE(play.until([&] { return ship(Sprite::s_shipback) != nullptr; }, {}, 300));
    EXPECT_EQ(ship(Sprite::s_shipback)->rotation, 0);
}

TEST(MoonTemple, TheSealBreaksOnceTheLockIsOpenAndTheHeroIsBackAlsoAfterADeath) {
    Play play(Room::Prologue_2);
    const int lives = play.global.lives;
    play.run(10);
    play.die_and_return();
    // A death in this room costs no life.
    EXPECT_EQ(play.global.lives, lives);

    play.drop_hero_at({2664, 300});  // onto the lock's switch, far right of the chamber
    ASSERT_TRUE(play.until([&] { return play.the<Triculalock>().active == Triculalock::opened; }));
    // The open lock alone must not start the scene; these frames give it time to do so wrongly.
    play.run(30);
    EXPECT_FALSE(play.game.exists<view_pan>()) << "the hero has not come back yet";
    ASSERT_TRUE(play.until([&] { return play.game.exists<view_pan>(); }, Key::left));
    // He was put at 2664, so the scene has waited until he came back at least 280 to the left.
    EXPECT_LT(play.hero().x, 2384);

    ASSERT_TRUE(play.until([&] { return play.game.count<Crystal>() == 3; }, {}, 1200));
    std::vector<Colour> sparkles;
    for (const Crystal& shard : play.game.each<Crystal>()) sparkles.push_back(shard.colour);
    // The shards are compared in the order the game lists them, so the same colours in another
    // order would fail.
    EXPECT_EQ(sparkles, (std::vector{colour::red, colour::green, colour::blue}));

    ASSERT_TRUE(play.until([&] { return play.game.change_pending(); }, {}, 900));
    EXPECT_EQ(play.hero().sprite, Sprite::Ehang) << "he leapt onto a claw";
    EXPECT_FALSE(play.hero().dead());
}

TEST(MoonTemple, OutsideTheRelicIsHomeInTheLockOverTheDoorWhenItClicks) {
    Play play(Room::Prologue_1);
    ASSERT_TRUE(play.until([&] { return play.heard(Sound::sound_click) > 0; }, {}, 400));
    // The wait ends at the first click heard, so the relic must be exactly in place by then, not
    // still gliding in.
    EXPECT_EQ(play.the<Tricula>().position(), play.the<Triculalock>().position());
}

TEST(MoonTemple, TheRelicIsHomeInTheLockWhenItClicksAndTheLockHangsClearOfTheHero) {
    Play play(Room::Prologue_2);
    play.drop_hero_at({2664, 300});
    ASSERT_TRUE(play.until([&] { return play.the<Triculalock>().active == Triculalock::opened; }));
    // Put down 36 to the right of 2384, he has a short way to go left before the scene begins.
    play.drop_hero_at({2420, 440});
    ASSERT_TRUE(play.until([&] { return play.game.exists<view_pan>(); }, Key::left));

    // Clicks may have sounded before, so the wait is for one more than were counted here.
    const int clicks = play.heard(Sound::sound_click);
    ASSERT_TRUE(play.until([&] { return play.heard(Sound::sound_click) > clicks; }, {}, 300));
    const Triculalock& lock = play.the<Triculalock>();
    EXPECT_EQ(play.the<Tricula>().position(), lock.position());
    EXPECT_FALSE(play.hero().meets(lock)) << "he would stand inside its ring";
}

TEST(MoonTemple, ARememberedSwitchOpensTheLockAgainAfterAReload) {
    Play play(Room::Prologue_2);
    play.drop_hero_at({2664, 300});
    ASSERT_TRUE(play.until([&] { return play.the<Triculalock>().active == Triculalock::opened; }));
    // Saved with the lock open, so that the return after the death starts from a remembered
    // switch. He is not dropped on it again below, and the lock has to open by itself.
    play.save();
    play.die_and_return();

    ASSERT_TRUE(play.until([&] { return play.the<Triculalock>().active == Triculalock::opened; }));
    play.drop_hero_at({2420, 440});
    EXPECT_TRUE(play.until([&] { return play.game.exists<view_pan>(); }, Key::left));
}

}  // namespace
}  // namespace acornaut
