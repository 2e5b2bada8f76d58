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

}  // namespace
}  // namespace acornaut
