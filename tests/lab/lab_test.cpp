/*
 * Checks two tools of the lab: the text form of key scripts, which is parsed into frames and
 * written back, and the search for mistakes in a room file. For the second, each case is written
 * as a room into a scratch folder and handed to mistakes_in.
 */
#include <gtest/gtest.h>

#include "lab/check.h"
#include "lab/key_script.h"
#include "platform/content_error.h"
#include "support/room_file.h"

namespace acornaut::lab {
namespace {

TEST(KeyScript, ReadsWhatItWritesAndRefusesUnknownKeys) {
    // Line breaks and semicolons both separate steps, and a comment or an empty line adds nothing.
    // The frames are 2 + 1 + 1 = 4, where the dash is a frame without keys.
    const auto frames = parse_keys("2 right+space # over the pit\n\n1 -; 1 4", "keys");
    EXPECT_EQ(frames.size(), 4);
    EXPECT_EQ(format_keys(frames), "2 right+space\n1 -\n1 4\n");
    EXPECT_THROW(parse_keys("2 jump", "keys"), ContentError);
}

TEST(Check, FindsTheMistakesThatOnlyShowInABuiltRoom) {
    const std::string hero = R"(<object type="Hero" x="40" y="208"/>)";
    const std::string mushroom = R"(<object type="Mushroom" x="200" y="208"/>)";
    // Objects for the room, and a part of the one message they must cause. An empty text means
    // that the room has no mistake.
    const std::pair<std::string, std::string> cases[]{
        {hero + mushroom, ""},
        {mushroom, ":1: a room needs exactly one Hero"},
        {R"(<object type="Hero" x="40" y="210"/>)", ":3: Hero at 40, 210 is buried"},
        {hero + R"(<object type="Mushroom" x="200" y="232"/>)", ":3: Mushroom at 200, 232 is buried"},
        {hero + mushroom + mushroom, ":3: Mushroom at 200, 208 shares its point"},
        {hero + R"(<object type="Mushroom" name="coins=many"/>)", ":3: coins: 'many' is not"},
        {hero + R"(<object type="Switch" x="100" y="208" name="object=Trapdoor"/>)",
         ":3: Switch at 100, 208 works a Trapdoor, but the room holds none"},
        {hero + R"(<object type="Scale" x="100" y="208"/>)", ":3: Scale at 100, 208 works a Door_scale"},
        {hero + R"(<object type="Switch" x="100" y="208" name="object=Trapdoor"/><object type="Trapdoor" y="96"/>)",
         ""},
        {hero + R"(<object type="teleportblock" x="100" y="192" name="xpos=150 ypos=230"/>)",
         ":3: teleportblock at 100, 192 lets the hero out at 150, 230, in solid ground"},
        {hero + R"(<object type="Door" x="100" y="160"/>)", ":3: Door at 100, 160 lets the hero out at 0, 0, outside"},
        {hero + R"(<object type="Door" x="100" y="160" name="xpos=250 ypos=208"/>)", ""},
    };
    for (const auto& [objects, mistake] : cases) {
        const ScratchFolder folder;
        // The text closes the group of objects and opens one for terrain. Its block makes the
        // ground from y 208 down to 240, so a hero at 208 stands on it and one at 210 is buried.
        const auto file = write_room(folder, "objects", objects + R"(<object type="console"/></objectgroup>
            <objectgroup name="terrain"><object type="block" y="208" width="320" height="32"/>)");
        const auto found = mistakes_in(file);
        // One mistake must give exactly one message, without others in its wake.
        ASSERT_EQ(found.size(), mistake.empty() ? 0 : 1) << objects;
        for (const auto& message : found) EXPECT_NE(message.find(mistake), message.npos) << message;
    }
}

}  // namespace
}  // namespace acornaut::lab
