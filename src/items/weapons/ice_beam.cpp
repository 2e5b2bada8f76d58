// The ice beam, and the block in which it encases an enemy. Breaking the block ends them both.
#include "core/effects/remains.h"
#include "core/effects/shockwave.h"
#include "core/hero/hero.h"
#include "items/weapons/beam.h"
#include "items/weapons/prisoner.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {

class Iceblock final : public Body {
public:
    // The prisoner must be taken first, since its measured size sets that of the block. One of 20
    // by 30 gives ice of 30 by 40, and scales of 1.5 and 2 on the mask of 20.
    void encase(enemy& victim) {
        prisoner.take(*this, victim);
        width = 1.5 * prisoner.width();
        height = prisoner.height() + 10;
        scale_x = width / mask_size;
        scale_y = height / mask_size;
    }

    void shatter() { destroy(); }

    void touch_hero(Hero& player) {
        if (player.stomps(*this)) {
            // The hero is lifted clear of the box and thrown upward before the block goes.
            player.move_to({player.x, box().top - 1});
            player.velocity.set_y(-5);
            destroy();
        } else if (player.special == Special::fire) {
            destroy();
        }
    }

private:
    static constexpr double mask_size = 20;

    // As a prison it reaches a shot's hit_thing(), and not hit_enemy(). A weapon that asks it to
    // give way breaks it.
    Quarry quarry() const override { return Quarry::prison; }

    bool give_way() override {
        destroy();
        return true;
    }

    void on_step() override {
        ground_step();
        velocity.cap_fall(8);
        // If the prisoner has died by other means, the empty block breaks up too.
        if (!prisoner.held_by(*this)) destroy();
    }

    void on_end_step() override { ride_platform(); }
    void on_outside_room() override { destroy(); }

    void on_destroy() override {
        // Stomp, fire, weapon, shockwave and leaving the room all end in destroy(), so the release
        // is done here once for all of them. The result is null if there is no prisoner left to
        // free.
        enemy* freed = prisoner.release(*this, prisoners_feet());
        // A burning hero's victim pays its coins and vanishes at once, instead of dying from the
        // lack of life that release() gave it.
        if (freed && global().hyper == hyper_burning) burn(*freed);
        Hitweapon(game(), position());
        // The position is at the middle of the base, so the chips start half the height above it.
        // Ice 30 wide throws 10 of them.
        const Point middle = beside(0, -height / 2);
        scatter_chips(*this, Box::between(middle, middle), {.count = floor_to_int(width / 3)});
    }

    void on_draw(const Painter& painter) const override {
        using namespace colour;
        constexpr double clarity = 0.5;
        const Point top_left = beside(-width / 2, -height), top_right = beside(width / 2, -height),
                    bottom_left = beside(-width / 2, 0), bottom_right = beside(width / 2, 0);
        const Point third_across{width / 3, 0}, third_down{0, height / 3};

        // The prisoner is drawn first, so that the half-clear ice lies over it.
        prisoner.draw(*this, painter, prisoners_feet());
        painter.rectangle(top_left, bottom_right, {blue, white, blue, white}, clarity);
        painter.line(top_left, bottom_right, 2, cyan, white, clarity);
        painter.line(bottom_left - third_down, bottom_left + third_across, 1, white, cyan, clarity);
        painter.line(bottom_right - third_down * 2, top_right - third_across, 1, blue, cyan, clarity);
        Point from = bottom_left;
        for (const Point to : {top_left, top_right, bottom_right, bottom_left}) {
            // The exchange hands over the last corner and stores the next one, so four passes
            // starting at the bottom left close the outline.
            painter.line(std::exchange(from, to), to, 1, white, white, clarity);
        }
    }

    Point prisoners_feet() const { return beside(0, -2); }

    void burn(enemy& freed) const {
        play(Sound::sound_burn);
        Coins(game(), position(), freed.coins);
        scatter_embers(game(), freed.box(), 30);
        freed.vanish_as_killed();
    }

    Prisoner prisoner;
    double width = mask_size, height = mask_size;
};

class Icebeam final : public Beam {
public:
    Icebeam() : Beam(colour::white) {}

private:
    void on_step() override { fly(glitter(Sprite::s_glow, colour::white, {1, 1.5}, {10, 20}), 1); }

    void hit_enemy(enemy& victim) override {
        if (victim.open_to(Harm::ice)) {
            // The enemy is told before its standing place is asked for, so that the place fits
            // whatever state it is in by then.
            victim.before_capture(Harm::ice);
            create<Iceblock>(victim.standing_place(Harm::ice)).encase(victim);
        }
        // The beam is spent even on an enemy that ice can't harm.
        burst();
    }
};

namespace {
const auto block_definition = define<Iceblock, Body>("Iceblock")
                                  .mask(Sprite::s_icemask)
                                  .depth(9)
                                  .touches<Hero>(&Iceblock::touch_hero)
                                  .touches<shockwave>(&Iceblock::shatter);
const auto beam_definition = define<Icebeam, Beam>("Icebeam").sprite(Sprite::Icebeam);
}  // namespace

}  // namespace acornaut
