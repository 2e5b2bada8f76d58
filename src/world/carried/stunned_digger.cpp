// A digger on his back, to be carried to a cracked stone or thrown at somebody.
#include "core/hero/hero.h"
#include "sprites/enemies/caves/digger.h"
#include "world/carried/stunned.h"

namespace acornaut {

class Cracked_Stone;
class Digger;

class pickup_digger final : public Stunned {
public:
    void on_create() override {
        Stunned::on_create();
        velocity.set_y(-4);
    }

    void on_step() override {
        Stunned::on_step();
        // harmful() goes by hurt alone, so a digger lying on the ground strikes nobody.
        if (!picked && grounded()) hurt = false;
    }

    void fall_into_water() {
        // The carrier's hands are freed before become turns this into something else.
        if (picked) {
            hero().attack = attack_free;
            hero().empty_hands();
        }
        become(type_of<Digger>());
    }

    void touch_one_way_floor(owblock& floor) {
        const double fall = velocity.y();
        // Only a fall from above lands him. Falling at 4 onto a floor that doesn't move up or
        // down, he must be less than 9 pixels below its top.
        if (picked || grounded() || fall <= 0 || y >= floor.y + fall + 5 + std::abs(floor.velocity.y())) return;
        hurt = false;
        if (std::abs(velocity.x()) < 2 && fall < 1.5) return rest_on(floor);
        y = floor.y;
        // He keeps two thirds of both speeds: a fall of 6 becomes a rise of 4.
        velocity.scale(1 / 1.5, -1 / 1.5);
    }

    void touch_block(block& solid) {
        if (picked) return stop_carrier_under(solid);
        // More than a cell below the top, he is pushed down out of the block and his rise ends.
        if (y > solid.y + TerrainCell::size) {
            move_out_of<block>(heading::down, 12);
            move_to_contact<block>(heading::up, 4);
            velocity.set_y(0);
        }
        if (grounded()) return;
        hurt = false;
        if (std::abs(velocity.x()) < 1 && velocity.y() > 0 && velocity.y() < 1) return rest_on(solid);
        bounce_off<block>();
        velocity.scale(0.5, 0.5);
    }

private:
    int stunned_frames() const override { return 100; }
    bool harmful() const override { return hurt; }

    void wake_up() override {
        // He hops first, unless a Cracked_Stone lies within 2 pixels beneath him.
        if (!overlapping(type_of<Cracked_Stone>(), shape(0, 2))) velocity.set_y(-2);
        become(type_of<Digger>());
    }

    void rest_on(const Object& floor) {
        pos = Pos::ground;
        y = floor.y;
        halt();
    }

    // Lets the load bump against the ceiling on the hero's behalf: a block with its top at 100
    // keeps the carrier's y at 136 or more. It acts only while he rises and the load is more than
    // a cell below that top.
    void stop_carrier_under(const block& ceiling) {
        constexpr double feet_below_top = 36;
        Hero& carrier = hero();
        if (carrier.velocity.y() >= 0 || y <= ceiling.y + TerrainCell::size) return;
        carrier.velocity.set_y(0);
        carrier.move_to({carrier.x, std::max(carrier.y, ceiling.y + feet_below_top)});
    }
};

namespace {
const auto definition = define<pickup_digger, Stunned>("pickup_digger")
                            .sprite(Sprite::s_diggeritem)
                            .touches<Waters>(&pickup_digger::fall_into_water)
                            .touches<owblock>(&pickup_digger::touch_one_way_floor)
                            .touches<block>(&pickup_digger::touch_block);
}

}  // namespace acornaut
