// Dracula indoors: the wolves of the great hall, and his two meetings with the hero in the dark maze.
#include "core/console/console.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/messages.h"
#include "flow/services.h"
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"
#include "world/mansion/blackhole.h"
#include "world/mansion/butler.h"
#include "world/mansion/dracula.h"
#include "world/mansion/household.h"
#include "world/mansion/painting.h"
#include "world/mansion/torch.h"

namespace acornaut {
namespace {

// Both the number added to the room's enemy count and the number of kills that puts out the
// lights.
constexpr int wolves = 2;
constexpr Point dais{600, 176}, hall_exit{80, 336}, dungeon_perch{672, 704};
constexpr double deep_in_maze_x = 500;

constexpr TypeId the_count = type_of<Dracula>();

std::vector<Line> welcome() {
    return {{"Good evening! I am Dracula. Do come in, you look delicious.", the_count},
            {"A figure of speech! I am a fruit bat. Mostly plums."},
            {"That witch has moved on to my roof. She cackles. At NOON."},
            {"She stole my lamps, and zapped your old tortoise off to the snow."},
            {"To be rid of her I need a hero. Tall! Grim! Rippling!"},
            {.text = "Is he behind you?", .pause = 30, .pauselook = Sprite::Elook1},
            {.text = "Above you, perhaps?", .pause = 30, .pauselook = Sprite::Elook2},
            {.text = "Parking the horse?", .pause = 30, .pauselook = Sprite::Elook1},
            {.text = "Oh. It is you, is it not?", .pause = 20, .pauselook = Sprite::Elook2},
            {.text = "Then I must hold an AUDITION!", .automatic = 60}};
}

std::vector<Line> challenge() {
    return {{"Act one: my two darling wolves. Mind their ears.", the_count},
            {.text = "Act two: go back down, and press UP at the door you came in by.", .pause = 40},
            {"It leads elsewhere now. The house gets bored. Ta-ta!"}};
}

std::vector<Line> maze_speech() {
    return {
        {.text = "Up here! You glow in the dark now. You are welcome.", .speaker = the_count, .look = Sprite::Elook2},
        {"The locked door on your left goes to the roof."},
        {"Its latch is in the attic. And the attic is through the cellar."},
        {"The architect was a bat. He held the plans upside down."},
        {"Follow the golden arrows, and do not pet the paintings!"}};
}

std::vector<Line> chains_speech() {
    return {{.text = "Three chains! One opens the door upstairs. Two are surprises.",
             .speaker = the_count,
             .pause = 40,
             .look = Sprite::Elook2,
             .pauselook = Sprite::Elook1},
            {"A hint? I would not pull one that hangs by a painting."}};
}

}  // namespace

// Moves the trials on by at most one state a step. Speeches end when no dialog exists any more,
// and the other states wait for the hero's place or the kill count. Timed states end in
// `end_trial_state` instead. Nothing advances here while the hero is dead.
void Dracula::host_trials() {
    const Hero& guest = hero();
    const bool has_finished = !exists<dialog>();
    if (guest.dead()) return;
    if (index == State::awaiting_guest && guest.x > dais.x) {
        welcome_guest();
    } else if (index == State::welcoming && has_finished) {
        take_wing();
    } else if (index == State::challenging && has_finished) {
        leave_hall();
    } else if (index == State::leaving_hall && guest.x < 400) {
        // The hall darkens as the hero walks left: 0 at x = 400, 0.5 at 300 and 1 at 200.
        // `on_draw` uses the value only in this state.
        darkness = 1 - (guest.x - 200) / 200;
    } else if (index == State::wolves_loose && global().statkills - wolfkills >= wolves) {
        put_out_lights();
    } else if (index == State::meeting_in_maze) {
        meet_in_maze();
    } else if (index == State::explaining_maze && has_finished) {
        velocity.set_x(4);
        face_motion();
        // He is already in the waiting state while he flies off. After 40 frames at 4 a frame,
        // some 160 to the right, the timer puts him on his perch.
        enter(State::awaiting_in_dungeon, 40);
    } else if (index == State::awaiting_in_dungeon && guest.x > 580 && guest.x < 650 && guest.y > 700) {
        hero().face(1);
        say(*this, chains_speech());
        enter(State::explaining_chains);
    } else if (index == State::explaining_chains && has_finished) {
        fly_off(3, -3);
        face_motion();
        enter(State::leaving_dungeon, 40);
    }
}

// Reached from `on_timer` when `state_ends` fires. States without a timed ending fall through to
// the default and ignore it.
void Dracula::end_trial_state() {
    switch (index) {
        case State::taking_wing:
            hover();
            say(*this, challenge());
            return enter(State::challenging);
        case State::leaving_hall: return loose_wolves();
        case State::wolves_stirring: Music(game(), Sound::music_action, 1); return enter(State::wolves_loose);
        case State::lights_out: return open_way_on();
        // The state stays as it is, since `host_trials` still has to start the speech about the
        // chains from it.
        case State::awaiting_in_dungeon: return wait_in_dungeon();
        case State::leaving_dungeon:
            halt();
            sprite = Sprite::s_blank;
            return;
        default: return;
    }
}

void Dracula::welcome_guest() {
    // A hero who stands lower than the dais is sent upward, as negative y is up.
    if (hero().y > dais.y) hero().velocity.set_y(-6);
    Music(game(), Sound::music_mansion, 1);
    Talk(game(), 1, 60);
    say(*this, welcome(), Hold::lock);
    enter(State::welcoming);
}

void Dracula::take_wing() {
    puff_of_smoke(*this, position(), 10, 20);
    play(Sound::sound_fire);
    play(Sound::sound_bat);
    spread_wings();
    // 30 frames at 2 a frame lift him 60 before `end_trial_state` lets him hover and speak.
    velocity.set_y(-2);
    Talk(game(), 0, 60);
    enter(State::taking_wing, 30);
}

void Dracula::leave_hall() {
    // The smoke rises from the butlers themselves, so it has to come before they are destroyed.
    for (const Butler& butler : each<Butler>()) butler.go_up_in_smoke();
    destroy_all<Butler>();
    destroy_all<Blackhole>();
    fly_off(-2, -4);
    play(Sound::sound_bat);
    enter(State::leaving_hall, 60);
}

// He only turns invisible. He must live on, because his own steps count the kills and his own
// drawing blacks out the view.
void Dracula::loose_wolves() {
    sprite = Sprite::s_blank;
    halt();
    // A painting adds itself to the count only if it is lurking when the room starts, so the
    // wolves from dormant ones are added here.
    controller().enemycount += wolves;
    wolfkills = global().statkills;
    // A pouncing painting lets its sitter out however far away the hero is.
    for (Painting& painting : each<Painting>()) painting.active = Painting::pouncing;
    enter(State::wolves_stirring, 60);
}

void Dracula::put_out_lights() {
    Music(game(), Sound::music_temple, 1);
    play(Sound::sound_burn);
    for (Torch& torch : each<Torch>()) {
        // The firework takes the torch's position, so it comes before the torch is destroyed.
        Firework(game(), torch.position(), colour::white, colour::yellow);
        torch.destroy();
    }
    enter(State::lights_out, 40);
}

void Dracula::open_way_on() {
    // The first teleport block is brought to the hall's exit, which makes the door lead elsewhere.
    // In a room without one this step is skipped.
    if (teleportblock* passage = first<teleportblock>()) passage->move_to(hall_exit);
    create<Blackhole>(hero().position()).action = Blackhole::Action::round_hero;
    Firework(game(), hero().position(), colour::white, colour::yellow);
    // The last state indoors here: neither `host_trials` nor `end_trial_state` has a way out of
    // it.
    enter(State::hall_done);
}

void Dracula::meet_in_maze() {
    spread_wings();
    hover();
    // A hero who starts beyond x = 500 is past the first meeting, so its speech and save are
    // skipped and the count goes straight to his perch.
    if (hero().x > deep_in_maze_x) {
        wait_in_dungeon();
        return enter(State::awaiting_in_dungeon);
    }
    Music(game(), Sound::music_mansion, 1);
    // Saves on the first meeting only, though the speech is given again on later ones.
    if (!remembered()) {
        remember();
        save_soon(game());
    }
    say(*this, maze_speech());
    enter(State::explaining_maze);
}

void Dracula::wait_in_dungeon() {
    // Only the sideways speed is cleared, so the bobbing from `hover` goes on at the perch.
    velocity.set_x(0);
    face(-1);
    move_to(dungeon_perch);
}

}  // namespace acornaut
