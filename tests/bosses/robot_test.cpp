/*
 * Plays the robot's room from the talk before the fight to the ride that ends the game. The
 * fixture walks the hero in and talks through the intro, so its tests begin with the fight on and
 * four lives. The robot is hurt by counters that Cassy brings, which the tests often create
 * themselves to save the wait. The tests without the fixture look at single pieces: the intro, the
 * eye, the walk back to the middle and the parked state.
 */
#include "bosses/robot/robot.h"

#include "bosses/robot/robot_weapons.h"
#include "core/contracts/arena.h"
#include "core/speech/dialog.h"
#include "platform/canvas.h"
#include "story/city/cassy.h"
#include "support/play.h"
#include "world/carried/magnet.h"

namespace acornaut {
namespace {

class RobotFight : public ::testing::Test {
protected:
    Play play{Room::Level_6f};
    // Declared after play because it is taken from it. After die_and_return it belongs to the room
    // that was left, so the tests look the robot up again.
    Robot& robot = play.the<Robot>();

    // A fatal failure here keeps the test body from running, so the tests can rely on the fight
    // being on.
    void SetUp() override {
        play.drop_hero_at({700, 260});
        ASSERT_TRUE(play.until([&] { return play.hero().taken_over(); }, Key::right));
        ASSERT_TRUE(play.talk_until([&] { return robot.index == Robot::Intro::fight; }, 4000));
    }

    void strike_with_bomb() {
        // Made right on the robot, so the one frame that follows is enough for it to strike.
        play.game.create<Robot_pick>(robot.position());
        play.run(1);
    }

