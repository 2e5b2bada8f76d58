// Save files damaged on disk, byte by byte: the game starts on each and loads it into something playable.
#include <random>

#include "flow/services.h"
#include "items/services.h"
#include "platform/host/ini_file.h"
#include "support/play.h"
#include "support/scratch_folder.h"

namespace acornaut {
namespace {

/// A save from a game under way: items, weapons, a power-up running and the level memory filled.
std::string a_rich_save(const ScratchFolder& folder) {
    Play play;
    play.global.items[0] = Kind::regen;
    play.global.weapons[0] = {Kind::acorns, 12};
    play.global.weapons[1] = {Kind::rocket, 3};
    play.global.money = 42;
    play.global.save.add("  40 2083");
    play.global.save.add(" 120 1762");
    // Uses the item in slot 0, so that the save is made with its effect running.
    Item_use(play.game, 0);
    play.run(5);
    play.save();
    host::IniFile file(folder.path() / "data.ini");
    EXPECT_TRUE(file.write(*play.storage.file));
    // Binary mode keeps the bytes as they are on disk, with no line ending translated.
    std::ifstream saved(folder.path() / "data.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(saved), {}};
}

std::string damaged(std::string text, std::mt19937& chance) {
    // The range includes text.size() itself and follows the text as it shrinks or grows, because
    // both are read anew at each call.
    const auto anywhere = [&] { return std::uniform_int_distribution<std::size_t>(0, text.size())(chance); };
    const int blows = std::uniform_int_distribution(1, 4)(chance);
    for (int blow = 0; blow < blows && !text.empty(); ++blow) {
        // Clamped, since the end position is no character. The loop condition keeps the text from
        // being empty here.
        const std::size_t at = std::min(anywhere(), text.size() - 1);
        switch (std::uniform_int_distribution(0, 5)(chance)) {
            case 0: text[at] = char(std::uniform_int_distribution(0, 255)(chance)); break;
            case 1: text.erase(at, std::uniform_int_distribution<std::size_t>(1, 40)(chance)); break;
            case 2: text.resize(at); break;
            // Half of any position lies within the text, so substr cannot throw; it copies up to
            // 30 characters from the first half.
            case 3: text.insert(at, text.substr(anywhere() / 2, 30)); break;
            case 4:
                // The remainder picks one of the 7 characters that matter to the file's syntax:
                // position 10 gives index 3, a newline.
                text.insert(at, std::string(std::uniform_int_distribution(1, 3)(chance), "=[]\n\"\\,"[at % 7]));
                break;
            // Twenty nines are more than a 64-bit integer can hold.
            case 5: text.insert(at, "99999999999999999999"); break;
        }
    }
    return text;
}

TEST(DamagedSaveFiles, TenThousandStartAndLoadIntoAPlayableGame) {
    const ScratchFolder folder;
    const std::string sound = a_rich_save(folder);
    ASSERT_GT(sound.size(), 200u);
    host::IniFile file(folder.path() / "data.ini");
    {
        Play undamaged(TestRoom(), {.save_file = file.read()});
        GameLoad(undamaged.game);
        undamaged.run(3);
        // Shows that the file is really loaded; otherwise damaged files could pass simply by being
        // ignored.
        ASSERT_EQ(undamaged.global.money, 42) << "the sound file is what gets loaded";
    }
    // A fixed seed repeats the same damage on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 chance(7);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        // Every attempt starts from the sound text, so damage does not add up.
        const std::string text = damaged(sound, chance);
        folder.write("data.ini", text);
        Play play(TestRoom(), {.save_file = file.read()});
        GameLoad(play.game);
        play.run(3);
        const Globals& run = play.global;
        // isfinite also rejects a position that is not a number.
        const bool playable = run.health > 0 && run.health <= 90 && run.lives >= 0 && std::isfinite(play.hero().x) &&
                              std::isfinite(play.hero().y) && run.money >= 0;
        ASSERT_TRUE(playable) << "from a file that reads:\n" << text;
    }
}

}  // namespace
}  // namespace acornaut
