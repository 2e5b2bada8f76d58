// Before the fight: Cassy leads the hero to a crystal on a crate, which turns out to be bait. The Robot comes down on
// its claw, the mole gloats from a screen that it lets down, and Cassy slips off to find something that works on it.
// Once the intro has saved, a reload starts at the Robot's waking.
#include "bosses/robot/robot.h"
#include "core/console/console.h"
#include "core/contracts/movie.h"
#include "core/effects/effects.h"
#include "core/effects/remains.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "core/speech/messages.h"
#include "flow/services.h"
#include "sprites/bosses/robot/robot_weapons.h"

namespace acornaut {

// These three serve here as names for type_of() and destroy_all(), for which a declaration is
// enough.
class Cassy;
class npc;
class start_music;

namespace {

constexpr Point crate_at{928, 272}, bait_at{928, 254};
constexpr Point resting_place{920, 116};
constexpr double hero_stops_at = 776, walk_in_speed = 3;
// From a y of 16, a descent of 50 frames at speed 2 ends at 116, the resting place. The screen
// covers its 32 in 16 steps, inside the 40 frames it is given. Changing a speed or a distance here
// means checking its timer too.
constexpr double descent_speed = 2, screen_drop = 32, screen_speed = 2;
constexpr double cassy_walk = 2, cassy_run = 3, reload_shift = 200;

const Subject cassy_speaks = type_of<Cassy>();

std::vector<Line> first_look() {
    return {{"Psst! There it is: the green crystal. On a crate. In an empty hall.", cassy_speaks},
            {"Nobody guards treasure this badly. Go on, partner, it's all yours."}};
}

std::vector<Line> bait_talk() {
    return {{"A fake! Painted glass and a spark. That was bait, partner.", cassy_speaks},
            {"Which makes us the fish. Hmm. Does the ceiling always hum like that?"}};
}

std::vector<Line> gloating(Subject screen) {
    return {{.text = "Oh no. Not HIM.", .speaker = cassy_speaks, .automatic = 40},
            {"Good evening, gardener. And Cassy! Robbing me AGAIN, my dear?", screen},
            {.text = "Did you like my little crystal? It cost me almost nothing.", .pause = 20},
            {.text = "The real ones? Safe and sound, where you will never reach them.", .pause = 20},
            {"At midnight I switch off the sun. After that, daylight is extra."},
            {"You will not be there to see it, I fear. Meet my doorman."},
            {"He opens no doors. He closes cases. Yours, for instance."},
            {"Do try not to scratch him. He is freshly painted."},
            {"Doorman! Show our guests OUT."}};
}

std::vector<Line> plan() {
    return {{"That thing is armour all over. Acorns won't even tickle it.", cassy_speaks},
            {"But I've burgled this place before. There's a storeroom at the back."},
            {"Keep it busy and stay alive. I'll fetch you something that bites."},
            {"Whatever I throw you: pick it up and hand it back to him."},
            {"Personally. With feeling!"}};
}

}  // namespace

void Robot::on_room_start() {
    const bool arena_beaten = global().save.holds(arena().save_id);
    // remembered() holds once the intro has called remember(), as Cassy runs off; before that it
    // plays from its first frame. With the arena beaten, nothing is resumed.
    if (arena_beaten || !remembered()) return;
    resume_after_reload();
}

/// The intro saved at its end: the fight takes up from the Robot's waking, with the arena closed.
void Robot::resume_after_reload() {
    stop_music(game());
    destroy_all<start_music>();  // The boss's track comes in when the eye opens.
    dir = Dir::left;
    action = Action::appear;
    play(Sound::sound_machine2);
    index = Intro::waking;
    start(intro_step, 70);
    // A reload skips Cassy's walk and run to the left, so she is shifted that way at once.
    if (Object* thief = cassy()) thief->move_to(thief->beside(-reload_shift, 0));
    move_to(resting_place);

    controller().viewlock = true;
    boss_start& gate = arena();
    gate.action = boss_start::Action::ready;
    // The view has to be in place first, because raise_walls() is given its corner.
    view().x = gate.x;
    view().y = gate.y - 208;
    gate.raise_walls(view().corner());
}

/// What the intro waits for in every step, and what goes on meanwhile.
void Robot::play_intro() {
    Hero& player = hero();
    // This switch and the one in intro_timer() share `index`. States that wait for a dialog or an
    // event go on from here, those that wait for time go on from there. For charging,
    // screen_lowers, screen_lights and boss_talks, the movement is done here in each step and the
    // timer ends the state.
    switch (index) {
        case Intro::first_frame:
            npc1 = create(type_of<npc>(), crate_at);
            npc2 = create(type_of<npc>(), bait_at);
            find(npc1)->sprite = Sprite::s_crate;
            find(npc2)->sprite = Sprite::s_crystal_bell;
            index = Intro::waiting_for_roll;
            return;
        case Intro::waiting_for_roll:
            if (arena().action != boss_start::Action::roll) return;
            player.take_over();
            player.velocity.set_x(walk_in_speed);
            create<movie>(position());
            index = Intro::walking_in;
            return;
        case Intro::walking_in:
            // No later state of the intro stops the hero, so he must have passed 776 by the time
            // `action` becomes appear. At his walking speed he ends at most 3 beyond it.
            if (player.x > hero_stops_at) player.velocity.set_x(0);
            if (action != Action::appear) return;
            say(*this, first_look(), Hold::lock);
            index = Intro::crate_talk;
            return;
        case Intro::crate_talk:
            if (exists<dialog>()) return;
            start(intro_step, 40);
            index = Intro::pause_before_charge;
            return;
        case Intro::charging:
            if (Object* bait = find(npc2)) {
                bait->tint = colour::red;
                // Some 40 steps of this bring it to about 1.4 times its size, which shatter_bait()
                // hands on to the bell.
                bait->scale_x += 0.01;
                bait->scale_y += 0.01;
            }
            return;
        case Intro::bait_talk:
            if (exists<dialog>()) return;
            move_to({resting_place.x, 16});
            velocity.set_y(descent_speed);
            play(Sound::sound_machine2);
            if (Object* thief = cassy()) thief->velocity.set_x(-cassy_walk);
            start(intro_step, 50);
            index = Intro::descending;
            return;
        case Intro::screen_lowers: approach(tv_offset, screen_drop, screen_speed); return;
        case Intro::screen_lights: approach(tv_img, 3, 0.2); return;
        case Intro::boss_talks:
            if (exists<dialog>()) return;
            approach(tv_offset, 0, screen_speed);
            // The test keeps the countdown from starting again at each step. Its 40 frames leave
            // room for the 16 steps in which the screen goes up.
            if (!running(intro_step)) start(intro_step, 40);
            return;
        case Intro::plan_talk:
            if (exists<dialog>()) return;
            if (Object* thief = cassy()) thief->velocity.set_x(-cassy_run);
            Talk(game(), 2, 40);
            start(intro_step, 50);
            index = Intro::cassy_runs_off;
            return;
        default: return;
    }
}

void Robot::intro_timer() {
    // States that open a dialog arm no timer, since play_intro() waits for the dialog to close.
    // The others, up to the fight, arm the wait that belongs to the state they move to.
    switch (index) {
        case Intro::pause_before_charge:
            play(Sound::sound_charge);
            start(intro_step, 40);
            index = Intro::charging;
            return;
        case Intro::charging: return shatter_bait();
        case Intro::crystal_flies:
            if (Object* bait = find(npc2)) {
                Explode_nohit(game(), bait->beside(0, -5));
                bait->destroy();
            }
            start(intro_step, 20);
            index = Intro::bait_revealed;
            return;
        case Intro::bait_revealed:
            say(*this, bait_talk(), Hold::lock);
            index = Intro::bait_talk;
            return;
        case Intro::descending:
            // Sets him exactly on the spot, even if the timed descent has left him a little off.
            move_to(resting_place);
            velocity.stop();
            Talk(game(), 1, 60);
            if (Object* thief = cassy()) {
                thief->velocity.set_x(0);
                thief->face(1);
            }
            play(Sound::sound_machine1);
            start(intro_step, 40);
            index = Intro::screen_lowers;
            return;
        case Intro::screen_lowers:
            Music(game(), Sound::music_action, 0);
            // The screen is fully down by now, so the voice sits 10 + 32 = 42 below the Robot. It
            // has to exist before gloating() is given it as a speaker.
            screen_voice = create(type_of<npc>(), beside(0, 10 + tv_offset));
            start(intro_step, 40);
            index = Intro::screen_lights;
            return;
        case Intro::screen_lights:
            say(*this, gloating(screen_voice), Hold::lock);
            index = Intro::boss_talks;
            return;
        case Intro::boss_talks:
            start(intro_step, 10);
            index = Intro::screen_rises;
            return;
        case Intro::screen_rises:
            screen_shown = false;
            destroy(screen_voice);
            say(*this, plan(), Hold::lock);
            index = Intro::plan_talk;
            return;
        case Intro::cassy_runs_off:
            // The mark is made before the save is asked for, so that a reload finds it in
            // on_room_start(). From here the played intro and resume_after_reload() run alike: the
            // Robot wakes after 70 frames.
            remember();
            save_soon(game());
            fade_music(game(), 0, 1000);
            dir = Dir::left;
            play(Sound::sound_machine2);
            if (Object* thief = cassy()) thief->velocity.set_x(0);
            start(intro_step, 70);
            index = Intro::waking;
            return;
        case Intro::waking:
            pupil_open = true;
            play(Sound::sound_robot1);
            start(intro_step, 40);
            index = Intro::eye_open;
            return;
        case Intro::eye_open:
            Music(game(), Sound::music_bossrobot, 0);
            world().scenery.colour = colour::black;
            start(intro_step, 40);
            index = Intro::alarm;
            return;
        case Intro::alarm: return end_intro();
        case Intro::fight:
            pupil_open = false;
            // Enters laser_timer() at its third step, with the pupil shut as the second would
            // leave it, so the first beam comes after 20 frames instead of running through the 90
            // of a full attack. intro_step is not armed again, which ends the intro.
            index2 = 2;
            start(laser_step, 20);
            start(delivery_step, 900);
            return;
        default: return;
    }
}

/// The bait charges up and bursts: crate and bell jar fly apart.
void Robot::shatter_bait() {
    Object* crate = find(npc1);
    Object* bait = find(npc2);
    // The pieces below start from the fixed places, so they appear even where find() has given
    // null.
    if (crate) Hitweapon(game(), crate->position());

    auto& box = create<enemydie_bounce>(crate_at);
    box.sprite = Sprite::s_crate;
    box.velocity.set(2, -3);
    auto& bell = create<enemydie_bounce>(bait_at);
    bell.sprite = Sprite::s_crystal_bell;
    bell.tint = colour::red;
    bell.depth = -1;
    bell.velocity.set(4, -10);
    // The bell takes over the size the bait has swelled to, so this is read before the bait is
    // destroyed.
    if (bait) bell.set_scale(bait->scale_x);
    destroy(npc1);
    destroy(npc2);
    // With npc2 pointing at the bell, the crystal_flies state finds it 15 frames later and blows
    // it up in flight.
    npc2 = bell;

    if (Object* thief = cassy()) thief->velocity.set_y(-2);
    start(intro_step, 15);
    index = Intro::crystal_flies;
}

void Robot::end_intro() {
    // A reload comes through here as well, and then play_intro() has created no movie to destroy.
    destroy_all<movie>();
    hero().give_back();
    action = Action::start;
    start(intro_step, 50);
    index = Intro::fight;
}

}  // namespace acornaut
