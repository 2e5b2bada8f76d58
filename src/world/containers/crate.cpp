// A crate that hangs from a blimp until that is popped, and flattens any enemy that it falls on.
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/effects/remains.h"
#include "sprites/world/containers.h"
#include "sprites/world/hook.h"
#include "world/containers/container.h"

namespace acornaut {

class Zeppelin;

// It starts unhung and settles in its first step: floating if a blimp is close enough, otherwise
// free. From floating it can only become free, and only a free crate falls.
class Crate final : public Breakable {
public:
    void fall_on(enemy& victim) {
        // The speed is tested first, so a resting crate does not break on touch. As give_way
        // succeeds only once, a crate that meets two enemies takes 20 life from just one of them.
        if (velocity.y() > 1 && give_way()) victim.life -= 20;
    }

private:
    enum class Action { unhung, floating, free };
    static constexpr double blimp_reach = 32, rope_length = 35;

    void on_step() override {
        // Looking for the blimp here and not in on_create means that it may be created after the
        // crate. The tests below follow in the same step, so a crate without a blimp starts to
        // fall at once.
        if (action == Action::unhung) hang_from_nearest_blimp();
        // A blimp that is merely asleep still holds its crate; only one that no longer exists
        // drops it.
        if (action == Action::floating && !find_even_asleep(plane)) action = Action::free;
        if (action == Action::free && !opened) ground_step();
    }

    void on_end_step() override {
        if (opened) return;
        if (action == Action::free) {
            ride_platform();
        } else if (const Object* blimp = find(plane)) {
            // The crate is placed at the end of the step, 35 below the blimp, so that it follows
            // the blimp's latest position.
            move_to(blimp->beside(0, rope_length));
        }
    }

    // It goes without being opened, so nothing is paid out or remembered.
    void on_outside_room() override { destroy(); }

    void hang_from_nearest_blimp() {
        const Object* blimp = nearest(type_of<Zeppelin>(), position());
        // A gap of exactly 32 still counts as hanging. Beyond that plane stays unset and the crate
        // is free.
        if (blimp && gap_to(*blimp) <= blimp_reach) plane = blimp;
        action = plane.is_set() ? Action::floating : Action::free;
    }

    void shatter() override {
        halt();
        // This must come before open, which reads invitem both to release it and to decide whether
        // the crate is used up.
        if (invitem.what == Contents::What::star) invitem = {};  // His path starts from a chest on the ground.
        if (invitem.what == Contents::What::inventory) depth = 8;
        open();
        const Point middle = beside(0, -10);
        Firework_small(game(), middle, colour::dark_red, colour::dark_grey);
        scatter_chips(*this, Box::between(middle, middle),
                      {.count = 6, .tint = colour::dark_red, .smallest = 0.2, .largest = 1.2, .alpha = 0.8});
    }

    void draw_whole(const Painter& painter) const override {
        if (action == Action::floating) painter.sprite(Sprite::s_rope, 0, beside(0, -40));
        draw_self(painter);
    }

    Action action = Action::unhung;
    Ref<Object> plane;
};

namespace {
const auto definition = define<Crate, Breakable>("Crate").sprite(Sprite::Crate).touches<enemy>(&Crate::fall_on);
}

}  // namespace acornaut
