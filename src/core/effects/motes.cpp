// Short-lived things that are only seen: chunks, embers, air bubbles and electric sparks.
#include "core/effects/effects.h"
#include "core/terrain/blocks.h"
#include "sprites/core/effects.h"

namespace acornaut {
namespace {
// Ends debris, firedebris and Electricity alike. Their on_timer ignores the id, so a second timer
// in one of them would destroy it too unless the ids are told apart.
constexpr TimerId time_is_up = 0;
}

class debris final : public Actor {
    static constexpr ParticleLook trail{.sprite = Sprite::s_puff,
                                        .colour = colour::grey,
                                        .size = {0.2, 0.5},
                                        .growth = -0.01,
                                        .life = {10, 20},
                                        .alpha = {0.4, 0}};

    void on_create() override {
        velocity.aim(looks().real(20, 160), 13);
        gravity = 1;
        friction = -0.01;
        // This timer is the one thing here that ends a piece: it has no handler for landing or for
        // leaving the room.
        start(time_is_up, looks().between(10, 19));
    }
    void on_timer(TimerId) override { destroy(); }
    void on_step() override {
        rotation += 20;
        emit(Layer::front, trail, position(), 2);
    }
};

// Floats under the light gravity from set_drifting until it finds ground, then lies there for 16
// to 30 frames. No timer runs before the landing, so an ember that never lands ends by leaving the
// room.
class firedebris final : public Actor {
    void on_create() override { set_drifting(*this); }
    void on_timer(TimerId) override { destroy(); }
    void on_outside_room() override { destroy(); }
    void on_step() override {
        velocity.cap_fall(4);
        // Zero gravity marks an ember that has landed; set_drifting gives at least 0.05, so one in
        // flight never matches. Without the test the landing would run again in every step and the
        // ember would keep sinking.
        if (gravity == 0 || (!at_point<block>(beside(velocity.x() / 2, 3)) && !at_point<owblock>(beside(0, 3)))) return;
        halt();
        // A random drop of up to 2 keeps the embers from coming to rest on one exact line.
        y += looks().between(0, 2);
        start(time_is_up, looks().between(16, 30));
    }
};

class bubbles final : public Actor {
    static constexpr TimerId sways = 0;

    void on_create() override {
        hold_frame(looks().between(0, 2));
        velocity.set_x(looks().real(0.5, 1));
        // Negative gravity lifts the bubble faster and faster, while the timer flips only its
        // sideways speed.
        gravity = -looks().real(0.03, 0.11);
        start(sways, looks().between(5, 10));
    }
    void on_timer(TimerId) override {
        velocity.scale(-1, 1);
        start(sways, looks().between(5, 10));
    }
    void on_step() override {
        // The probe lies 5 above the origin, so the bubble goes just before it would leave the
        // water. One created outside water goes in its first step.
        if (!at_point<Waters>(beside(0, -5))) destroy();
    }
};

// Whoever creates it must set the field and start the timer, as Electrify_place does; it sets up
// neither itself.
class Electricity final : public Actor {
public:
    Ref<Object> object;  ///< What it follows, if anything.
    Box field;           ///< Around its origin.

private:
    void on_timer(TimerId) override { destroy(); }
    void on_end_step() override {
        // A reference that is set but finds nothing means the target is gone, and the sparks go
        // with it. One that was never set leaves them in place until the timer ends them.
        if (const Object* target = find(object)) {
            move_to(target->position());
        } else if (object.is_set()) {
            destroy();
        }
    }
    void on_draw(const Painter& painter) const override {
        for (int spark = 0; spark < 2; ++spark) {
            const Point at = position() + painter.random().inside(field);
            painter.sprite(Sprite::s_electricity, painter.random().between(0, 6), at, {.scale = {1.5, 1.5}});
        }
    }
};

Object& Electrify_place(const Object& of, bool ymiddle, int frames) {
    auto& sparks = of.create<Electricity>(of.position());
    // The field is 2 wider than the body on each side. A box of 20 by 31 gives 24 by 35: x runs
    // from -12 to 12, and y from -17 to 18 with ymiddle or from -35 to 0 without.
    const int width = of.box().width() + 4, height = of.box().height() + 4, top = ymiddle ? -height / 2 : -height;
    sparks.field = {-width / 2, top, width / 2, top + height};
    sparks.start(time_is_up, frames);
    return sparks;
}

Object& Electrify(const Object& target, bool ymiddle, int frames) {
    auto& sparks = static_cast<Electricity&>(Electrify_place(target, ymiddle, frames));
    sparks.object = target;
    return sparks;
}

void set_drifting(Actor& speck) {
    Random& looks = speck.looks();
    speck.gravity = looks.real(0.05, 0.15);
    speck.alpha = looks.real(0.5, 1);
    // Repeated zeros are weights: half the specks start without vertical speed, and five in seven
    // without sideways speed.
    speck.velocity.set_y(looks.pick({-0.5, -1., -0.2, 0., 0., 0.}));
    speck.velocity.set_x(looks.pick({-0.5, 0.5, 0., 0., 0., 0., 0.}));
    // The divisor gives steps of size, not a smooth range: 1 gives full scale, 2 gives 0.75.
    speck.set_scale(0.5 + 0.5 / looks.between(1, 3));
}

void scatter_embers(Game& game, const Box& box, int count) {
    for (int ember = 0; ember < count; ++ember) game.create<firedebris>(game.looks.inside(box));
}

namespace {

// Smaller depths are nearer: debris and sparks lie before embers and bubbles, and all four behind
// the front particles at -85.
const auto debris_definition = define<debris, Actor>("debris").sprite(Sprite::debris).depth(-20);
const auto ember_definition = define<firedebris, Actor>("firedebris").sprite(Sprite::firedebris).depth(-5);
const auto bubble_definition = define<bubbles, Actor>("bubbles").sprite(Sprite::bubbles).depth(-5);
const auto spark_definition = define<Electricity, Actor>("Electricity").depth(-20);

}  // namespace
}  // namespace acornaut
