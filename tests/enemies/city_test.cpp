/*
 * Puts street enemies in a small room with the hero and checks both their menace and its limits:
 * where they may go, when he is spared and how long a move takes. Where a test asks for the room's
 * enemy without naming its kind, it has placed just one. An until that is expected to be false
 * keeps watching for a broken rule till its frames run out.
 */
#include "core/contracts/enemy.h"
#include "support/play.h"

namespace acornaut {

class Bird;
class Car;
class Drillman;
class Pogoboy;
class Trashmonster;
class Wheeler;
class Wrench;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(City, EveryMenaceReachesAHeroWhoStandsStill) {
    const std::pair<TypeId, Point> menaces[]{
        {type_of<Bird>(), {150, 130}},        {type_of<Wheeler>(), {200, floor_y}},
        {type_of<Car>(), {40, floor_y}},      {type_of<Trashmonster>(), {122, floor_y}},
        {type_of<Pogoboy>(), {150, floor_y}}, {type_of<Drillman>(), {220, floor_y}}};
    for (const auto& [type, place] : menaces) {
        Play play(TestRoom().place(type, place));
        EXPECT_TRUE(play.until([&] { return play.global.health < normal_health; }, {}, 200)) << type->name;
    }
}

TEST(City, ABirdSticksInTheGroundAndFliesBackUp) {
    Play play(TestRoom().place<Bird>({150, 130}));
    const enemy& bird = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return bird.y > 190 && bird.velocity.still(); }, {}, 40));
    const double stuck_at = bird.y;
    play.run(135);
    // A smaller y is higher: after 135 frames it is 110 pixels above the place where it stuck, and
    // upright again.
    EXPECT_NEAR(bird.y, stuck_at - 110, 2);
    EXPECT_EQ(bird.rotation, 0);
}

TEST(City, AWheelerNeverLeavesItsLedge) {
    for (const double height : {floor_y - 96, floor_y}) {  // Patrolling, and driving at the hero.
        TestRoom room;
        room.without_floor().fill<block>({64, floor_y}, 48).fill<block>({144, height}, 160);
        Play play(room.place<Wheeler>({210, height}));
        // The ledge runs from 144 to 304, so its ends are 80 to either side of its middle, 224.
        EXPECT_FALSE(play.until([&] { return std::abs(play.the<enemy>().x - 224) > 80; })) << height;
    }
}

TEST(City, ACarCarriesTheHeroBetweenItsMarkersAndTakesItsRoofWithIt) {
    TestRoom room;
    room.hero_at({200, floor_y - 31}).place<Car>({200, floor_y});
    Play play(room.place<turnblock>({96, floor_y - 16}).place<turnblock>({480, floor_y - 16}));
    Object& car = play.the(type_of<Car>());
    // Off the roof he would soon be left more than 16 pixels behind, so the distance stands for
    // being carried.
    EXPECT_FALSE(play.until([&] { return car.x < 96 || car.x > 496 || std::abs(play.hero().x - car.x) > 16; }));
    EXPECT_EQ(play.global.health, normal_health);
    car.destroy();
    EXPECT_FALSE(play.game.exists<platform>());
}

TEST(City, ABinSparesAHeroOnItsLid) {
    Play play(TestRoom().hero_at({96, 160}).place<Trashmonster>({96, floor_y}));
    play.run(200);
    // The lid is 32 above the floor. He falls onto it from 160 and has to be resting there
    // unharmed after 200 frames.
    EXPECT_EQ(play.hero().y, floor_y - 32);
    EXPECT_EQ(play.global.health, normal_health);
}

/// A drillman whose wrench is out stays empty-handed; a bird stays in the pose it was caught in.
TEST(City, ACaptureKeepsThePose) {
    const std::pair<TypeId, Point> posers[]{{type_of<Drillman>(), {330, floor_y}}, {type_of<Bird>(), {150, 130}}};
    for (const auto& [type, place] : posers) {
        Play play(TestRoom().hero_at({240, floor_y}).place(type, place));
        enemy& poser = play.the<enemy>();
        // A frame above 1 that no longer advances is a held pose, such as the empty hand.
        ASSERT_TRUE(play.until([&] { return poser.frame_speed == 0 && poser.frame > 1; }, {}, 200)) << type->name;
        const double pose = poser.frame;
        poser.capture();
        play.run(2);
        EXPECT_EQ(poser.frame, pose) << type->name;
    }
}

TEST(City, ADrillmanCatchesHisWrench) {
    Play play(TestRoom().hero_at({240, floor_y}).place<Drillman>({330, floor_y}));
    ASSERT_TRUE(play.until([&] { return play.game.exists<Wrench>(); }));
    // The wrench is out for more than 60 frames and has been caught by the 82nd.
    play.run(60);
    EXPECT_TRUE(play.game.exists<Wrench>());
    play.run(22);
    EXPECT_FALSE(play.game.exists<Wrench>());
}

}  // namespace
}  // namespace acornaut