    Cassy& cassy() const { return play.the<Cassy>(); }
};

TEST_F(RobotFight, EachOfCassysCountersCostsItALifeUntilItFallsAndTheLiftEndsTheGame) {
    EXPECT_EQ(robot.life, 4);
    EXPECT_TRUE(play.until([&] { return play.game.exists<Robot_laser>(); }, {}, 100)) << "it opens with the laser";

    strike_with_bomb();
    EXPECT_EQ(robot.life, 3);
    EXPECT_EQ(robot.action, Robot::Action::hit);
    EXPECT_FALSE(play.game.exists<Robot_laser>()) << "a hit puts out the laser";
    strike_with_bomb();
    EXPECT_EQ(robot.life, 2) << "a bomb counts even while it reels";

    ASSERT_TRUE(play.talk_until([&] { return robot.action != Robot::Action::hit; }, 4000));
    auto& magnet = play.game.create<pick_magnet>(play.hero().position());
    play.hero().carry(magnet);
    // Just above the hero, within the pull of the magnet. Once stuck, the ball is moved onto the
    // robot, and the blow must use up the magnet as well.
    auto& ball = play.game.create<Robot_ball>(play.hero().beside(0, -50));
    ASSERT_TRUE(play.talk_until([&] { return ball.active == Robot_ball::stuck; }, 120)) << "the magnet draws one in";
    ball.move_to(robot.position());
    play.run(1);
    EXPECT_EQ(robot.life, 1);
    EXPECT_FALSE(play.game.exists<pick_magnet>());

    // The last blow: the mirror, right under the eye, throws the laser back.
    ASSERT_TRUE(play.talk_until([&] { return play.game.exists<Robot_laser>(); }, 3000));
    Robot_laser& beam = play.the<Robot_laser>();
    // Near zero the beam points almost straight down, so a mirror on the floor at the beam's own x
    // lies right in its path.
    ASSERT_TRUE(play.talk_until([&] { return std::abs(beam.rotation) < 3; }, 300));
    // Removes what Cassy may have brought, so the mirror placed next is the only one.
    play.game.destroy_all<pick_mirror>();
    play.game.create<pick_mirror>({beam.x, Robot::floor_y});
    ASSERT_TRUE(play.talk_until([&] { return robot.life == 0; }, 30));
    robot.take_hit(100);
    EXPECT_EQ(robot.life, 0) << "nothing more can befall it";

    ASSERT_TRUE(play.talk_until([&] { return !play.game.exists<Robot>(); }, 600)) << "it falls apart on the floor";
    const boss_start& arena = play.the<boss_start>();
    ASSERT_TRUE(play.talk_until([&] { return arena.action == boss_start::Action::end; }, 3000));
    play.run(10);
    play.die_and_return();  // The tally saved: the ending begins again, with the doorman parked.
    EXPECT_EQ(play.the<Robot>().index, Robot::Intro::parked);
    for (int frame = 0; frame < 900 && play.hero().x < 1326; ++frame) {
        // While a dialog is open, Enter is held only every other frame, so that each time counts
        // as a new press. Otherwise the hero keeps walking right to the lift.
        play.run(1, play.game.exists<dialog>() && frame % 2 ? KeySet(Key::enter) : KeySet(Key::right));
    }
    play.run(1);
    EXPECT_TRUE(play.hero().taken_over()) << "the lift takes him";
    EXPECT_TRUE(play.talk_until([&] { return play.game.room() == Room::Menu; }, 1000));
}

TEST_F(RobotFight, CassyBringsTheRightCounterAndAHitDuringHerRunSendsHerBackToHerPost) {
    // Her place before she sets out; the counters appear only after she has run past 760.
    const double post = cassy().x;
    EXPECT_LT(post, 760);
    ASSERT_TRUE(play.talk_until([&] { return play.game.exists<Robot_pick>(); }, 1000));
    EXPECT_GT(cassy().x, 760);

    robot.take_hit(100);
    // No frame has run since the hit, so the hit itself must put her back and stop her.
    EXPECT_EQ(cassy().x, post);
    EXPECT_EQ(cassy().velocity.x(), 0);
    play.game.destroy_all<Robot_pick>();
    ASSERT_TRUE(play.talk_until([&] { return play.game.exists<Robot_pick>(); }, 1300)) << "the next comes all the same";

    // Clears the waiting bomb first, so the strike below is one blow and takes the robot from
    // three lives to two.
    play.game.destroy_all<Robot_pick>();
    strike_with_bomb();
    ASSERT_TRUE(play.talk_until([&] { return play.game.exists<pick_magnet>(); }, 1000)) << "at two lives, the magnet";
}

TEST_F(RobotFight, AReloadSkipsTheIntroAndClosesTheArenaAtOnce) {
    strike_with_bomb();
    play.die_and_return();
    Robot& again = play.the<Robot>();
    EXPECT_EQ(again.life, 4);
    EXPECT_EQ(again.index, Robot::Intro::waking);
    EXPECT_EQ(play.the<boss_start>().action, boss_start::Action::ready);
    EXPECT_TRUE(play.game.exists<block_bossright>());
    EXPECT_EQ(play.the<Cassy>().x, 700);
    // Waits without talking, so a dialog left over from the intro would hold the fight back and
    // fail this.
    EXPECT_TRUE(play.until([&] { return again.index == Robot::Intro::fight; }, {}, 300));
    EXPECT_TRUE(play.hero().in_control());
    EXPECT_FALSE(play.game.exists<dialog>());
}

TEST_F(RobotFight, ItsTouchShocksEvenABlinkingHeroAndAtItsLastLifeTheFloorBristles) {
    Hero& player = play.hero();
    // Both the mark and its timer are needed to make him blink; 30 frames outlast the single frame
    // tested.
    player.hit = true;
    player.start(Hero::blink_ends, 30);
    player.move_to(robot.position());
    play.run(1);
    EXPECT_EQ(play.global.health, normal_health) << "blinking, he loses nothing";
    EXPECT_EQ(player.attack, attack_launched) << "but he is thrown off";

    for (int blow = 0; blow < 3; ++blow) {
        strike_with_bomb();
        // Three blows bring four lives down to one. Each wait lets it recover first, as the saw
        // comes only when it is no longer reeling.
        ASSERT_TRUE(play.talk_until([&] { return robot.action != Robot::Action::hit; }, 200));
    }
    const Spikes& spike = play.the<Spikes>();
    ASSERT_TRUE(play.talk_until([&] { return spike.y == Robot::floor_y; }, 300)) << "the saw raises them";
    play.global.health = normal_health;
    // Above the spikes and with full health, so a loss in the next frames comes from falling on
    // them.
    play.drop_hero_at(spike.beside(8, -20));
    EXPECT_TRUE(play.until([&] { return play.global.health < normal_health; }, {}, 30));
}

/// Keeps the frame of the eye in each picture that is drawn.
class EyeFrames final : public Canvas {
public:
    std::vector<int> frames;

