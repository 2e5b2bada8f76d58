// A pedal pump that fills a balloon in four presses, and the balloon, on which the hero bounces his way up.
#include "sprites/world/balloon.h"

#include "core/effects/effects.h"
#include "world/springs/cushion.h"

namespace acornaut {

class Balloon final : public Cushion {
public:
    void pop() {
        Firework(game(), position(), colour::red, colour::red);
        play(Sound::sound_pop);
        destroy();
    }

private:
    void on_create() override {
        frame_speed = 0.4;
        gravity = 0.1;
        gravity_direction = heading::up;
    }

    // The upward pull adds 0.1 a frame, so from rest it reaches one pixel a frame after about ten
    // frames and is held there.
    void on_step() override { velocity.set_y(std::max(velocity.y(), -1.)); }
    void on_animation_end() override { animate(Sprite::s_balloon, 0.4); }

    bool catches(const Hero& player) const override {
        // A block 20 pixels above the balloon's top, over the hero, rules out the bounce, so he is
        // not thrown against a low ceiling.
        return player.y > box().top && !at_point<block>({player.x, box().top - 20});
    }

    void sag() override { animate(Sprite::s_balloon2, 0.8); }

    void throw_hero(Hero& player) override {
        // By now he may have slipped too far down its side: from 15 pixels below its origin he
        // gets no throw.
        if (player.y >= y + 15) return;
        toss(player, -7);
        player.off1 = false;
    }
};

class Pumpballoon final : public Actor {
public:
    void pump() { number = std::min(number + 1, presses_to_fill); }

private:
    static constexpr int presses_to_fill = 4, frames_per_press = 2;

    void on_create() override { hold_frame(0); }

    void on_step() override {
        // Each press moves the target on by 2 frames, which take about seven steps at 0.3. The
        // fourth sets it to 8, and only when the picture gets there does the real balloon replace
        // this one.
        if (approach(frame, number * frames_per_press, 0.3) && number == presses_to_fill) become<Balloon>();
    }

    int number = 0;  ///< Of presses.
};

class Balloontank final : public Actor {
    enum class Action { normal, down, goingup };
    static constexpr double pedal_height = 47, pedal_travel = 6;

    void on_create() override { hold_frame(0); }
    void on_animation_end() override { hold_last_frame(); }

    void on_step() override {
        // A limp balloon is made whenever none is found, so the tank can fill one after another.
        // This comes before `work`, which pumps without looking whether there is one.
        if (!find(balloon)) balloon = create<Pumpballoon>(beside(0, -40));
        // The pedal is made once only. If it is ever gone, `work` is skipped.
        if (!thing.is_set()) thing = create<platform>(beside(-28, -pedal_height));
        if (frame_speed < 0 && at_most(frame, 0)) hold_frame(0);
        if (platform* pedal = find(thing)) work(*pedal);
    }

    void work(platform& pedal) {
        // Leaving `normal` makes this count once for each press. The hero must leave the ground
        // and the pedal come all the way up before the next.
        if (action == Action::normal && hero().grounded() && meets(hero(), 0, -pedal_height - 1)) {
            move(pedal, Action::down, 1);
            play(Sound::sound_wip);
            find(balloon)->pump();
        } else if (action == Action::down && !hero().grounded()) {
            move(pedal, Action::goingup, -1);
        } else if (action == Action::down && at_least(pedal.y, pedal.home.y + pedal_travel)) {
            // Stops the pedal 6 pixels down but keeps the state `down`, so it waits there for as
            // long as he is grounded.
            pedal.halt();
        } else if (action == Action::goingup && at_most(pedal.y, pedal.home.y)) {
            move(pedal, Action::normal, 0);
            pedal.move_to({pedal.x, pedal.home.y});
            frame = 0;
        }
    }

    // `downward` is 1, -1 or 0 and drives pedal and picture together, so 0 stops both.
    void move(platform& pedal, Action next, int downward) {
        action = next;
        pedal.velocity.set_y(downward);
        frame_speed = 0.8 * downward;
    }

    Action action = Action::normal;
    Ref<platform> thing;  ///< Its pedal.
    Ref<Pumpballoon> balloon;
};

namespace {
const auto balloon_definition = define<Balloon, Cushion>("Balloon")
                                    .sprite(Sprite::s_balloon)
                                    .touches<block>(&Balloon::pop)
                                    .touches<turnblock>(&Balloon::pop);
// Has no touches of its own here, unlike the full balloon, which pops on a `block` or a
// `turnblock`.
const auto limp_definition = define<Pumpballoon, Actor>("Pumpballoon").sprite(Sprite::Pumpballoon).depth(29);
const auto tank_definition = define<Balloontank, Actor>("Balloontank").sprite(Sprite::Balloontank).depth(30);
}  // namespace

}  // namespace acornaut
