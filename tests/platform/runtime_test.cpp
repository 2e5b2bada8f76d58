/*
 * Runs small rooms frame by frame and checks the rules that the sprites rely on: timers, touch
 * rules, lookup by place, sleep, copies and paths, besides a few parts that need no room. `Probe`
 * logs each event it receives, so a test can compare the order and number of calls and not just
 * the end state. `Shade` and `Ghost` serve the lookup by role, and `Pusher` disturbs others in the
 * middle of a frame. Objects belong to the `Play`'s game; the tests hold plain references or a
 * `Ref`.
 */
#include "platform/value_list.h"
#include "sprites/core/blocks.h"
#include "sprites/enemies/caves/licker.h"
#include "support/play.h"

namespace acornaut {
namespace {

/// Writes down what happens to it, and does what a test tells it to.
class Probe : public Actor {
public:
    std::vector<std::string> log;
    // Empty unless a test sets it; the timer is logged first, so the log is complete even if this
    // does something drastic.
    std::function<void(Probe&, TimerId)> when_timer;

    void on_timer(TimerId timer) override {
        log.push_back("timer" + std::to_string(timer));
        if (when_timer) when_timer(*this, timer);
    }
    // Destroys itself once more from inside its own handler, which must not call the handler
    // again.
    void on_destroy() override {
        log.push_back("destroy");
        destroy();
    }
    void on_path_end() override { log.push_back("end"); }
    void touch_floor() { log.push_back("floor"); }
    void touch_platform() { log.push_back("platform"); }
    void touch_marker(turnblock& marker) { log.push_back("marker" + std::to_string(int(marker.x))); }
};

const auto definition = define<Probe, Actor>("Probe")
                            .mask(Sprite::block)
                            .touches<owblock>(&Probe::touch_floor)
                            .touches<platform>(&Probe::touch_platform)
                            .touches<turnblock>(&Probe::touch_marker);

// Declared ahead because `Shade` names it as a role while `Ghost` is itself built on `Shade`.
class Ghost;

/// Can take a role.
class Shade : public Actor {
public:
    void haunt() { take_role(type_of<Ghost>()); }
};
class Ghost : public RoleOf<Shade> {};

const auto shade_definition = define<Shade, Actor>("Shade").mask(Sprite::block);
const auto ghost_definition = define<Ghost, Shade>("Ghost");

/// Its one-frame picture ends in every frame, and then it pushes another down.
class Pusher : public Actor {
public:
    // Null until a test sets it, so that frames can pass before the pushing starts.
    Object* pushed = nullptr;

