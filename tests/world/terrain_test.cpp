#include "support/play.h"

namespace acornaut {

class fallplatform;
class fallplatform_act;

namespace {

// A crumbling platform that something sets off shakes its neighbours loose whatever they are doing, so one that has
// just begun to fall is sent on its way again and comes back that much later.
TEST(Terrain, ASetOffPlatformStartsItsFallingNeighbourOver) {
    Play play(TestRoom().hero_at({120, 100}).place<fallplatform_act>({96, 100}).place<fallplatform>({112, 100}));
    auto& trigger = static_cast<Actor&>(play.the(type_of<fallplatform_act>()));
    const Object& neighbour = play.the(type_of<fallplatform>());
    ASSERT_TRUE(play.until([&] { return neighbour.gravity > 0; }, {}, 10));
    trigger.active = 1;
    int frames = 0;
    while (neighbour.position() != Point(112, 100) && frames < 300) {
        play.run(1);
        ++frames;
    }
    EXPECT_GT(frames, 201) << "back 200 frames after the second shake, not after its own fall";
    EXPECT_LT(frames, 206);
}

// A crumbling platform that lands on a block breaks there in a puff; one that falls out of the bottom of the room is
// simply gone until it comes back, with nothing to show far below.
TEST(Terrain, ACrumblingPlatformPuffsOnlyWhereItLands) {
    for (const bool over_rock : {true, false}) {
        TestRoom room = TestRoom().without_floor().fill<block>({64, 208}, 64).place<fallplatform>({300, 150});
        if (over_rock) room.fill<block>({288, 208}, 48);
        Play play(room.hero_at({96, 208}));
        Object& crumbling = play.the(type_of<fallplatform>());
        constexpr TimerId shaken = 1;
        crumbling.start(shaken, 1);
        ASSERT_TRUE(play.until([&] { return crumbling.gravity > 0; }, {}, 5));
        ASSERT_TRUE(play.until([&] { return crumbling.gravity == 0; }, {}, 100)) << over_rock;
        EXPECT_EQ(play.game.particles(Layer::rear).size() > 0, over_rock) << over_rock;
        play.run(200);
        EXPECT_EQ(crumbling.position(), Point(300, 150)) << "back where it was: " << over_rock;
    }
}

}  // namespace
}  // namespace acornaut
