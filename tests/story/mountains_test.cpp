/*
 * Plays the mountain chase from slope to slope, with the talking scenes, the time keeper's room
 * and the skier around it. The skate helper stands in for a player: it holds right and jumps at
 * gaps until a condition holds or the goal room is reached, and several tests use it to bring the
 * speeder into a certain state. That state is read from the speeder's index, and a recording
 * canvas shows how the wreck and its crew are drawn. Slower parts are shortened by placing the
 * hero or the speeder by hand.
 */
#include "core/speech/dialog.h"
#include "core/terrain/blocks.h"
#include "items/services.h"
#include "platform/canvas.h"
#include "story/mountains/speeder.h"
#include "support/play.h"

namespace acornaut {

class Laserbeam;
class Oldman_ski;

namespace {

/// Holds right, and jumps at the brink of each gap, until `done` or the room changes to `goal`.
void skate(Play& play, Room goal, const std::function<bool()>& done) {
    // The frame limit ends a run in which he gets stuck, so callers check afterwards where he
    // ended up.
    for (int frame = 0; frame < 2400 && play.game.room() != goal && !done(); ++frame) {
        const Hero& hero = play.hero();
        // A fatal assertion returns from this helper alone; the calling test runs on.
        ASSERT_FALSE(hero.dead()) << "at x " << hero.x;
        if (goal == Room::Level_5boss) {
            ASSERT_LT(hero.x, 4560) << "the wreck fell too far behind to toss him";
        }
        // The probe stands 12 to his side and reaches from 1 to 64 below him. A step down of 40
        // still counts as ground, while a drop of more than 64 counts as a gap.
        const Box ahead = Box::between(hero.beside(12, 1), hero.beside(12, 64));
        const bool brink = hero.grounded() && !play.game.in_box<block>(ahead) && !play.game.in_box<owblock>(ahead);
        // The brink starts the jump, and space then stays down for as long as he rises; it is let
        // go when he begins to fall.
        const bool jump = brink || (!hero.grounded() && hero.velocity.y() < 0);
        play.run(1, jump ? KeySet{Key::right, Key::space} : KeySet{Key::right});
    }
}

void skate_until(Play& play, Room goal) {
    // The condition is never true, so the run ends in the goal room, at the frame limit or by a
    // failed assertion.
    skate(play, goal, [] { return false; });
    EXPECT_EQ(play.game.room(), goal);
}

TEST(Mountains, EachSlopeOfTheChaseLeadsToTheNext) {
    for (const auto& [from, to] : {std::pair{Room::Level_5e, Room::Level_5f},
                                   {Room::Level_5f, Room::Level_5g},
                                   {Room::Level_5g, Room::Level_5boss}}) {
        Play play(from);
        skate_until(play, to);
    }
}

TEST(Mountains, TheSpeedersLaserHitsAHeroWhoStandsStill) {
    Play play(Room::Level_5f);
    play.run(250, KeySet{});
    EXPECT_LE(play.game.global.health, 20) << "three volleys or more find a hero who waits for them";
}

TEST(Mountains, TalkingScenesPlayToTheirEnds) {
    for (const auto& [from, to] : {std::pair{Room::Level_5d, Room::Level_5e}, {Room::Level_5tk, Room::Level_5boss}}) {
        Play play(from);
        // Level_5d needs him put at this spot before tapping leads on; Level_5tk plays from where
        // he starts.
        if (from == Room::Level_5d) play.drop_hero_at({1412, 230});
        for (int taps = 0; taps < 2000 && play.game.room() == from; ++taps) play.tap(Key::space);
        EXPECT_EQ(play.game.room(), to);
    }
}

TEST(Mountains, TheSpeechBoxesOverTheSpeederLeaveBoltonInSight) {
    // Bolton rides on the speeder's roof, his head drawn 37 above its point and reaching 12 higher.
    Play play(Room::Level_5e);
    play.run(10);
    const Object& speeder = play.the(type_of<Boss_speeder>());
    play.drop_hero_at({3680, 440});
    int lines_seen = 0;
    for (int frame = 0; frame < 1500 && play.game.room() == Room::Level_5e; ++frame) {
        play.run(1, Key::right);
        if (!play.game.exists<dialog>()) continue;
        const dialog& words = play.the<dialog>();
        // A box is measured only once its pause_left has fallen below zero.
        if (words.pause_left() >= 0) continue;
        ++lines_seen;
        const Point centre = words.box_centre();
        const Point head = speeder.beside(-30, -37);
        // A box centred more than 79 to either side of the head is let pass without a look at its
        // height.
        if (std::abs(centre.x - head.x) > 72 + 7) continue;
        // With the speeder at y 300, the head is at 263 and its top at 251; the box reaches 20.4
        // below its centre, so the centre may be no lower than 230.6.
        EXPECT_LE(centre.y + 20 * 1.02, head.y - 12) << "at frame " << frame << ", line " << words.index;
    }
    // Without this count the test would pass if no box had ever been measured.
    EXPECT_GT(lines_seen, 300) << "the scene of the first slope did not play";
}

TEST(Mountains, TheSpeederGivesUpPastTheEndOfTheSecondSlopeAndItsTouchKills) {
    Play play(Room::Level_5f);
    play.run(60);
    Object& speeder = play.the(type_of<Boss_speeder>());
    // Puts the speeder near the end of the slope at once instead of chasing it there.
    speeder.x = 4610;
    play.run(1);
    // Beams already in flight are cleared, so one found after the next 40 frames would have been
    // fired since.
    play.game.destroy_all<Laserbeam>();
    play.run(40);
    EXPECT_FALSE(play.game.exists<Laserbeam>());
    EXPECT_LT(speeder.velocity.y(), 0);
    ASSERT_TRUE(play.until([&] { return speeder.x > 5000 && speeder.velocity.still(); }, {}, 200));
    const Point parked = speeder.position();
    play.run(30);
    EXPECT_EQ(speeder.position(), parked);

    // Even the larger health must not outlast the touch.
    play.global.health = upgraded_health;
    play.drop_hero_at(speeder.position());
    play.run(1);
    EXPECT_TRUE(play.hero().dead() || play.global.health == 0);
}

TEST(Mountains, TheFinaleWaitsForTheHeroToLandPastItsMark) {
    Play play(Room::Level_5g);
    // Stops the run in Level_5g, short of the mark, so that the fall can begin from a chase that
    // is still on.
    skate(play, Room::Level_5boss, [&] { return play.hero().x > 2500; });
    const Boss_speeder& speeder = play.the<Boss_speeder>();
    ASSERT_EQ(speeder.index, Chase::hunting_again);

    // Well past the mark and high in the air: the chase goes on until his feet touch the ice.
    play.drop_hero_at({2900, play.hero().y - 150});
    int airborne_frames = 0;
    for (; airborne_frames < 200 && !play.hero().grounded(); ++airborne_frames) {
        EXPECT_EQ(speeder.index, Chase::hunting_again) << "at frame " << airborne_frames << " of his fall";
        play.run(1, KeySet{});
    }
    ASSERT_TRUE(play.hero().grounded());
    // Makes sure that the loop really watched a fall, since it checks nothing if he is grounded at
    // once.
    EXPECT_GT(airborne_frames, 10);
    play.run(1, KeySet{});
    EXPECT_EQ(speeder.index, Chase::overheating);
}

/// Keeps where and how each picture of the speeder and its crew is drawn.
class SpeederParts final : public Canvas {
public:
    struct Part {
        // A view and not a copy, so the sprite's name must outlive the recorded parts.
        std::string_view name;
        Point at;
        Style style;
    };
    std::vector<Part> parts;

