// The ice machine: penguins go in at the top and come out below in blocks that never wake. So does a careless hero.
#include "sprites/world/ice/icemachine.h"

#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"

namespace acornaut {

class Penguin;
class pick_penguin;
class pick_penguin2;
class pick_seed;

namespace {

constexpr ParticleLook steam(Spread size, Spread speed) {
    return {.sprite = Sprite::s_puff,
            .colour = {colour::white, colour::light_grey},
            .size = size,
            .life = {20, 40},
            .alpha = {0.5, 0},
            .direction = {80, 110},
            .speed = speed,
            .wiggle = {.speed = 0.1, .direction = 0.1}};
}

constexpr ParticleLook idle_steam = steam({0.05, 0.2}, {0.2, 0.8}), working_steam = steam({0.2, 0.4}, {1, 2});
// Three vents a side, mirrored about x = 24.5.
constexpr Point vents[]{{-10, -4}, {-16, 4}, {-18, 12}, {59, -4}, {65, 4}, {67, 12}};

}  // namespace

class Icemachine final : public Actor {
public:
    void swallow(Body& thing) {
        if (thing.is<pick_seed>()) {
            // A seed is not frozen: a new one appears where this one began, so it is not lost in
            // the machine.
            create(thing.type(), thing.home);
            thing.destroy();
        } else if (thing.is<Penguin>() || thing.is<pick_penguin>() || thing.is<pick_penguin2>()) {
            // pick_penguin2 is the kind that deliver makes, so a block that is put in again goes
            // round without being remembered here.
            if (!thing.is<pick_penguin2>()) thing.remember();
            thing.destroy();
            ++count;
            // A running cycle is not restarted: penguins swallowed at steps 0 and 20 come out at
            // 50 and 100, the second one after deliver has started another cycle.
            if (!working()) start(cycle_ends, cycle);
        }
    }

    void swallow_hero(Hero& player) {
        // Only his first touch counts, until deliver clears the flag.
        if (std::exchange(heroed, true)) return;
        if (Carried* load = find(player.pickeditem)) load->picked = false;
        player.empty_hands();
        player.take_over();
        player.velocity.stop();
        player.blocked = blocked_pose;
        // Unlike swallow, this restarts a running cycle, and the hero goes ahead of the waiting
        // blocks: if he follows a penguin after 30 steps, he is out at step 80 and the penguin at
        // 130.
        start(cycle_ends, cycle);
    }

private:
    enum Timer : TimerId { cycle_ends, puffs };
    static constexpr int cycle = 50;

    bool working() const { return running(cycle_ends); }

    void on_create() override { start(puffs, 5); }

    void on_timer(TimerId timer) override { timer == cycle_ends ? deliver() : puff(); }

    void deliver() {
        const Point outlet = beside(24, 92);
        audio().stop(clunking);
        play(Sound::sound_ting);
        // Reading the flag also clears it, even if the hero has died inside. In that case nothing
        // comes out, and count stays as it was.
        if (!std::exchange(heroed, false)) {
            create(type_of<pick_penguin2>(), outlet);
            --count;
        } else if (!hero().dead()) {
            hero().move_to(outlet);
            hero().sprite = Sprite::Efrozen;
            hero().start(Hero::thaws, 100);
        }
        if (count > 0) start(cycle_ends, cycle);
    }

    void puff() {
        start(puffs, 3);
        const ParticleLook& look = working() ? working_steam : idle_steam;
        for (const Point vent : vents) emit(Layer::front, look, Region::around(position() + vent, 2, 0));
        if (!working()) return;
        emit(Layer::front, look, {beside(-10, 12), beside(60, 80)});
        // A new clunk waits until the last one has ended, so they do not pile up although this
        // runs every 3 steps.
        if (!audio().playing(clunking)) {
            clunking = play(looks().one_in(2) ? Sound::sound_clunk1 : Sound::sound_clunk2, 1.3);
        }
    }

    void on_step() override {
        if (working()) {
            wheel = wrap(wheel + 20, 360);
            stroke = wrap(stroke + 15, 360);
        }
        const bool about_to_deliver = working() && frames_left(cycle_ends) <= 5;
        // The nozzle bulges in the last steps of a cycle and shrinks back by 1 a step. At 5 it is
        // drawn 1.25 times as wide and 1.5 times as tall.
        swell = about_to_deliver ? swell + 1 : std::max(swell - 1, 0);
    }

    void on_draw(const Painter& painter) const override {
        double phase = stroke;
        for (const double across : {-12, -5, 53, 60}) {
            const Point at = beside(across, 44 + 4 * sin_degrees(phase));
            painter.sprite(Sprite::s_ice_cilinder, 0, at, {.scale = {across < 0 ? 1 : -1, 1}});
            // Each cylinder is a quarter turn from the one before: at stroke 0 their offsets are
            // 0, 4, 0 and -4 pixels.
            phase += 90;
        }
        // The cylinders are drawn before the machine and so lie behind it; the wheel and the
        // nozzle lie in front.
        draw_self(painter);
        painter.sprite(Sprite::s_ice_wheel, 0, beside(24, 52), {.rotation = wheel});
        painter.sprite(Sprite::s_ice_nozzle, 0, beside(24, 61), {.scale = {1 + 0.05 * swell, 1 + 0.1 * swell}});
    }

    int count = 0;        ///< Blocks still to come out.
    bool heroed = false;  ///< The hero is inside.
    double wheel = 0, stroke = 0;
    int swell = 0;  ///< Of the nozzle, in frames.
    Voice clunking = Voice::none;
};

namespace {
const auto definition = define<Icemachine, Actor>("Icemachine")
                            .sprite(Sprite::Icemachine)
                            .depth(-5)
                            .touches<Body>(&Icemachine::swallow)
                            .touches<Hero>(&Icemachine::swallow_hero);
}

}  // namespace acornaut
