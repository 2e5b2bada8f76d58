// Aboard the villains' ship. The claws reel in the crystal ball, and the hero hanging under it; a floor switch makes
// them let go of the ball, the lifts go up once he carries it, and on the upper deck he overhears Bolton report to
// the Boss on his screen before he goes on with the ball.
#include "sprites/core/hero.h"
#include "sprites/story/crystals.h"
#include "story/cast/villains.h"
#include "story/kit/scene.h"
#include "story/prologue/boss_screen.h"
#include "story/prologue/temple.h"
#include "story/ship/ship_music.h"
#include "world/carried/pickup.h"

namespace acornaut {

// The lifts are reached through their type alone, so a declaration is enough.
class moving_platform;

enum class ShipStage {
    reeling_in = 0,
    hanging = 1,
    free = 2,
    lifting = 3,
    panning = 4,
    screen_on = 6,
    talking = 7,
    leaving = 8
};

// Two lines of state run side by side: `index` tells the story, and `active` follows the claws'
// grip, which the floor switch sets going. Both share one beat, so the opening of the claws
// belongs in a stage that is not waiting for a beat of its own, such as free or lifting.
class cs_bossship final : public Scene<ShipStage> {
    using Stage = ShipStage;
    /// The values of `active`, which the floor switch sets to `pressed`.
    enum Grip { holding = 0, pressed = 1, letting_go = 2, let_go = 3 };
    static constexpr TimerId flicker = 1;
    static constexpr double overhearing_x = 770;

    void on_create() override { make_claws(*this, {149, 586}, {171, 586}); }

    void direct() override {
        if (index == Stage::reeling_in) reel_in();
        // The call moves `active` on to letting_go, so the switch is answered once and the claws
        // begin to turn in this same frame.
        if (active == pressed) let_go_of_the_ball();
        if (active == letting_go) {
            for (Claw& claw : each<Claw>()) claw.rotation -= 3 * claw.scale_x;
        }
        switch (index) {
            case Stage::free:
                if (hero().pickedup) {
                    for (Object& lift : each(type_of<moving_platform>())) lift.velocity.set_y(-1);
                    enter(Stage::lifting);
                }
                return;
            case Stage::lifting:
                if (hero().x > 192 && hero().y > 330) {
                    Message(game(), "Press and hold 'Space'#to jump higher", "Press and hold 'A'#to jump higher");
                }
                if (hero().x > overhearing_x) overhear();
                return;
            case Stage::talking:
                if (!talking()) see_bolton_off();
                return;
            default: return;
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::hanging: return drop_the_hero();
            case Stage::panning:
                screen = switch_on_boss_screen(*this, {752, 128}, flicker);
                find(pan)->velocity.stop();
                return enter(Stage::screen_on, 60);
            case Stage::screen_on: return report();
            case Stage::leaving: return carry_on();
            default:
                // The 80 frames started by the switch end here, in a stage without a beat of its
                // own. Moving on to let_go also stops the turning in direct.
                if (active == letting_go) {
                    active = let_go;
                    destroy_all<Claw>();
                }
                return;
        }
    }

    void on_side_timer(TimerId timer) override {
        // Once the screen is destroyed, a late tick finds nothing and does nothing.
        if (npc* face = find(screen)) flicker_boss_screen(*face, *this, timer);
    }

    void reel_in() {
        for (Claw& claw : each<Claw>()) claw.velocity.set_y(-1);
        const Claw& first_claw = *first<Claw>();
        // The claws stand at 149 and 171, so 11 to the side of the first is 160, right between
        // them. The hero is hung at 160 too, 20 below the ball. All of them rise at 1 a frame,
        // which keeps them together for the 150 frames of hanging.
        npc& ball = prop(Sprite::s_crystalball, first_claw.beside(11, 40), 5);
        ball.name = "Ball";
        ball.velocity.set_y(-1);
        controller().viewlock = true;

        Hero& stowaway = hero();
        stowaway.take_over();
        stowaway.freeze();
        stowaway.depth = -7;
        stowaway.attack = attack_launched;
        stowaway.face(1);
        stowaway.sprite = Sprite::Ehang;
        stowaway.move_to({160, 646});
        stowaway.velocity.set_y(-1);
        enter(Stage::hanging, 150);
    }

    void drop_the_hero() {
        for (Claw& claw : each<Claw>()) claw.velocity.stop();
        Hero& stowaway = hero();
        stowaway.give_back();
        stowaway.pos = Pos::air;
        stowaway.halt();
        controller().viewlock = false;
        for (npc& ball : each<npc>()) ball.velocity.stop();
        enter(Stage::free);
    }

    /// The floor switch: the claws open, and the ball drops free for the hero to carry.
    void let_go_of_the_ball() {
        play(Sound::sound_machine1);
        // This turns each npc in the room into the ball to be carried, so it has to happen before
        // the boss's screen, an npc as well, is made.
        for (npc& ball : each<npc>()) ball.become<pick_crystalball>();
        for (Claw& claw : each<Claw>()) claw.velocity.set_y(-2);
        // Claw::on_step tests for this value as a plain 2 to set the length of the arms, so the
        // two must stay in step.
        active = letting_go;
        start(beat, 80);
    }

    void overhear() {
        enter(Stage::panning, 80);
        sound_the_alarm(game(), Sound::music_boss2);
        Hero& eavesdropper = hero();
        // What he carries is noted before take_over and handed back after it, so he keeps the ball
        // whatever that call does to his hands.
        ball = eavesdropper.pickeditem;
        eavesdropper.take_over();
        if (Carried* held = find(ball)) eavesdropper.carry(*held);
        eavesdropper.sprite = Sprite::EPstand;
        eavesdropper.halt();
        view_pan& camera = create<view_pan>(eavesdropper.position());
        camera.velocity.set_y(-1);
        pan = camera;
    }

    void report() {
        const TypeId bolton = type_of<Boltonhead>();
        // The screen was made on the beat before this one, so the handle is filled by now.
        const Subject boss = *find(screen);
        say(*this,
            {{"The crystal ball is safe in the hold, sir. Not a scratch on it.", bolton},
             {"Splendid, Bolton! With that ball the sun of that little planet works for ME.", boss},
             {"No more free daylight for anybody. From now on they rent it, by the hour!"},
             {"The claws came up a little heavy, sir. I shall go and have a look.", bolton},
             {"Do. And if the weight has whiskers, put it out with the rubbish.", boss}},
            Hold::lock);
        enter(Stage::talking);
    }

    void see_bolton_off() {
        if (Boltonhead* bolton = first<Boltonhead>()) {
            bolton->velocity.set(-2, -3);
            bolton->face(-1);
        }
        cancel(flicker);
        destroy(screen);
        enter(Stage::leaving, 80);
    }

    void carry_on() {
        // The room's own music takes over from the alarm. No new stage or beat follows, so the
        // story of this scene ends here.
        start_room_music(game());
        Hero& eavesdropper = hero();
        eavesdropper.give_back();
        if (Carried* held = find(ball)) eavesdropper.carry(*held);
        destroy_all<Boltonhead>();
        destroy(pan);
    }

    Ref<npc> screen;
    Ref<view_pan> pan;
    Ref<Carried> ball;
};

namespace {
// Claw::on_step looks this scene up by its name as text, so renaming it here would cut the claws'
// arms off from `active`.
const auto definition = define<cs_bossship, Cutscene>("cs_bossship");
}

}  // namespace acornaut
