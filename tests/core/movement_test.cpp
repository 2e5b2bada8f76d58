// The hero's movement numbers, measured to the pixel in small rooms.
#include "sprites/core/hero.h"
#include "support/play.h"

namespace acornaut {
namespace {

constexpr double floor_y = TestRoom::floor_y;

TestRoom pool() { return TestRoom().place<Waters>({0, 100}, {}, {20, 7}); }

/// How far above his starting height he gets in the frames that follow.
double rise(Play& play, int frames, KeySet held = {}) {
    // y grows downwards, so the highest point is the smallest y. Because top begins at the
    // starting height, a hero who only falls gives 0, never a negative rise.
    const double start = play.hero().y;
    double top = start;
    for (int frame = 0; frame < frames; ++frame) {
        play.run(1, held);
        top = std::min(top, play.hero().y);
    }
    return start - top;
}

/// How far he moves sideways in one more frame.
double stride(Play& play, KeySet held) {
    const double from = play.hero().x;
    play.run(1, held);
    return play.hero().x - from;
}

double fastest_fall(Play& play, int frames) {
    double fastest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        play.run(1);
        fastest = std::max(fastest, play.hero().velocity.y());
    }
    return fastest;
}

struct Measure {
    const char* what;
    // A function, so that the room is built when the row's turn comes and not while the table is
    // initialised.
    std::function<TestRoom()> room;
    std::function<double(Play&)> measure;
    double expected;
};

const Measure measures[]{
    {"walking speed", [] { return TestRoom(); },
     [](Play& play) {
         play.run(5, Key::right);
         return stride(play, Key::right);
     },
     3},
    {"walking in water", pool,
     [](Play& play) {
         play.run(5, Key::left);
         return -stride(play, Key::left);
     },
     1.5},
    {"crawling speed", [] { return TestRoom(); },
     [](Play& play) {
         play.run(20, Key::down);
         play.run(5, {Key::down, Key::right});
         return stride(play, {Key::down, Key::right});
     },
     2},
    {"hanging from a bar",
     [] {
         return TestRoom().fill<hangblock>({80, 144}, 160);
     },
     [](Play& play) {
         // Fifteen frames are the whole rise of a held jump, 60 pixels, so he has hold of the bar
         // before he is asked to move along it.
         play.run(15, Key::space);
         play.run(5, Key::right);
         return stride(play, Key::right);
     },
     2},
    {"ground jump, held: v -8 under gravity 0.5", [] { return TestRoom(); },
     [](Play& play) { return rise(play, 40, Key::space); }, 60},
    {"ground jump, cut at once: the rise halves", [] { return TestRoom(); },
     [](Play& play) {
         // The first frame lifts him 8 - 0.5 = 7.5 pixels. Letting go then halves the speed to
         // 3.75, and the rest of the way is 3.25 + 2.75 + ... + 0.25 = 12.25.
         play.run(1, Key::space);
         return 7.5 + rise(play, 30);
     },
     19.75},
    {"spin jump at 4 or more: v -10", [] { return TestRoom(); },
     [](Play& play) {
         play.hero().velocity.set_x(4);
         // Gravity takes its 0.5 before each move, so the rise is 9.5 + 9 + ... + 0.5 = 95. The
         // plain jump adds up the same way: 7.5 + 7 + ... + 0.5 = 60.
         return rise(play, 40, Key::space);
     },
     95},
    {"double jump: v -5.5, and letting go does not cut it", [] { return TestRoom(); },
     [](Play& play) {
         // By the sixteenth frame the first jump has spent its speed, so the release cuts nothing.
         // The frame without the key is needed to make the next one a new press.
         play.run(16, Key::space);
         play.run(1);
         play.run(1, Key::space);
         // The press already lifted him 5.5 - 0.5 = 5 pixels before rise took its starting height,
         // so they are added back: 22.5 + 5.
         return rise(play, 30) + 5;
     },
     27.5},
    {"ground jump in water: v -3.5 under gravity 0.1", pool, [](Play& play) { return rise(play, 60, Key::space); },
     59.5},
    {"double jump in water: v -2", pool,
     [](Play& play) {
         // In water a speed of 3.5 wears off by 0.1 a frame, so after 36 frames he is past the
         // top. The second jump then gives 1.9 + 1.8 + ... + 0.1 = 19.
         play.run(36, Key::space);
         play.run(1);
         return rise(play, 40, Key::space);
     },
     19},
    {"jump off a ladder: v -5.5",
     [] {
         return TestRoom().fill<ladder>({88, 96}, 16, 112);
     },
     [](Play& play) {
         play.run(20, Key::up);
         return rise(play, 30, Key::space);
     },
     27.5},
    {"climbing a ladder",
     [] {
         return TestRoom().fill<ladder>({88, 96}, 16, 112);
     },
     [](Play& play) {
         play.run(5, Key::up);
         const double from = play.hero().y;
         play.run(10, Key::up);
         return from - play.hero().y;
     },
     20},
    {"falling: gravity 0.5", [] { return TestRoom(); },
     [](Play& play) {
         play.drop_hero_at({96, 40});
         play.hero().velocity.set_y(0);
         play.run(10);
         return play.hero().velocity.y();
     },
     5},
    {"falling: at most 12",
     [] {
         // A fall of 60 frames from rest covers about 600 pixels, from y 40 to 640, so this tall
         // room keeps the floor at 1184 out of reach.
         return TestRoom(Room::Level_practice, 640, 1200)
             .without_floor()
             .fill<block>({0, 1184}, 640)
             .hero_at({96, 1184});
     },
     [](Play& play) {
         play.drop_hero_at({96, 40});
         return fastest_fall(play, 60);
     },
     12.5},  // Capped at 12 in his step, before the frame's gravity.
    {"sinking: at most 1",
     [] {
         return TestRoom().place<Waters>({0, 20}, {}, {20, 9});
     },
     [](Play& play) {
         play.drop_hero_at({96, 40});
         return fastest_fall(play, 60);
     },
     1.1},
    {"leaving the water while rising: at least 4.5",
     [] {
         return TestRoom().place<Waters>({0, 160}, {}, {20, 2});
     },
     [](Play& play) {
         play.run(1, Key::space);
         double fastest = 0;
         for (int frame = 0; frame < 30; ++frame) {
             play.run(1, Key::space);
             // Rising speeds are negative, hence the minimum. Frames in the water are left out,
             // and if he never gets out, the row yields 0 and fails.
             if (!play.hero().water) fastest = std::min(fastest, play.hero().velocity.y());
         }
         return -fastest;
     },
     4},  // -4.5 set on the way out, then one frame of gravity.
    {"air under water: 500 frames", pool,
     [](Play& play) {
         int frames = 0;
         for (; play.hero().air > 0 && frames < 1000; ++frames) play.run(1);
         return frames;
     },
     498},  // Two frames have gone by already.
};

TEST(Movement, EveryNumberHoldsToThePixel) {
    for (const Measure& measure : measures) {
        Play play(measure.room());
        // The rows measure from here; the one on air already allows for these two frames, so
        // changing their number shifts its result.
        play.run(2);
        EXPECT_NEAR(measure.measure(play), measure.expected, 1e-6) << measure.what;
    }
}

TEST(Movement, IceSpeedsUpAndKeepsWhatASetPieceGave) {
    Play play(TestRoom().without_floor().fill<block_ice>({0, floor_y}, 640));
    play.run(2);
    int frames = 0;
    // At 0.2 a frame, 3 is reached after 15 frames. The margin keeps a rounding error in the sum
    // from costing a sixteenth.
    while (play.hero().velocity.x() < 3 - 1e-9 && frames < 30) {
        play.run(1, Key::right);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    play.run(10, Key::right);
    EXPECT_NEAR(play.hero().velocity.x(), 3, 1e-9) << "held on ice, he walks no faster than on rock";

    play.hero().velocity.set_x(4);
    // Ten frames at 0.2 would take him from 4 to 6, so ending at 5 shows the limit for skating.
    play.run(10, Key::right);
    EXPECT_NEAR(play.hero().velocity.x(), 5, 1e-9) << "pushed beyond 3.5, he skates";
    EXPECT_EQ(play.hero().sprite, Sprite::Eskate);

    play.run(5);
    EXPECT_NEAR(play.hero().velocity.x(), 4, 1e-9) << "letting go brakes 0.2 a frame";
    play.run(5, Key::left);
    EXPECT_NEAR(play.hero().velocity.x(), 3, 1e-9) << "holding against the slide only brakes";
}

}  // namespace
}  // namespace acornaut
