// Steel springs, which throw the hero at the slightest touch: straight up, sideways, or sideways on his skates.
#include "sprites/world/springs.h"

#include "core/hero/hero.h"
#include "world/switches/plunger.h"

namespace acornaut {

// Takes the touch and the pause after it, and leaves the throw to `fling`. Each kind sets a
// positive `frame_speed` there, and the end of the animation puts the coil back on its first
// frame.
class Coil : public Actor {
public:
    double strength = 1;

    void touch_hero(Hero& player) {
        // He may overlap the coil for several steps, and each would fling him again without this
        // pause.
        if (running(recovers)) return;
        start(recovers, 10);
        fling(player);
    }

    void on_create() override { hold_frame(0); }
    void on_animation_end() override { hold_frame(0); }

protected:
    virtual void fling(Hero& player) = 0;

    static void end_slide(Hero& player) {
        player.slip = player.brake = false;
        player.slipspeed = 0;
    }

    void fling_sideways(Hero& player) {
        // Wherever he touched it, his flight starts from the same point, so it follows the same
        // path.
        player.move_to(beside(0, -5));
        // `strength` stretches the throw but not its lift: at 1.5 he leaves at 10.5 sideways and
        // still at 8 upwards.
        player.launch(strength * 7 * facing(), -8);
        player.face(facing());
        play(Sound::sound_spring2, looks().pick({0.8, 0.9, 1.0}));
        frame_speed = 0.7;
    }

private:
    static constexpr TimerId recovers = 0;
};

class Spring final : public Coil {
    void fling(Hero& player) override {
        // Here `strength` scales the height: at 2 he leaves at 27, or at 17 under water.
        player.bounce((player.water ? -8.5 : -13.5) * strength);
        player.off1 = false;
        end_slide(player);
        play(Sound::sound_spring);
        frame_speed = 0.5;
    }
};

class Sidespring final : public Coil {
    void fling(Hero& player) override {
        end_slide(player);
        fling_sideways(player);
    }
};

class Skatespring final : public Coil {
    void fling(Hero& player) override {
        // The one kind that does not call `end_slide`: he flies off with `slip` set and his
        // `slipspeed` untouched.
        player.slip = true;
        fling_sideways(player);
    }
};

/// The strongest of them has to be stood on until it is pressed home.
class Springswitch final : public Plunger {
    // `spring_back` also moves the plunger out of its pressed state, so this throw is not repeated
    // on the next step.
    void on_pressed_home(platform& top) override {
        spring_back(top, 2, 2);
        hero().velocity.set_y(-16);
    }
};

namespace {
const auto coil_definition =
    define<Coil, Actor>("Coil").depth(20).touches<Hero>(&Coil::touch_hero).setting("strength", &Coil::strength);
const auto spring_definition = define<Spring, Coil>("Spring").sprite(Sprite::Spring);
const auto side_definition = define<Sidespring, Coil>("Sidespring").sprite(Sprite::Sidespring);
const auto skate_definition = define<Skatespring, Coil>("Skatespring").sprite(Sprite::Skatespring);
const auto plate_definition = define<Springswitch, Plunger>("Springswitch").sprite(Sprite::Springswitch);
}  // namespace

}  // namespace acornaut
