// A seesaw tips under the hero. With a weight on one end it is a catapult: he jumps on the other end, the weight flies
// up, and when it comes down again he flies a good deal higher.
#include "sprites/world/seesaw.h"

#include "world/rides/weight.h"

namespace acornaut {

class Wip_right final : public platform {};

/// The left end, which works both.
class Wip final : public platform {
public:
    void on_create() override { wip2 = create<Wip_right>(beside(span, -travel)); }

    void on_step() override {
        const double fall = hero().velocity.y();
        if (fall != 0) herospeed = std::max(fall, 0.);

        const Load load = weigh();
        if (load.weight) {
            tip_with_weight(load);
        } else {
            tip_with_hero(load.heroed);
        }
        if (moving && (sinking == End::right ? at_most(y, home.y - travel) : at_least(y, home.y))) come_to_rest(load);
    }

    void on_draw(const Painter& painter) const override {
        const Point pivot = home + Point{span / 2, -8};
        const double tilt = whole(direction_between(position(), end(End::right).position()));
        painter.sprite(Sprite::s_wip_trestle, 0, pivot);
        painter.sprite(Sprite::s_wip2, 0, pivot, {.rotation = tilt});
        draw_self(painter);
    }

private:
    enum class End { none, left, right };

    struct Load {
        End heroed = End::none, weighed = End::none;
        Weight* weight = nullptr;
    };

    static constexpr double span = 80, travel = 30, fastest_launch = 21;

    static End opposite(End side) { return side == End::left ? End::right : End::left; }
    const platform& end(End side) const {
        return side == End::left ? static_cast<const platform&>(*this) : right_end();
    }
    Wip_right& right_end() const { return *find(wip2); }

    Load weigh() const {
        Load load;
        for (const End side : {End::left, End::right}) {
            const Box seat = Box::between(end(side).beside(-13, -4), end(side).beside(13, 0));
            if (hero().grounded() && in_box<Hero>(seat)) load.heroed = side;
            if (Weight* found = in_box<Weight>(seat); found && found->grounded()) {
                load.weighed = side;
                load.weight = found;
            }
        }
        return load;
    }

    void tip_with_weight(const Load& load) {
        const End heavy = load.weighed, light = opposite(heavy);
        if (!moving && sinking == light) {
            tip(heavy, 3 + whole(load.weight->maxspeed / 2));
        } else if (!moving && load.heroed == light) {
            tip(light, 1 + whole(herospeed / 3));
        } else if (sinking == light && load.heroed == End::none) {
            tip(heavy, 3);
        }
    }

    void tip_with_hero(End heroed) {
        if (!moving && heroed == opposite(sinking)) {
            tip(heroed, 2);
        } else if (moving && heroed != sinking && weight != sinking) {
            tip(weight, 2);
        }
    }

    void tip(End side, double speed) {
        play(Sound::sound_wip, looks().pick({0.8, 1., 1.2}));
        sinking = side;
        moving = true;
        velocity.set_y(side == End::left ? speed : -speed);
        right_end().velocity.set_y(-velocity.y());
    }

    void come_to_rest(const Load& load) {
        moving = false;
        weight = sinking;
        y = home.y - (sinking == End::left ? 0 : travel);
        right_end().move_to({right_end().x, home.y - (sinking == End::left ? travel : 0)});
        velocity.stop();
        right_end().velocity.stop();

        if (load.weighed == sinking) {
            const double impact = std::exchange(load.weight->maxspeed, 0);
            herospeed = 0;
            if (load.heroed == opposite(sinking))
                fling(hero(), std::min(fastest_launch, 2.5 + whole((impact - 2) * 5)));
        } else if (load.weight) {
            fling(*load.weight, 2.5 + whole(herospeed / 4));
        }
    }

    /// A weight that was set down gently flings nobody, least of all downward.
    static void fling(Body& rider, double speed) {
        if (speed <= 0) return;
        rider.velocity.set_y(-speed);
        rider.pos = Pos::air;
        rider.dismount();
    }

    Ref<Wip_right> wip2;
    End sinking = End::left;  ///< The end that is on its way down, or is down.
    End weight = End::left;   ///< The end that was down when it last rested.
    bool moving = false;
    double herospeed = 0;  ///< His landing speed, kept while he stands.
};

namespace {
const auto definition = define<Wip, platform>("Wip").sprite(Sprite::Wip).depth(31);
const auto right_definition = define<Wip_right, platform>("Wip_right").sprite(Sprite::Wip_right).depth(30);
}  // namespace

}  // namespace acornaut