    void on_animation_end() override {
        if (pushed) pushed->move_to(pushed->position() + Point{0, 10});
    }
};

const auto pusher_definition = define<Pusher, Actor>("Pusher").sprite(Sprite::block);

using Log = std::vector<std::string>;

TEST(Runtime, TimersFireInOrderAndOneSetByAHandlerWaitsAFrame) {
    Play play;
    Probe& early = play.game.create<Probe>({200, 50});
    Probe& late = play.game.create<Probe>({250, 50});
    // Runs once for each of the two timers. The second `start` replaces the first, so `late` logs
    // a single `timer0`.
    early.when_timer = [&](Probe& self, TimerId timer) {
        // A timer is already cleared when its handler runs, so the handler is free to start it
        // again.
        EXPECT_FALSE(self.running(timer));
        late.start(0, 0.2);
    };
    early.start(5, 2);
    early.start(2, 2.4);
    play.run(1);
    EXPECT_EQ(early.log, Log{});
    play.run(1);
    // Both fire in the second frame, 2.4 as well as 2, and the lower timer number goes first
    // although it was started last and has the longer delay.
    EXPECT_EQ(early.log, (Log{"timer2", "timer5"}));
    EXPECT_EQ(late.log, Log{});
    play.run(1);
    EXPECT_EQ(late.log, Log{"timer0"});
}

TEST(Runtime, EverybodyKeepsWhereHeStoodAsTheFrameBeganThoughAnAnimationMovesHim) {
    Play play;
    Pusher& pusher = play.game.create<Pusher>({100, 50});
    Probe& pushed = play.game.create<Probe>({200, 50});
    pushed.velocity.set_x(5);
    play.run(1);
    pusher.pushed = &pushed;
    play.run(1);
    // The first frame takes it from 200 to 205. In the second it is pushed down by 10 and moves on
    // by 5, yet `previous` must still be (205, 50), without any of the push.
    EXPECT_EQ(pushed.previous, Point(205, 50));
    EXPECT_EQ(pushed.position(), Point(210, 60));
}

TEST(Runtime, TheBoxFollowsTheMaskOfTheFrameShownThoughItStandsStill) {
    Play play;
    Probe& probe = play.game.create<Probe>({200, 100});
    probe.mask = Sprite::Licker;  // A mask for each frame: the tongue grows.
    const int reaches[]{20, 20, 20, 20, 20, 43, 67};
    // The frames go up and down with no step run in between, so a box kept from the frame before
    // would show. Frame 6 has to give 100 + 67 = 167, and the return to 0 has to shrink it to 120.
    for (const int frame : {0, 6, 5, 0, 6}) {
        probe.frame = frame;
        EXPECT_EQ(probe.box().bottom, 100 + reaches[frame]) << frame;
    }
    probe.mask = Sprite::block;
    // The frame is still 6 here, and that must not alter the box of the block's mask.
    EXPECT_EQ(probe.box(), play.game.create<Probe>({200, 100}).box());
}

TEST(Runtime, ASleeperIsAbsentAndItsTimersWait) {
    Play play;
    Probe& probe = play.game.create<Probe>({600, 50});
    const Ref<Probe> ref = probe;
    probe.start(0, 3);
    probe.sleep();
    play.run(10);
    EXPECT_FALSE(play.game.find(ref));
    play.game.wake_all<Probe>();
    // Ten frames have gone by and all 3 are still left; the handle taken before the sleep is good
    // again after it.
    EXPECT_EQ(play.game.find(ref)->frames_left(0), 3);
}

TEST(Runtime, DestroyingRunsItsHandlerOnceAndLeavesHandlesEmpty) {
    Play play;
    Probe& probe = play.game.create<Probe>({200, 50});
    const Ref<Probe> ref = probe;
    probe.destroy();
    // The second of three attempts to destroy it, counting the one inside `on_destroy`; the log
    // holds one entry all the same.
    play.game.destroy(ref);
    EXPECT_EQ(probe.log, Log{"destroy"});
    // A newcomer of the same type at the same place must not be reached through the old handle.
    play.game.create<Probe>({200, 50});
    EXPECT_FALSE(play.game.find(ref));
}

TEST(Runtime, OnlyTheMostSpecificTouchRuleRuns) {
    Play play(TestRoom().fill<owblock>({200, 48}, 32).place<platform>({208, 50}));
    Probe& probe = play.game.create<Probe>({208, 50});
    play.run(1);
    // The probe overlaps both blocks of the floor, hence two entries. The platform adds only its
    // own; a third `floor` would mean that the general rule ran for it as well.
    EXPECT_EQ(probe.log, (Log{"floor", "floor", "platform"}));
}

TEST(Runtime, ObjectsLookedUpByPlaceAreFoundAsIfEachWereTried) {
    // Made from right to left, so that their order by place is not their age; the last overlaps the one at 320.
    TestRoom room;
    for (int x = 600; x >= 0; x -= 40) room.place<turnblock>({double(x), 100});
    Play play(room.place<turnblock>({312, 100}));
    Probe& probe = play.game.create<Probe>({310, 100});
    play.run(1);
    // The marker at 320 was placed before the one at 312, so it is reported first although it lies
    // further right.
    EXPECT_EQ(probe.log, (Log{"marker320", "marker312"}));
    EXPECT_EQ(probe.at_point<turnblock>({324, 104})->x, 320);
    EXPECT_EQ(probe.at_point<turnblock>({500, 200}), nullptr);

    probe.at_point<turnblock>({324, 104})->destroy();
    probe.log.clear();
    play.run(1);
    // The destroyed marker has to drop out of touch rules and point lookups alike, which uncovers
    // the younger one beneath.
    EXPECT_EQ(probe.log, Log{"marker312"});
    EXPECT_EQ(probe.at_point<turnblock>({324, 104})->x, 312);
}

TEST(Runtime, ACrowdIsFoundWhereverItsMembersWentAndHoweverTheyWereChanged) {
    Play play;
    Probe& asker = play.game.create<Probe>({0, 0});
    std::vector<Probe*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&play.game.create<Probe>({2000.0 + 40 * i, 900}));
    play.run(1);
    // Asked while everybody is still where he was made, so the later answers have to follow the
    // changes.
    ASSERT_EQ(asker.at_point<Probe>({2004, 904}), crowd[0]);