    void clear(Colour) override {}
    void sprite(SpriteId sprite, int, Point at, const Style& style) override {
        // Names choose what is kept: the hull under its own name, and the crew and speeder pieces
        // by their prefixes.
        const std::string_view name = sprite->name;
        if (name.starts_with("s_bolton") || name.starts_with("s_speederboss") || name == "Boss_speeder") {
            parts.push_back({name, at, style});
        }
    }
    // Drawing that the test does not ask about is dropped, but each call still needs a body for
    // the class to be usable.
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex>, bool) override {}
};

TEST(Mountains, TheWreckTipsOverWithItsCrewAboardAndAllOfItCharred) {
    Play play(Room::Level_5g);
    play.run(1);
    const Boss_speeder& speeder = play.the<Boss_speeder>();
    skate(play, Room::Level_5boss, [&] { return speeder.index == Chase::wrecked && speeder.rotation < -30; });
    // The skating also ends when the room changes, so this shows that it was the tilted wreck that
    // ended it.
    ASSERT_EQ(play.game.room(), Room::Level_5g);

    SpeederParts canvas;
    play.game.draw(canvas);
    // Offsets from the hull's point while the speeder is level. Each is turned by the speeder's
    // rotation before it is compared with the place where the piece was drawn.
    const std::map<std::string_view, Point> aboard{{"s_boltonhead", {-30, -37}}, {"s_speederboss_angry", {22, 10}}};
    const auto hull = std::ranges::find(canvas.parts, "Boss_speeder", &SpeederParts::Part::name);
    ASSERT_NE(hull, canvas.parts.end());
    int crew = 0;
    for (const auto& [part, at, style] : canvas.parts) {
        if (!aboard.contains(part)) continue;
        ++crew;
        EXPECT_EQ(style.tint, colour::black) << part;
        EXPECT_EQ(style.rotation, speeder.rotation) << part;
        const Point place = hull->at + rotated(aboard.at(part), speeder.rotation);
        EXPECT_NEAR(at.x, place.x, 0.01) << part << " keeps its place aboard";
        EXPECT_NEAR(at.y, place.y, 0.01) << part << " keeps its place aboard";
    }
    // The loop skips every other piece, so without this count it would pass with no crew drawn.
    EXPECT_EQ(crew, 2);
}

TEST(Mountains, TheTimeKeeperMendsTheHeroToFullHealthWhateverHeHad) {
    for (const bool upgraded : {false, true}) {
        Play play(Room::Level_5tk);
        play.global.items[0] = Kind::health;
        if (upgraded) {
            ASSERT_TRUE(Item_use(play.game, 0));
        }
        // Set after the item is used, so whatever the item restored is undone and the mending has
        // to come from the room.
        play.global.health = 10;
        play.run(2);
        EXPECT_EQ(play.global.health, upgraded ? upgraded_health : normal_health);
    }
}

TEST(Mountains, TheTimelineSpringsTheHeroUpAndComesBackToItsHeight) {
    // With him on it, it dips 1 px a step for five steps and rises 2 px a step for five, and then tosses him; it dips
    // back alone for five more. What it gave, it takes back exactly.
    Play play(Room::Level_5tk);
    ASSERT_TRUE(play.read_until([&] { return !play.game.exists<dialog>() && play.hero().y > 208; }, {}, 3000));
    double lowest = 0, left_from = 0;
    for (int frame = 0; frame < 40 && play.hero().velocity.y() >= 0; ++frame) {
        lowest = std::max(lowest, play.hero().y);
        // Read before the frame is run, so it ends as the last height he had before he was thrown
        // upwards.
        left_from = play.hero().y;
        play.run(1);
    }
    // From 208, five steps of 1 down give 213, and five steps of 2 up give 203; five more steps of
    // 1 down would bring it back to 208.
    EXPECT_EQ(lowest, 213);
    EXPECT_EQ(left_from, 203);
}

TEST(Mountains, TheFreeSkierLeapsGapsUnlessMarkedAndHopsUpSteps) {
    const auto slope = [](bool marked) {
        TestRoom room(Room::Level_5e, 1280);
        room.without_floor()
            .hero_at({40, TestRoom::floor_y})
            .fill<block>({0, TestRoom::floor_y}, 400)
            .fill<block>({480, TestRoom::floor_y}, 800)
            .fill<block>({800, TestRoom::floor_y - 16}, 480)
            .place(type_of<Oldman_ski>(), {96, TestRoom::floor_y}, {{"index", "99"}, {"speed_x", "5.5"}});
        // The mark stands just before the gap, which runs from 400 to 480. It is the one
        // difference between the two slopes.
        if (marked) room.place<turnblock>({392, TestRoom::floor_y - 16});
        return room;
    };
    Play leaper(slope(false));
    const Object& skier = leaper.the(type_of<Oldman_ski>());
    // Beyond 860 he has crossed the gap and gone past the step at 800, so his height must be at
    // least 16 above the floor.
    ASSERT_TRUE(leaper.until([&] { return skier.x > 860; }, {}, 300));
    EXPECT_LE(skier.y, TestRoom::floor_y - 16);

    Play faller(slope(true));
    const Object& careful = faller.the(type_of<Oldman_ski>());
    faller.run(120);
    // The existence is asked first, since the reference must not be read once the skier is gone.
    // Falling out of the room and still being below the floor both count as not having leapt.
    EXPECT_FALSE(faller.game.exists<Oldman_ski>() && careful.y <= TestRoom::floor_y);
}

}  // namespace
}  // namespace acornaut
