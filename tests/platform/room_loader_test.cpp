/*
 * Writes tiny one-layer rooms to disk, loads them and compares the resulting plan with positions
 * worked out by hand. `load` is the way in for each test; `cells_at` and `places_of` then reduce
 * the plan to counts and coordinates. Terrain is cut on a grid of 16 pixels, so the numbers
 * expected are mostly multiples of 16.
 */
#include "platform/rooms/room_loader.h"

#include <gtest/gtest.h>

#include "platform/content_error.h"
#include "support/room_file.h"

namespace acornaut {
namespace {

// The folder lasts only for this call, so the plan handed back outlives the file it was read from.
RoomPlan load(const std::string& layer, const std::string& objects) {
    const ScratchFolder folder;
    return load_room(write_room(folder, layer, objects));
}

// The position has to match exactly: a point inside a cell but off its own position counts as
// nothing.
int cells_at(const RoomPlan& plan, std::string_view type, Point at) {
    return std::ranges::count_if(plan.terrain,
                                 [&](const auto& cell) { return cell.type->name == type && cell.at == at; });
}

/// Where a piece is drawn, as far as that is inside the room.
std::vector<std::pair<int, int>> places_of(const RoomPlan& plan, std::string_view sprite) {
    // Places come in the order of the layers and of the tiles within each, and the tests compare
    // whole lists, so a change of order fails them too. A tile at y 240, just under ground of 208
    // + 32, is left out.
    std::vector<std::pair<int, int>> places;
    for (const auto& layer : plan.tile_layers) {
        for (const Tile& tile : *layer.tiles) {
            if (tile.sprite->name == sprite && tile.at.x >= 0 && tile.at.y < 240)
                places.emplace_back(tile.at.x, tile.at.y);
        }
    }
    return places;
}

TEST(RoomLoader, CutsTerrainIntoCellsCarvesItAndTopsLadders) {
    const auto plan = load("terrain", R"(<object type="block" y="208" width="64" height="32"/>
        <object type="air" x="16" y="208"/><object type="ladder" x="48" y="176" height="32"/>)");
    // The block gives 4 x 2 = 8 cells, of which the air takes one; the ladder gives 32 / 16 = 2,
    // and one `owblock` lies on its top rung.
    EXPECT_EQ(plan.terrain.size(), 7 + 2 + 1);
    EXPECT_EQ(cells_at(plan, "block", {16, 208}), 0);
    EXPECT_EQ(cells_at(plan, "owblock", {48, 176}), 1);
}

TEST(RoomLoader, GroundShowsEdgesAtADropButNotAtTheBorder) {
    const auto plan = load("terrain", R"(<object type="block" y="208" width="48" height="32"/>)");
    using Places = std::vector<std::pair<int, int>>;
    // Of the columns at 0, 16 and 32 the last gets no plain top, since the cap at 48 ends the turf
    // there. The left end lies on the border and gets neither cap nor side.
    EXPECT_EQ(places_of(plan, "fields_top"), (Places{{0, 208}, {16, 208}}));
    EXPECT_EQ(places_of(plan, "fields_cap"), (Places{{48, 208}}));
    EXPECT_EQ(places_of(plan, "fields_side"), (Places{{48, 208}, {48, 224}}));
    EXPECT_EQ(places_of(plan, "fields_bottom"), Places{});
}

// A den's trodden floor is a set of its own laid into the theme's ground: the turf ends in caps at its mouth and no
// edge is drawn between the two sets, which holds only while the den's set sorts before the theme's.
TEST(RoomLoader, ADenFloorEndsTheTurfWithoutAnEdgeInTheGround) {
    const auto plan = load("terrain", R"(<object type="block" y="208" width="96" height="32"/>
        <object type="block" x="32" y="208" width="32" name="set=denfields"/>)");
    using Places = std::vector<std::pair<int, int>>;
    EXPECT_EQ(places_of(plan, "denfields_top"), (Places{{32, 208}, {48, 208}}));
    EXPECT_EQ(places_of(plan, "fields_top"), (Places{{0, 208}}));
    // The den takes columns 32 and 48. Caps at 32 and 64 face its mouth on either side, and the
    // one at 96 belongs to the open drop, the only place with sides.
    EXPECT_EQ(places_of(plan, "fields_cap"), (Places{{32, 208}, {64, 208}, {96, 208}}));
    EXPECT_EQ(places_of(plan, "fields_side"), (Places{{96, 208}, {96, 224}}));
    EXPECT_EQ(places_of(plan, "fields_bottom"), Places{});
}

TEST(RoomLoader, OneLineStandsForAnArcOrAStretchedObject) {
    const auto plan =
        load("objects active=1", R"(<object type="npc" x="10" y="100" name="count=3 arc=40 name='It's me' flip"/>
        <object type="turnblock" x="32" y="16" height="48"><properties><property name="active" value="2"/></properties></object>)");
    using Settings = decltype(Placement::settings);
    ASSERT_EQ(plan.objects.size(), 4);
    // The three stand 16 apart at x 10, 26 and 42, and the arc lifts the middle one by its full
    // 40, from 100 to 60.
    EXPECT_EQ(plan.objects[1].at, Point(26, 60));
    EXPECT_EQ(plan.objects[2].at, Point(42, 100));
    EXPECT_EQ(plan.objects[2].scale, Point(-1, 1));
    EXPECT_EQ(plan.objects[2].settings, (Settings{{"active", "1"}, {"name", "It's me"}}));
    EXPECT_EQ(plan.objects[3].scale, Point(1, 3));
    // The layer's `active=1` is a default for its objects, which an object's own property
    // overrides. The height of 48 became a scale of 48 / 16 = 3.
    EXPECT_EQ(plan.objects[3].settings, (Settings{{"active", "2"}}));
}

TEST(RoomLoader, RefusesBadLinesWithFileLineAndReason) {
    const std::array<const char*, 3> cases[]{
        {"objects", R"(<object type="Nobody"/>)", "unknown type 'Nobody'"},
        {"objects", R"(<object type="Mushroom" name="hats=2"/>)", "no setting 'hats'"},
        {"objects", R"(<object type="Mushroom" x="1O"/>)", "not a number"},
        {"objects", R"(<object type="Mushroom" <)", "malformed XML"},
        {"terrain", R"(<object type="block" name="set=cheese"/>)", "no terrain set"},
        {"terrain", R"(<object type="block" width="20"/>)", "multiples of 16"},
        {"scenery", R"(<object type="s_nothing"/>)", "neither a sprite"},
        {"backgrounds", R"(<object type="bg_fields_sky" name="slot=8"/>)", "0 to 7"},
    };
    for (const auto& [layer, line, reason] : cases) {
        try {
            load(layer, line);
            // Reached only if the bad line was accepted without an exception.
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find("room.tmx:3: ") != message.npos && message.find(reason) != message.npos)
                << message;
        }
    }
}

}  // namespace
}  // namespace acornaut