    void clear(Colour) override {}
    void sprite(SpriteId sprite, int frame, Point, const Style&) override {
        // The other drawing calls leave no trace, so the list has one entry for each time the eye
        // is drawn.
        if (sprite->name == "s_robot_eye") frames.push_back(frame);
    }
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex>, bool) override {}
};

TEST(Robot, CassyWaitsOutTheVillainsSpeechBesideTheHeroNotOnTopOfHim) {
    Play play(Room::Level_6f);
    const Robot& robot = play.the<Robot>();
    const Cassy& thief = play.the<Cassy>();
    play.drop_hero_at({700, 260});
    ASSERT_TRUE(play.until([&] { return play.hero().taken_over(); }, Key::right));
    // The distance is signed, so if she stood to the left of the hero it would be negative and
    // fail as well.
    double nearest = 1000;
    ASSERT_TRUE(play.talk_until(
        [&] {
            // Looked at in every frame of the wait, but counted only during the speech. This
            // relies on the Intro values being declared in the order in which they are played.
            if (robot.index >= Robot::Intro::screen_lowers && robot.index <= Robot::Intro::plan_talk) {
                nearest = std::min(nearest, thief.x - play.hero().x);
            }
            return robot.index == Robot::Intro::cassy_runs_off;
        },
        4000));
    // Her tail reaches a dozen pixels behind her, and his nose nearly as far ahead of him.
    EXPECT_GE(nearest, 20);
}

TEST(Robot, ItsEyeRollsRoundItsFourPicturesAsItLooksAside) {
    // The lists fit a step of 4/7 of a picture a frame, rounded down. Looking right, 0.57 shows
    // picture 0 and 1.14 shows 1, and the seventh step reaches 4, which wraps to 0. Two rounds of
    // seven show that the wrap repeats.
    const std::pair<Robot::Dir, std::vector<int>> rolls[]{
        {Robot::Dir::left, {3, 2, 2, 1, 1, 0, 0, 3, 2, 2, 1, 1, 0, 0}},
        {Robot::Dir::right, {0, 1, 1, 2, 2, 3, 0, 0, 1, 1, 2, 2, 3, 0}},
    };
    for (const auto& [look, frames] : rolls) {
        Play play(TestRoom(Room::Level_6f, 1280).place<boss_start>({0, TestRoom::floor_y}).place<Robot>({200, 116}));
        play.run(1);
        play.the<Robot>().dir = look;
        EyeFrames canvas;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            play.run(1);
            play.game.draw(canvas);
        }
        EXPECT_EQ(canvas.frames, frames);
    }
}

TEST(Robot, GoesBackToTheMiddleInStepsOfTwoAndRestsWithinAPixelOfIt) {
    // The middle is 920, and it moves only when more than 1 away. From 918.5 it is 1.5 short and
    // steps to 920.5; from 923 it steps to 921, which is near enough. The repeated last value
    // shows that it stays there.
    const std::pair<double, std::vector<double>> returns[]{
        {918.5, {920.5, 920.5}}, {914, {916, 918, 920, 920}}, {923, {921, 921}}, {919.5, {919.5}}};
    for (const auto& [from, steps] : returns) {
        Play play(TestRoom(Room::Level_6f, 1280).place<boss_start>({0, TestRoom::floor_y}).place<Robot>({600, 116}));
        play.run(1);
        Robot& robot = play.the<Robot>();
        robot.move_to({from, robot.y});
        robot.walk = Robot::Walk::middle;
        for (const double x : steps) {
            play.run(1);
            EXPECT_EQ(robot.x, x) << from;
        }
    }
}

TEST(Robot, StaysParkedOnceTheArenaIsBeaten) {
    Play play(Room::Level_6f);
    // Marks the arena as beaten in the memory, which must be saved before the hero dies or the
    // return would not know of it.
    play.global.save.add(play.the<boss_start>().save_id);
    play.save();
    play.die_and_return();
    const Robot& robot = play.the<Robot>();
    EXPECT_EQ(robot.index, Robot::Intro::parked);
    EXPECT_EQ(robot.position(), Point(0, 0));
    // In a real fight the laser comes within this time.
    play.run(100);
    EXPECT_FALSE(play.game.exists<Robot_laser>());
}

}  // namespace
}  // namespace acornaut
