// Crawls round every corner of the rock, and drops from the ceiling on a hero who passes below.
// Its rotation says where its feet are: 0 on a floor, 90 on a wall to its right, 180 on a ceiling.
#include "sprites/enemies/caves/spider.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"
#include "world/late_landing.h"

namespace acornaut {

class Spider final : public Creature {
public:
    void on_room_start() override {
        Creature::on_room_start();
        // Its speed is given as on a floor. On a wall that would carry it off the rock, so the speed turns with
        // its picture and runs along the wall: down a wall to its right, up one to its left.
        if (on_wall() && about(velocity.y(), 0) && !velocity.still()) {
            velocity.set_direction(velocity.direction() + rotation);
        }
        move_to_contact<block>(feet(), 10);
    }

    void touch_hero(Hero& player) override {
        // Its origin may be on any side of it, so the headroom is measured from its box.
        const double slack = player.velocity.y() + 2 + std::abs(velocity.y());
        const bool from_above = player.velocity.y() >= 0 && !player.grounded() && player.y < box().top + slack;
        if (from_above && !at_point<block>({player.x, box().top - 20})) {
            player.bounce_off_head(*this);
            on_stomped();
        } else {
            player.hurt();
        }
    }

    void hit_ground(const block& ground) {
        if (freeze || (grounded() && !touching<platform>(0, 10))) return;
        set_down_on(*this, ground);
        velocity.set_x(toward_hero());
    }

    void drown() {
        Splash(game(), position());
        destroy();
    }

private:
    static constexpr double upright = 0, upside_down = 180;

    void set_up() override {
        life = 20;
        coins = 2;
        velocity.set_x(-1);
    }

    void behave() override {
        if (grounded() && rotation == upside_down && std::abs(hero().x - x) < 16 && hero().y > y) let_go();
        if (grounded()) {
            crawl();
        } else {
            hold_frame(0);
            if (touching<block>(velocity.x() + sign(velocity.x()), 0)) velocity.scale(-1, 1);
        }
        velocity.cap_fall(fall_cap);
        sleep_when_far_from_view();
    }

    Point aim_point() const override { return beside(0, rotation == upside_down ? 10 : -10); }

    Point standing_place(Harm harm) const override {
        if (rotation == upside_down) return beside(0, harm == Harm::magic ? 30 : harm == Harm::ice ? 20 : 18);
        const bool steps_off_wall = on_wall() && (harm == Harm::ice || harm == Harm::magic);
        return position() - polar(feet(), steps_off_wall ? 15 : 0);
    }

    void on_captured() override { rotation = upright; }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_spiderdie, .frame_speed = 0.6, .facing = facing(), .speed = {0, -2}};
    }

    void leave_remains() override {
        stand_up(16);
        Creature::leave_remains();
    }

    double feet() const { return wrap(rotation + heading::down, 360); }
    bool on_wall() const { return rotation != upright && rotation != upside_down; }
    bool blocked_at(Point shift) const { return touching<block>(shift.x, shift.y); }

    void crawl() {
        frame_speed = 0.8;
        if (!velocity.still()) {
            // From a floor or a ceiling it may turn onto a wall, and off it again, in one step.
            if (!on_wall()) follow_rock();
            if (on_wall()) follow_rock();
        }
        if (!on_wall() && !blocked_at(polar(feet(), 2))) let_go();
    }

    void follow_rock() {
        const double course = velocity.direction(), surface = feet();
        const Point ahead = polar(course, 1), down = polar(surface, 1);
        if (blocked_at(ahead * 2 - down)) {
            set_feet(course, surface + 180);
            move_out_of<block>(surface + 180, 20);
        } else if (!blocked_at(ahead * 2 + down * 2) && !blocked_at(ahead * -5 - down)) {
            set_feet(course + 180, surface);
        } else {
            return;
        }
        move_to_contact<block>(feet(), 20);
    }

    void set_feet(double toward, double course) {
        rotation = wrap(toward - heading::down, 360);
        velocity.aim(course, 1);
    }

    void stand_up(double limit) {
        const double away = feet() + 180;
        rotation = upright;
        move_out_of<block>(away, limit);
    }

    void let_go() {
        stand_up(30);
        pos = Pos::air;
        gravity = 0.5;
    }
};

namespace {
const auto definition = define<Spider, Creature>("Spider")
                            .sprite(Sprite::s_spider)
                            .touches<block>(&Spider::hit_ground)
                            .touches<Waters>(&Spider::drown);
}

}  // namespace acornaut
