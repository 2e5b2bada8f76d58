// A crab in a skull, which paces its ledge and lobs bones the way it is going.
#include "sprites/enemies/caves/skull.h"

#include "enemies/creature.h"
#include "sprites/core/hero.h"
#include "world/late_landing.h"

namespace acornaut {

class item_shield;

class Skullbone final : public Body {
public:
    void on_create() override { gravity = 0.5; }

    void on_step() override {
        rotation -= 20;
        if (touching<block>(velocity.x() + sign(velocity.x()), 0)) velocity.scale(-1, 1);
        velocity.cap_fall(12);
    }

    void on_outside_room() override {
        // A bone that leaves over the top of the room is kept, since gravity will bring it back.
        if (y > 0) destroy();
    }

    void hit_hero() const { hero().hurt_unless_shielded(); }

    void hit_shield() {
        // Only the first touch turns it, or a bone still inside the shield would be turned back
        // towards the hero. A velocity of (4, -6) becomes (-2.8, 4).
        if (!std::exchange(off, true)) velocity.scale(-0.7, -1 / 1.5);
    }

    void hit_ledge(const owblock& floor) {
        // A ledge stops only a bone that comes down on it; from below or the side it flies
        // through.
        if (came_down_on(*this, floor)) drop_on(floor);
    }

    void hit_block(const block& ground) {
        // A bone that hits the underside is dealt with by bump_under() and stays in flight.
        if (!bump_under(*this, ground)) drop_on(ground);
    }

private:
    void drop_on(const Object& floor) {
        // A corpse with the same picture takes its place at floor level. It is no longer a
        // Skullbone, so a bone at rest does not hurt.
        leave_corpse(*this, {x, floor.y}, {.sprite = sprite, .frame_speed = 0}).mask = Sprite::s_bbox;
        destroy();
    }

    bool off = false;  ///< The shield has turned it away once.
};

class Skull final : public Creature {
    static constexpr TimerId reloads = 2;

    void set_up() override {
        velocity.set_x(toward_hero());
        frame_speed = 0.3;
    }

    void behave() override {
        // Only the sideways distance counts, so it also throws at a hero far above or below. The
        // throw comes before the turn at a ledge, and so follows the old facing.
        if (std::abs(hero().x - x) < 96 && !running(reloads)) throw_bone();
        walk();
        turn_at_ledges();
        face_motion();
    }

    void behave_after_moving() override { ride_and_bump(); }

    Corpse corpse() const override { return {.sprite = Sprite::s_skulldie, .frame_speed = 0.5, .facing = facing()}; }

    void throw_bone() {
        start(reloads, 60);
        const double lift = random().real(4, 7), reach = random().real(3, 5);
        // The bone is not aimed: it goes 3 to 5 ahead, even with the hero behind, and 4 to 7
        // upwards, before its gravity of 0.5 bends it down.
        create<Skullbone>(beside(0, -10)).velocity.set(reach * facing(), -lift);
    }
};

namespace {
const auto definition = define<Skull, Creature>("Skull").sprite(Sprite::s_skull);
const auto bone_definition = define<Skullbone, Body>("Skullbone")
                                 .sprite(Sprite::s_skullbone)
                                 .depth(5)
                                 .touches<item_shield>(&Skullbone::hit_shield)
                                 .touches<owblock>(&Skullbone::hit_ledge)
                                 .touches<block>(&Skullbone::hit_block)
                                 .touches<Hero>(&Skullbone::hit_hero);
}  // namespace

}  // namespace acornaut
