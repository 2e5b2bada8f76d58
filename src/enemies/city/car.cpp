// A taxi that races to and fro between turning markers and ledges. Nothing harms it, and its roof can be ridden.
// Its picture faces left, and its gravity is its engine: it pulls sideways.
#include "sprites/enemies/city/car.h"

#include "core/hero/hero.h"
#include "enemies/city/exhaust.h"

namespace acornaut {

class Car final : public Actor {
public:
    void touch_hero(Hero& victim) {
        // The roof lies 30 above the origin, so a hero who stands on it is above this limit and
        // unhurt.
        if (victim.y > y - 28) victim.hurt();
    }

private:
    enum Timer : TimerId { has_turned, revs };
    static constexpr double top_speed = 6;

    void on_create() override {
        gravity = 0.3;
        gravity_direction = heading::right;
    }

    void on_step() override {
        // Its face is opposite to its motion, so facing() points to the rear. Below speed 3 there
        // is no puff, from 3 there is one, and at 6 there are two.
        emit(Layer::rear, exhaust, beside(25 * facing(), -10), floor_to_int(velocity.speed() / 3));
        frame_speed = velocity.speed() / 10;
        if (!running(has_turned) && road_ends()) turn();
        drive_roof();
    }

    void on_end_step() override {
        // The engine adds speed in every step, so the cap has to be put back each time.
        velocity.set_x(std::clamp(velocity.x(), -top_speed, top_speed));
        face(-velocity.x());
    }

    void on_timer(TimerId timer) override {
        const bool in_earshot = std::abs(hero().x - x) + std::abs(hero().y - y) < 200;
        if (timer == revs && in_earshot) play(Sound::sound_helicopter, 1.25);
    }

    void on_destroy() override { destroy(roof); }

    double bumper_after(int frames) const {
        return (velocity.x() > 0 ? box().right : box().left) + frames * velocity.x() + sign(velocity.x());
    }

    // At speed 6 it looks for road 49 pixels beyond its front and for a marker 61 beyond. At rest
    // there is no front to look from.
    bool road_ends() const {
        if (velocity.still()) return false;
        const Point road{bumper_after(8), y + 1};
        return on_line<turnblock>({bumper_after(10), box().top}, {bumper_after(10), y - 2}) ||
               (!at_point<block>(road) && !at_point<owblock>(road));
    }

    // Only the pull flips. From speed 6, at 0.3 a step, the car takes 20 steps to stop, which is
    // when revs fires. The 35 steps of has_turned keep the braking car from calling this again and
    // restarting revs.
    void turn() {
        gravity_direction = velocity.x() > 0 ? heading::left : heading::right;
        start(has_turned, 35);
        start(revs, 20);
    }

    void drive_roof() {
        const Point corner = beside(-12, -30);
        if (!roof.is_set()) roof = lay<platform>(*this, corner, 24);
        platform* top = find(roof);
        if (!top) return;
        // Put back in place before both move, and given the same speed and pull, the roof covers
        // the same distance as the car in this step.
        top->move_to(corner);
        top->velocity = velocity;
        top->gravity = gravity;
        top->gravity_direction = gravity_direction;
    }

    Ref<platform> roof;
};

namespace {
const auto definition = define<Car, Actor>("Car").sprite(Sprite::Car).depth(10).touches<Hero>(&Car::touch_hero);
}

}  // namespace acornaut
