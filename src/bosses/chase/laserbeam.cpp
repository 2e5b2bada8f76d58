// The shot of the villains' machines. It blows up on whatever it hits, and it is the blast that hurts.
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/bosses/destroyer.h"

namespace acornaut {

class fallplatform_act;
class Icechest;

class Laserbeam final : public Actor {
public:
    void explode() {
        Explode2(game(), position());
        destroy();
    }

    /// It passes through a ledge from below.
    void hit_ledge(owblock& ledge) {
        if (y >= ledge.y) return;
        if (ledge.is<fallplatform_act>()) ledge.active = 1;
        explode();
    }

private:
    void on_step() override {
        rotation = velocity.direction();
        if (x > view().right() || y > view().bottom()) destroy();
    }

    void on_outside_room() override { destroy(); }
};

namespace {
const auto definition = define<Laserbeam, Actor>("Laserbeam")
                            .sprite(Sprite::Laserbeam)
                            .depth(-5)
                            .touches<Hero>(&Laserbeam::explode)
                            .touches<block>(&Laserbeam::explode)
                            .touches<enemy>(&Laserbeam::explode)
                            .touches<Icechest>(&Laserbeam::explode)
                            .touches<owblock>(&Laserbeam::hit_ledge);
}

}  // namespace acornaut
