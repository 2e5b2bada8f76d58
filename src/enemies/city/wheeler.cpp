// A road cone on a unicycle. It patrols until the hero is on its level, and then rides at him, rebounding from walls
// and edges. Its origin is the axle, and its gravity is its pedalling: it pulls sideways.
#include "sprites/enemies/city/wheeler.h"

#include "enemies/creature.h"

namespace acornaut {

class Wheeler final : public Creature {
    enum class Action { idle, drive, bounce };
    static constexpr TimerId has_turned = 2;
    static constexpr double axle_height = 7, top_speed = 4;

    void set_up() override {
        life = 20;
        // Lifts the origin from the ground to the axle; the floor checks below count on this
        // height.
        y -= axle_height;
        gravity = 0.2;
        pedal(toward_hero());
    }

    void behave() override {
        feel_for_floor();
        // This only turns the pull around, so he brakes and passes through rest before he rides
        // back.
        if (action == Action::drive && way() == -toward_hero()) pedal(toward_hero());
        if (action == Action::idle && !running(has_turned)) patrol();
        if (action == Action::drive && road_ends_within(1)) rebound();
        if (action == Action::bounce && at_most(std::abs(velocity.x()), 0.2)) action = Action::drive;
        wheel_angle = wrap(wheel_angle - 5 * velocity.x(), 360);
        sleep_when_far_from_view();
        // Once asleep he forgets the chase, and starts again with a patrol.
        if (!awake()) action = Action::idle;
    }

    void behave_after_moving() override {
        ride_on_axle();
        velocity.set_x(std::clamp(velocity.x(), -top_speed, top_speed));
        if (action != Action::bounce) face_motion();
        // The sign flips in a bounce so that he keeps leaning toward what he hit: riding right at
        // 4 gives -40 degrees, and thrown back at -2 gives -20.
        rotation = (action == Action::bounce ? 10 : -10) * velocity.x();
    }

    void on_draw(const Painter& painter) const override {
        // Drawn before the body, so the wheel lies behind it.
        painter.sprite(Sprite::s_wheeler2, 0, beside(0, -1), {.alpha = alpha, .rotation = wheel_angle});
        draw_self(painter);
    }

    // Empty, because leave_remains() drops the cone and the wheel as separate parts.
    Corpse corpse() const override { return {}; }

    void leave_remains() override {
        fall_off(Sprite::s_wheeler_die, -10, 11, {2 * facing(), -3}).face(-facing());
        fall_off(Sprite::s_wheeler2, 9, 9, {0.5 * facing(), -5});
    }

    int way() const { return sign(velocity.x()); }
    void pedal(int toward) { gravity_direction = toward > 0 ? heading::right : heading::left; }

    // Adds one pixel to the distance covered in that many frames. At speed 4, 10 frames look 41
    // pixels past the box for a wall, about the 40 he needs to brake at 0.2 a step. Without motion
    // there is no way to look.
    bool road_ends_within(int frames) const {
        if (way() == 0) return false;
        const double run = frames * velocity.x() + way();
        const double front = (way() > 0 ? box().right : box().left) + run;
        const Point foothold = beside(5 * way() + run, 13);
        return on_line<block>({front, box().top}, {front, y}) ||
               (!at_point<block>(foothold) && !at_point<owblock>(foothold));
    }

    void patrol() {
        if (road_ends_within(10)) {
            pedal(-way());
            start(has_turned, 30);
        }
        if (hero().y <= y + 13 && hero().y > y - 16 && std::abs(hero().x - x) < 128) {
            // This matters only when the lines above have just started the timer, since patrol()
            // is not called while it runs. For 30 steps after a turn he therefore does not notice
            // the hero.
            cancel(has_turned);
            action = Action::drive;
        }
    }

    // He is thrown back at 2 but goes on pedalling toward the obstacle, so about 9 steps later he
    // is down to 0.2 and drives again. The pedalling is set first, because the new speed reverses
    // way().
    void rebound() {
        action = Action::bounce;
        pedal(way());
        velocity.set_x(-2 * way());
    }

    void feel_for_floor() {
        const Box under_wheel = Box::between({box().left, y + axle_height + 1}, {box().right, y + axle_height + 1});
        if (!in_box<block>(under_wheel)) {
            // May find nothing, which clears the floor he was on.
            owblock_id = in_box<owblock>(under_wheel);
        } else if (platformed) {
            // A platform has carried him into solid ground, so he is lifted out and let go of it.
            move_out_of<block>(heading::up, 4);
            dismount();
        }
    }

    void ride_on_axle() {
        const owblock* floor = find(owblock_id);
        platformed = floor && floor->is<platform>() && std::abs(floor->x - x) < 240 &&
                     std::abs(floor->y - (y - axle_height)) < 32;
        // Carries him by as much as the platform has moved since its previous position, with the
        // axle 7 above its top.
        if (platformed) move_to({x + floor->x - floor->previous.x, floor->y - axle_height});
    }

    Object& fall_off(SpriteId picture, double dy, double offset, Point speed) const {
        auto& part = create<enemydie_bounce>(beside(0, dy));
        part.sprite = picture;
        part.offset = offset;
        part.velocity.set(speed.x, speed.y);
        return part;
    }

    Action action = Action::idle;
    double wheel_angle = 0;
};

namespace {
const auto definition = define<Wheeler, Creature>("Wheeler").sprite(Sprite::Wheeler);
}

}  // namespace acornaut