    // One moves another, across cells and to the left of the room; a maker enlarges what it made.
    crowd[3]->when_timer = [&](Probe&, TimerId) { crowd[5]->move_to({-330, 104}); };
    crowd[3]->start(0, 1);
    crowd[7]->when_timer = [&](Probe& maker, TimerId) {
        Probe& giant = maker.create<Probe>({4000, 0});
        giant.scale_x = giant.scale_y = 80;
    };
    crowd[7]->start(0, 1);
    play.run(1);
    EXPECT_EQ(asker.at_point<Probe>({-326, 108}), crowd[5]);
    EXPECT_EQ(asker.at_point<Probe>({2204, 904}), nullptr);
    // The point is 600 right of and below the giant's origin, within reach only because of the
    // scale set after `create` had returned.
    const Probe* giant = asker.at_point<Probe>({4600, 600});
    ASSERT_NE(giant, nullptr);
    EXPECT_EQ(giant->scale_x, 80);

    // The oldest of those that overlap, and all of them to a touch rule, as if each had been tried.
    crowd[9]->move_to({-326, 100});
    EXPECT_EQ(asker.at_point<Probe>({-320, 108}), crowd[5]);
    // The asker, the crowd of 40 and the giant.
    EXPECT_EQ(asker.count<Probe>(), 42);
}

TEST(Runtime, ACrowdIsFoundByTheRoleItTookAndByTheMaskThatItsAnimationGrew) {
    Play play;
    Probe& asker = play.game.create<Probe>({0, 0});
    std::vector<Shade*> crowd;
    for (int i = 0; i < 20; ++i) crowd.push_back(&play.game.create<Shade>({2000.0 + 40 * i, 1000}));
    for (int i = 0; i < 10; ++i) crowd[i]->haunt();
    EXPECT_EQ(asker.at_point<Ghost>({2044, 1004}), crowd[1]);
    // Number 11 stands at 2000 + 40 * 11 = 2440, and only the first ten took the role, so it is
    // found as a `Shade` but not as a `Ghost`.
    EXPECT_EQ(asker.at_point<Ghost>({2444, 1004}), nullptr);
    EXPECT_EQ(asker.at_point<Shade>({2444, 1004}), crowd[11]);

    // Its tongue grows down into the next row of cells as the frames go by.
    Shade& licker = *crowd[15];
    licker.sprite = licker.mask = Sprite::Licker;
    licker.hold_frame(4);
    play.run(1);
    licker.frame_speed = 1;
    play.run(1);
    // At frame 4 the mask reaches 20 down, to 1020, and misses this strip; at frame 5 it reaches
    // 43, to 1043, and covers it.
    const Box tongue{licker.box().left, 1030, licker.box().right, 1040};
    ASSERT_GT(licker.box().bottom, tongue.top);
    EXPECT_EQ(asker.in_box<Shade>(tongue), &licker);
}

TEST(Runtime, EveryTypeThatIsMentionedIsDefined) {
    // A type that is only declared has no name, no sprite and no handlers: a room or a rule naming it would do nothing.
    EXPECT_EQ(undefined_types(), std::vector<std::string>{});
}

TEST(Runtime, AStraightStepStopsShortOfABlockInsteadOfGoingRound) {
    Play play;
    play.game.create<block>({200, 100});
    Probe& flyer = play.game.create<Probe>({100, 100});
    // Sixty steps of 3 would carry it from 100 to 280, well past the block at 200.
    for (int step = 0; step < 60; ++step) EXPECT_FALSE(flyer.step_straight<block>({300, 100}, 3));
    EXPECT_EQ(flyer.y, 100);
    // One pixel further would touch and the present place does not, so it stopped flush against
    // the block.
    EXPECT_TRUE(flyer.meets<block>(1, 0));
    EXPECT_FALSE(flyer.meets<block>());

    // In the open it lands on the goal itself, not a rounding error beside it.
    const Point goal{150.5, 80.25};
    int steps = 0;
    // The step is taken in the condition, and the count only keeps a flyer that never arrives from
    // hanging the test.
    while (!flyer.step_straight<block>(goal, 3) && ++steps < 100) {
    }
    EXPECT_EQ(flyer.position(), goal);
}

TEST(Runtime, ACopyRunsOnByItself) {
    Play play;
    Probe& sleeper = play.game.create<Probe>({600, 50});
    sleeper.sleep();
    // Copied while the probe sleeps, so waking it and moving it in the copy must leave the
    // original's `sleeper` at 600.
    Game copy = play.game;
    copy.wake_all<Probe>();
    copy.first<Probe>()->x = 1;
    for (int frame = 0; frame < 10; ++frame) copy.advance({.down = Key::right});
    // Ten frames at 3 pixels each, from 96; the hero of the original has not moved.
    EXPECT_EQ(copy.hero().x, 126);
    EXPECT_EQ(play.hero().x, 96);
    EXPECT_EQ(sleeper.x, 600);
}

TEST(Runtime, ARelativePathEndsOnceAtItsLastPoint) {
    Play play;
    Probe& probe = play.game.create<Probe>({200, 50});
    probe.follow({.path = Path({{0, 0}, {30, 0}, {30, 20}}, {}), .speed = 10, .relative = true});
    // The legs of 30 and 20 take 5 frames at speed 10. The spare frames would show a second `end`.
    play.run(9);
    EXPECT_EQ(probe.position(), Point(230, 70));
    EXPECT_EQ(probe.log, Log{"end"});
}

TEST(Runtime, ATurnedMaskIsNotItsBox) {
    const Shape blade({MaskShape::Kind::rectangle, {0, -2, 100, 4}}, {0, 0}, {1, 1}, 45);
    EXPECT_TRUE(blade.overlaps(Shape(Box::between({35, -35}, {35, -35}))));
    // This lies inside the upright box around the turned blade, which spans about 70 each way, but
    // well off the diagonal that the blade covers.
    EXPECT_FALSE(blade.overlaps(Shape(Box::between({60, -10}, {65, -5}))));
}

TEST(Runtime, ATapShorterThanAFrameIsNotLost) {
    Keyboard keys;
    // The key is never reported as down, yet it counts as pressed and held for one reading and as
    // released in the next.
    keys.read({.tapped = Key::space});
    EXPECT_TRUE(keys.pressed(Key::space) && keys.held(Key::space));
    keys.read({});
    EXPECT_TRUE(keys.released(Key::space));
}

TEST(Runtime, AListComesBackExactlyOrNotAtAll) {
    // The number 42 and the text "42" have to stay apart, the texts hold likely separators, and
    // -0.1 has no exact binary form, so it needs enough digits to come back equal.
    const ValueList list{"  32 16011", 42., "42", "a,b%;", -0.1};
    EXPECT_EQ(deserialise(serialise(list)), list);
    for (const char* damaged : {"0", "n1,x,", "s%2,", "n1", "nnan,"})
        EXPECT_TRUE(deserialise(damaged).empty()) << damaged;
}

TEST(Runtime, AViewWithHalfItsHeightForMarginsCentresWhatItFollowsAtAnyHeight) {
    // At these heights the bounds of the view's top, worked out in doubles, came out crossed.
    for (const double y : {395.19, 474.46, 420.41, 181.70937463761683}) {
        Play play(TestRoom(Room::Level_practice, 640, 960));
        play.hero().take_over();
        // Together with `take_over` this keeps the hero from falling, so `y` is still the height
        // set here when the view is compared.
        play.hero().freeze();
        play.hero().y = y;
        play.game.controller().viewlock = true;  // Leaves the view to the world.
        play.game.view.follows = type_of<Hero>();
        // The view jumps to its goal at once, so two frames are enough.
        play.game.view.top_speed = {View::at_once, View::at_once};
        play.run(2);
        EXPECT_NEAR(play.game.view.y, y - View::height / 2, 1e-9) << y;
    }
}

TEST(Runtime, ThereIsNoRoomAfterTheLastToBeNamed) {
    EXPECT_EQ(name_of(Room::Level_practice), "Level_practice");
    // Built by a cast from one past the last room; the name must be refused with an exception, not
    // read from beyond the names.
    EXPECT_THROW(name_of(Room{static_cast<int>(Room::Level_practice) + 1}), std::out_of_range);
}

}  // namespace
}  // namespace acornaut
