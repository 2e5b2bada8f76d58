/*
 * Covers saving from the checkpoint in a running game to the file on disk and back. Play keeps its
 * save in memory as an optional IniDocument, which the tests inspect, replace, empty or damage.
 * One test also writes that document to a real file and starts a second Play from it. The last
 * test checks LevelMemory alone, without a game.
 */
#include "core/presentation.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "platform/host/ini_file.h"
#include "support/play.h"
#include "support/scratch_folder.h"

namespace acornaut {

// Incomplete types are enough, as the tests only pass them to place as template arguments.
class Checkpoint;
class Mushroom;

namespace {

TEST(Save, ADeathReturnsToTheCheckpointAndUndoesWhatCameAfter) {
    Play play(TestRoom().place<Checkpoint>({160, 208}).place<Mushroom>({600, 208}));
    play.global.money = 7;
    play.global.weapons[0] = {Kind::dog, 5};
    play.run(30, Key::right);
    // Set after the hero has passed the checkpoint at x 160, so the death has to bring back the 7.
    play.global.money = 99;
    play.die_and_return();
    EXPECT_NEAR(play.hero().x, 160, 20);
    EXPECT_EQ(play.global.lives, 2);
    EXPECT_EQ(play.global.health, 60);
    EXPECT_EQ(play.global.money, 7);
    EXPECT_EQ(play.global.weapon().kind, Kind::dog);
}

TEST(Save, ADeadHeroIsNeitherSavedNorTakenOverNorLedAway) {
    Play play;
    play.hero().kill();
    play.run(2);
    // A copy of the file as it was, against which the attempt to save below is compared.
    const auto before = play.storage.file;
    // Three calls in a row that a dead hero must ignore: being taken over, being led to another
    // room and being saved.
    play.hero().take_over();
    Fade_level(play.game, 1, Room::Level_1a);
    play.save();
    EXPECT_TRUE(play.hero().dead());
    EXPECT_EQ(play.game.room(), Room::Level_practice);
    EXPECT_EQ(play.storage.file, before);
}

TEST(Save, SurvivesARestartOfTheGame) {
    const ScratchFolder folder;
    host::IniFile disk(folder.path() / "data.ini");
    {
        Play play(TestRoom(Room::Level_1b).hero_at({250, 208}));
        play.global.money = 17;
        play.global.lives = 4;
        play.global.items[2] = Kind::heart;
        play.global.weapons[0] = {Kind::acorns, 9};
        play.global.weapons[1] = {Kind::rocket, 4};
        play.global.gun = 1;
        play.global.save.add("  40 2083");
        play.run(2);
        ASSERT_TRUE(GameSave(play.game));
        ASSERT_TRUE(disk.write(*play.storage.file));
        // From here writes fail. The disk already holds the document with 17, so the 18 cannot
        // reach the second game.
        play.storage.writable = false;
        play.global.money = 18;
        EXPECT_FALSE(GameSave(play.game)) << "a failed write is no save";
    }

    // The first Play is gone by now, so whatever this one knows of the old run comes from the
    // disk.
    Play restarted(TestRoom(), {.save_file = disk.read()});
    GameLoad(restarted.game);
    // The load leads to another room, which is entered only as frames run.
    restarted.run(3);
    const Globals& run = restarted.global;
    EXPECT_EQ(restarted.game.room(), Room::Level_1b);
    EXPECT_EQ(restarted.hero().position(), Point(250, 208));
    EXPECT_EQ(run.money, 17);
    EXPECT_EQ(run.lives, 4);
    EXPECT_EQ(run.items[2], Kind::heart);
    EXPECT_EQ(run.weapons[1].kind, Kind::rocket);
    EXPECT_EQ(run.weapons[1].ammunition, 4);
    EXPECT_EQ(run.gun, 1);
    EXPECT_TRUE(run.save.holds("  40 2083"));
}

TEST(Save, AnOldFileLosesItsSlotsOnceAndKeepsItsRecords) {
    IniDocument old;
    // A slot but no version entry: this is what marks the file as old.
    old.set("Data1", "lives", 2);
    old.set("Highscore", "level1", 1234);
    Play first(TestRoom(), {.save_file = old});
    EXPECT_EQ(first.game.notices.size(), 1u);
    EXPECT_FALSE(first.storage.file->has_section("Data1"));
    EXPECT_EQ(first.storage.file->real("Highscore", "level1", 0), 1234);

    // With the file emptied, the next save has to build a new one, version included; otherwise the
    // second start would give the notice again.
    first.storage.file.reset();
    first.save();
    Play second(TestRoom(), {.save_file = first.storage.file});
    EXPECT_TRUE(second.game.notices.empty()) << "a file made again has its version";
}

TEST(Save, AnyDamagedValueLoadsAsSomethingPlayable) {
    Play play;
    play.global.weapons[0] = {Kind::acorns, 3};
    play.save();
    const IniDocument sound = *play.storage.file;
    for (const auto& entry : sound.entries()) {
        for (const char* damage : {"", "-7", "1e300", "nan", "s_itemheart", "sitem_regen,"}) {
            // Starts again from the sound document, so that exactly one value is damaged at a
            // time. A lives entry of -7 must not load as a negative count, nor health of 1e300 as
            // more than 90.
            play.storage.file = sound;
            play.storage.file->set(entry.section, entry.key, damage);
            GameLoad(play.game);
            play.run(2);
            const Globals& run = play.global;
            EXPECT_TRUE(run.health > 0 && run.health <= 90 && run.lives >= 0 && run.gun == 0) << entry.key << damage;
            EXPECT_TRUE(run.weapons[0].kind == Kind::none || is_weapon(run.weapons[0].kind)) << entry.key << damage;
        }
    }
}

TEST(LevelMemory, APowerUpsFramesAreNoStoryKey) {
    LevelMemory memory;
    // Here 42 is a number of frames stored under a name. It must not answer as a key, and erasing
    // the power-up must not take the real key 42 with it.
    memory.store_power_up("item_regen", 42);
    EXPECT_FALSE(memory.holds(42));
    memory.add(42);
    memory.erase_power_up("item_regen");
    EXPECT_TRUE(memory.holds(42));
    // x and y take four places each, and the room number follows without a gap.
    EXPECT_EQ(get_saveid({5, 7}, Room{3}), "   5   73");
}

}  // namespace
}  // namespace acornaut
