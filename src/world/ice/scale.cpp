// A weighing plate. It holds a gate open for as long as enough stands on it: the hero, his load, and penguins.
#include "sprites/world/ice/scale.h"

#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "world/ice/clank.h"

namespace acornaut {

class Door_scale;
class Penguin;
class pick_penguin;
class pick_penguin2;

class Scale final : public Actor {
public:
    TypeId object = type_of<Door_scale>();  ///< It switches the one of this type that is nearest to the point.
    double xpos = 0, ypos = 0;
    int weight = 1;

private:
    enum class Action { normal, down, up, done };

    static constexpr double travel = 20, acceleration = 0.1;
    static constexpr TimerId dip_ends = 0;

    void on_create() override {
        xpos = x;
        ypos = y;
        plate = lay<platform>(*this, beside(-24, 0), 48);
    }

    void on_step() override {
        const int before = std::exchange(count, load());
        const bool lowered = action == Action::down || action == Action::done;
        if (count > before && !lowered) {
            set_off(Action::down);
            start(dip_ends, 5);
        } else if (count < before && count < weight && lowered) {
            rise();
        }
    }

    void on_timer(TimerId) override {
        if (action == Action::down && count < weight) rise();
    }

    void on_end_step() override {
        const bool at_bottom = at_least(y, home.y + travel);
        if (velocity.y() > 0 && at_bottom) {
            stop_at(home.y + travel);
            if (action == Action::down) settle(Action::down);
        } else if (velocity.y() < 0 && at_most(y, home.y)) {
            stop_at(home.y);
            if (action == Action::up) settle(Action::normal);
        }
        // A load too light for it may still sink it all the way before its dip is over; it waits there for more.
        if (action == Action::down && at_bottom && count >= weight) bottom_out();
    }

    /// Its spring sinks into the floor of the pit.
    void on_draw(const Painter& painter) const override {
        constexpr int pit_depth = 32;
        painter.sprite_part(sprite, 0, {-26, -2, 52, 2 + pit_depth - whole(y - home.y)}, position());
    }

    int load() const {
        const Box top = find(plate)->box();
        const Shape just_above(Box{top.left, top.top - 2, top.right, top.top - 2});
        int total = hero().grounded() && hero().overlaps(just_above) ? 1 + hero().pickedup : 0;
        // A bird's origin lies well within 64 pixels of its box, so those whose boxes are farther from the plate stand
        // on something else.
        const Box near_the_plate = top.grown(64);
        for (const TypeId kind : {type_of<Penguin>(), type_of<pick_penguin>(), type_of<pick_penguin2>()}) {
            for (Object& bird : each_near(kind, near_the_plate)) total += rests_on(top, *bird.as<Body>());
        }
        return total;
    }

    static bool rests_on(const Box& top, Body& bird) {
        const Carried* held = bird.as<Carried>();
        if (!bird.grounded() || (held && held->picked)) return false;
        return top.overlaps(Box::between({bird.box().left, bird.y + 2}, {bird.box().right, bird.y + 2}));
    }

    void set_off(Action way) {
        action = way;
        find(plate)->gravity = gravity = way == Action::down ? acceleration : -acceleration;
        clank(*this);
    }

    void rise() {
        set_off(Action::up);
        if (active) switch_target(0);
    }

    void stop_at(double height) {
        platform& top = *find(plate);
        y = height;
        top.move_to({top.x, height});
        top.velocity.stop();
        velocity.stop();
    }

    void settle(Action rest) {
        action = rest;
        find(plate)->gravity = gravity = 0;
    }

    void bottom_out() {
        settle(Action::done);
        switch_target(1);
        play(Sound::sound_click);
    }

    void switch_target(int on) {
        active = on;
        switch_nearest(object, {xpos, ypos}, on);
    }

    Action action = Action::normal;
    int count = 0;
    Ref<platform> plate;
};

namespace {
const auto definition = define<Scale, Actor>("Scale")
                            .sprite(Sprite::Scale)
                            .depth(30)
                            .setting("object", &Scale::object)
                            .setting("xpos", &Scale::xpos)
                            .setting("ypos", &Scale::ypos)
                            .setting("weight", &Scale::weight);
}

}  // namespace acornaut
