#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "platform/canvas.h"
#include "support/play.h"

namespace acornaut {

class Mushroom;
class Bubble;
class Iceblock;

namespace {

/// Fires the slot's weapon once at a mushroom ahead, and waits until it is held.
enemy& capture_with(Play& play, Kind weapon) {
    play.global.weapons[0] = {weapon, 5};
    play.global.gun = 0;
    play.tap(Key::shift);
    enemy& mushroom = play.the<enemy>();
    EXPECT_TRUE(play.until([&] { return mushroom.freeze; }));
    return mushroom;
}

TEST(Captures, AHeldEnemyWaitsOutOfReachAndIsNoTargetForHomingShots) {
    for (const Kind weapon : {Kind::bubble, Kind::icebeam}) {
        SCOPED_TRACE(static_cast<int>(weapon));
        Play play(TestRoom().place<Mushroom>({160, TestRoom::floor_y}));
        enemy& held = capture_with(play, weapon);
        ASSERT_TRUE(held.freeze);
        ASSERT_TRUE(play.game.exists<Bubble>() || play.game.exists<Iceblock>());

        // The hero walks into the corner where it waits, and takes no harm.
        play.drop_hero_at({12, 20});
        play.run(30);
        EXPECT_EQ(play.global.health, 60);

        // A rocket fired now has nobody to go for.
        EXPECT_EQ(nearest_quarry(play.hero(), play.hero().position()), nullptr);
    }
}

/// The bubble leaves alone an enemy that something holds already, the ice beam one that blinks after a hit; the beam
/// does not ask whether it is held.
TEST(Captures, EachPassesOverAnEnemyThatItMayNotTake) {
    const struct {
        Kind weapon;
        bool held, blinking, taken;
    } cases[]{{Kind::bubble, true, false, false},
              {Kind::bubble, false, true, true},
              {Kind::icebeam, false, true, false},
              {Kind::icebeam, true, false, true}};
    for (const auto& [weapon, held, blinking, taken] : cases) {
        SCOPED_TRACE(static_cast<int>(weapon));
        SCOPED_TRACE(held);
        Play play(TestRoom().place<Mushroom>({160, TestRoom::floor_y}));
        enemy& mushroom = play.the<enemy>();
        if (held) mushroom.capture();
        if (blinking) mushroom.wound(0, 100);
        play.global.weapons[0] = {weapon, 5};
        play.tap(Key::shift);
        play.run(30);
        EXPECT_EQ(mushroom.parked, taken);
    }
}

/// A blast breaks an ice block, the walking bomb's that spares the hero too, and its prisoner dies with its reward.
TEST(Captures, ABlastBreaksAnIceBlock) {
    for (const auto blast : {Explode_nohit, Explode2}) {
        Play play(TestRoom().place<Mushroom>({200, TestRoom::floor_y}));
        capture_with(play, Kind::icebeam);
        ASSERT_TRUE(play.game.exists<Iceblock>());
        blast(play.game, play.the(type_of<Iceblock>()).beside(0, -10));
        play.run(3);
        EXPECT_FALSE(play.game.exists<Iceblock>());
        EXPECT_FALSE(play.game.exists<Mushroom>());
        EXPECT_EQ(play.global.statkills, 1);
    }
}

/// The lines that a frame draws, each by the colours at its two ends.
class Strokes final : public Canvas {
public:
    struct Stroke {
        Colour from_colour, to_colour;
        Point from, to;
    };
    std::vector<Stroke> strokes;

    void clear(Colour) override {}
    void sprite(SpriteId, int, Point, const Style&) override {}
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex> corners, bool) override {
        // A line is one quad: its start's two corners, then its end's; the fourth is the start's other one.
        if (corners.size() != 6) return;
        strokes.push_back({corners[0].colour, corners[1].colour, (corners[0].at + corners[5].at) * 0.5,
                           (corners[1].at + corners[2].at) * 0.5});
    }
    const Stroke* find(Colour from_colour, Colour to_colour) const {
        const auto found = std::ranges::find_if(strokes, [&](const Stroke& stroke) {
            return stroke.from_colour == from_colour && stroke.to_colour == to_colour;
        });
        return found == strokes.end() ? nullptr : &*found;
    }
};

/// The two small glints of an ice block run beside its diagonal, each across the corner of the block that it is
/// nearest to, a third of the way along each of its sides.
TEST(Captures, AnIceBlockGlintsAcrossTwoOfItsCorners) {
    Play play(TestRoom().place<Mushroom>({160, TestRoom::floor_y}));
    capture_with(play, Kind::icebeam);
    Strokes canvas;
    play.game.draw(canvas);
    const Strokes::Stroke* diagonal = canvas.find(colour::cyan, colour::white);
    const Strokes::Stroke* lower = canvas.find(colour::white, colour::cyan);
    const Strokes::Stroke* upper = canvas.find(colour::blue, colour::cyan);
    ASSERT_TRUE(diagonal && lower && upper);
    const Point top_left = diagonal->from, bottom_right = diagonal->to, size = bottom_right - top_left;
    ASSERT_GT(size.x, 10);
    ASSERT_GT(size.y, 10);
    const auto near = [](Point got, Point wanted) {
        return std::abs(got.x - wanted.x) + std::abs(got.y - wanted.y) < 1;
    };
    EXPECT_TRUE(near(lower->from, {top_left.x, bottom_right.y - size.y / 3}));
    EXPECT_TRUE(near(lower->to, {top_left.x + size.x / 3, bottom_right.y}));
    EXPECT_TRUE(near(upper->from, {bottom_right.x, top_left.y + size.y / 3}));
    EXPECT_TRUE(near(upper->to, {bottom_right.x - size.x / 3, top_left.y}));
}

}  // namespace
}  // namespace acornaut
