// Logs on chains. Two kinds carry the hero over the top of their pivot and swing back when he leaves; the third swings
// to and fro under its anchor whatever he does.
#include "core/hero/hero.h"
#include "sprites/world/forest_platform.h"

namespace acornaut {
namespace {

void draw_chain(const Painter& painter, Point from, double direction, int links) {
    constexpr double pitch = 7;
    for (int link = 0; link < links; ++link) {
        painter.sprite(Sprite::s_forestplatform2, 0, from + polar(direction, pitch * link));
    }
}

}  // namespace

/// `Way` is 1 for the one that crosses to the right.
template <int Way>
class CrossingPlatform : public platform {
public:
    void on_create() override { velocity.set_direction(heading::down); }

    void on_step() override {
        if (outbound ? !still_ridden() : boarded()) {
            outbound = !outbound;
            velocity.aim(velocity.direction() - 180, speed);
        } else if (about(velocity.direction(), heading::down)) {
            velocity.stop();
            y = home.y;
        } else {
            velocity.set_direction(velocity.direction() + (outbound ? -Way : Way) * turn);
        }
    }

    void on_draw(const Painter& painter) const override {
        const Point pivot = home + Point{56 * Way, 0}, drop{0, 6};
        const double inward = direction_between(position(), pivot);
        painter.sprite(Sprite::s_forestplatform2, 0, pivot + drop, {.scale = {1.5, 1.5}});
        draw_chain(painter, position() + polar(inward, 9) + drop, inward, 7);
        draw_self(painter);
    }

private:
    static constexpr double speed = 5, turn = 5;

    bool boarded() const { return hero().grounded() && meets(hero(), 0, -10); }
    bool still_ridden() const {
        return hero().grounded() && in_box<Hero>(Box::between(beside(-22, -4), beside(22, 0)));
    }

    bool outbound = false;  ///< On its way across, or there.
};

class Forestplatform_swing final : public platform {
public:
    void on_create() override { velocity.aim(-fast, fast); }

    void on_step() override {
        if (running(pause)) return;
        // Measured as if it always swung to the right: from straight down, through level, to straight up.
        const double course = wrap(way > 0 ? velocity.direction() : 180 - velocity.direction(), 360);
        const double speed = above(course, 70) && at_most(course, 290) ? slow : fast;
        velocity.aim(velocity.direction() + way * speed, speed);
        if (!about(velocity.direction(), heading::up)) return;

        y = home.y - 56;
        velocity.aim(heading::down, 0);
        way = -way;
        start(pause, 2);
    }

    void on_draw(const Painter& painter) const override {
        const Point anchor = home + Point{0, -62};
        draw_chain(painter, beside(0, 1), direction_between(beside(0, 1), anchor), 9);
        draw_self(painter);
    }

private:
    static constexpr TimerId pause = 0;
    /// In pixels and in degrees a frame alike, which keeps it on its circle.
    static constexpr double fast = 5, slow = 2.5;

    int way = 1;
};

class Forestplatform_right final : public CrossingPlatform<1> {};
class Forestplatform_left final : public CrossingPlatform<-1> {};

namespace {
const auto right_definition =
    define<Forestplatform_right, platform>("Forestplatform_right").sprite(Sprite::Forestplatform_right).depth(30);
const auto left_definition =
    define<Forestplatform_left, platform>("Forestplatform_left").sprite(Sprite::Forestplatform_left).depth(30);
const auto swing_definition =
    define<Forestplatform_swing, platform>("Forestplatform_swing").sprite(Sprite::Forestplatform_swing).depth(30);
}  // namespace

}  // namespace acornaut
