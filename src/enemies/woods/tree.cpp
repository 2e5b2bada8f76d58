// A dead tree that runs after the hero, leaping gaps and steps. It snaps in two.
#include "sprites/enemies/woods/tree.h"

#include "enemies/creature.h"

namespace acornaut {

// Decisions are made only while it stands: behave() settles it on the ground, then chase_hero()
// sets the direction before jump_obstacles() probes along it. In the air the chase cannot bend a
// leap.
class Tree final : public Creature {
    static constexpr double running_speed = 2.5;
    static constexpr double gap_jump = -5, low_jump = -4.5, high_jump = -5.7;

    void set_up() override {
        life = 20;
        coins = 2;
        frame_speed = 0.3;
        velocity.set_x(toward_hero() * running_speed);
    }

    void behave() override {
        ground_step();
        if (grounded()) {
            chase_hero();
            jump_obstacles();
        }
        face_motion();
        if (velocity.y() < 0 && touching<block>(0, -5)) velocity.set_y(0);
        velocity.cap_fall(fall_cap);
        sleep_when_far_from_view();
        turn_at_walls();
    }

    void behave_after_moving() override {
        ride_and_bump();
        if (!grounded()) frame = 0;
    }

    void on_captured() override { frame = 1; }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_treepiece1, .facing = facing(), .speed = {-velocity.x(), 0}};
    }

    void leave_remains() override {
        leave_corpse(*this, beside(0, -8), corpse());
        leave_corpse(*this, beside(0, -27),
                     {.sprite = Sprite::s_treepiece2, .facing = facing(), .speed = {velocity.x(), 0}});
    }

    void chase_hero() {
        // y grows downward, so a hero 48 px or more above is left alone. One within 16 px to
        // either side does not turn the tree, which would otherwise flip about beneath him.
        const bool in_sight = hero().grounded() && hero().y > y - 48;
        if (in_sight && std::abs(hero().x - x) > 16) velocity.set_x(toward_hero() * running_speed);
    }

    void jump_obstacles() {
        // The signed speed makes the probes look ahead: at 2.5 this one lies 27.5 px to the right,
        // at -2.5 as far to the left. A step blocked at 20 px up but free at 34 takes the high
        // jump, a wall blocked at both takes none.
        const double run_up = 11 * velocity.x();
        if (!touching<block>(2 * velocity.x(), 2)) {
            jump(gap_jump);
        } else if (touching<block>(run_up, -20)) {
            if (!touching<block>(run_up, -34)) jump(high_jump);
        } else if (touching<block>(run_up, -2)) {
            jump(low_jump);
        }
    }

    void jump(double speed) {
        velocity.set_y(speed);
        pos = Pos::air;
    }
};

namespace {
const auto definition = define<Tree, Creature>("Tree").sprite(Sprite::s_tree);
}

}  // namespace acornaut
