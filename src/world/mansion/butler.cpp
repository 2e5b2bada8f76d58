/*
 * Runs the butler as a chain of duties: action tells how he enters, and index what he does next.
 * show_up lights his torch and picks the first duty by room. The speaks timer starts the speeches,
 * while serve checks at each step whether a dialog has ended or someone has passed a given x, and
 * then moves index on. The chain ends in a fade to another room, in idleness, or in his vanishing.
 */
#include "world/mansion/butler.h"

#include "core/contracts/movie.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/messages.h"
#include "flow/services.h"
#include "sprites/world/mansion/butler.h"
#include "world/bob.h"
#include "world/mansion/household.h"
#include "world/mansion/torch.h"
#include "world/services.h"

namespace acornaut {
namespace {

enum Timer : TimerId { bobs, speaks };

constexpr int bob_period = 10;
constexpr double front_door_x = 432, great_hall_x = 480, roofs_end_x = 1344, mountains_x = 560;

// The speaker is his type, not himself: a door replaces him, perhaps in the middle of a sentence.
constexpr TypeId butler = type_of<Butler>();

std::vector<Line> welcome() {
    return {{.text = "A light! Oh, a lovely, lovely light...", .speaker = butler, .pause = 20},
            {"Ahem. Forgive me, sir. One never stops being a moth."},
            {"His lordship has watched you hop, and begs a word."},
            {"The front door is back this way. Do wipe your paws."}};
}

std::vector<Line> greeting() {
    return {{"Pardon the dark. The witch has pinched our lamps.", butler},
            {"Stay near my candle, sir. I do not hurry. I am late already."}};
}

std::vector<Line> send_off() {
    return {{"Splendidly dropped, sir. I shall fetch a dustpan.", butler},
            {"Your blue crystal fell in the Silver Mountains."},
            {"Allow me to fly you there. Kindly hold on to the coat."}};
}

std::vector<Line> farewell() {
    return {{"The Silver Mountains, sir. Do keep that scarf on.", butler},
            {"And now I must go. Is that... the SUN? Oh, how lovely!"}};
}

}  // namespace

void summon_butler(Game& game, Point at) { game.create<Butler>(at).action = Butler::Action::start; }

void Butler::on_create() {
    take_save_id();
    visible = false;
    frame_speed = 0.3;
    velocity.set_y(-0.2);
    start(bobs, bob_period);
}

void Butler::on_room_start() {
    // open_world5 has him remembered, so once his farewell is over he does not return.
    if (room() == Room::Level_5a && remembered()) destroy();
}

void Butler::on_timer(TimerId timer) { timer == bobs ? bob(*this, bobs, bob_period) : speak(); }

void Butler::on_step() {
    // Either entrance is made once, since show_up sets action to active.
    if (action == Action::start) {
        play(Sound::sound_burn);
        go_up_in_smoke();
        show_up();
    } else if (action == Action::level5) {
        stop_music(game());
        create<movie>(position());
        show_up();
    }
    // No duty moves on while the hero is dead, though the timers still run.
    if (!hero().dead()) serve();
}

void Butler::on_end_step() {
    // The flame is placed after the step's own moves, so that it does not trail behind him.
    if (Torch* flame = find(thing)) flame->move_to(candle());
}

void Butler::on_destroy() { destroy(thing); }

void Butler::go_up_in_smoke() const { puff_of_smoke(*this, position(), 15, 40); }

void Butler::show_up() {
    action = Action::active;
    visible = true;
    Torch& flame = create<Torch>(candle());
    flame.carried = true;
    thing = flame;
    take_up_duty();
}

void Butler::take_up_duty() {
    if (room() == Room::Level_4c) {
        face(-1);
        Talk(game(), 1, 60);
        prepare(Duty::about_to_welcome, 40);
    } else if (room() == Room::Level_4d && greets) {
        x = hero().x + 2;
        prepare(Duty::about_to_greet, 40);
        // The greeting is already prepared here, so a later visit hears it again, but only the
        // first is remembered and saved.
        if (remembered()) return;
        remember();
        save_soon(game());
    } else if (room() == Room::Level_4d || room() == Room::Level_4e) {
        index = Duty::following;
    } else if (room() == Room::Level_4g) {
        face(-1);
        index = Duty::awaiting_victor;
    } else if (room() == Room::Level_5a) {
        face(-1);
        prepare(Duty::about_to_part, 1);
    }
}

void Butler::prepare(Duty next_speech, int frames) {
    // speak chooses the speech by index, so the duty must stay unchanged until the timer ends.
    index = next_speech;
    start(speaks, frames);
}

void Butler::speak() {
    if (index == Duty::about_to_welcome) {
        say(*this, welcome());
        index = Duty::welcoming;
    } else if (index == Duty::about_to_greet) {
        say(*this, greeting());
        // The duty changes as the greeting begins, not when it ends, so he follows the hero from
        // then on.
        index = Duty::following;
    } else if (index == Duty::about_to_part) {
        global().totfruit = global().totenemies = 0;
        say(*this, farewell());
        index = Duty::parting;
    }
}

void Butler::serve() {
    // This looks for any dialog at all, not only one of his own.
    const bool has_finished = !exists<dialog>();
    if (index == Duty::welcoming && has_finished) {
        velocity.set_x(-1);
        index = Duty::leading_to_door;
    } else if (index == Duty::leading_to_door && x < front_door_x) {
        velocity.set_x(0);
        index = Duty::holding_door;
    } else if (index == Duty::holding_door && hero().x < front_door_x) {
        fade_to(Room::Level_4d);
    } else if (index == Duty::following) {
        follow_hero();
        give_hints();
    } else if (index == Duty::awaiting_victor && hero().x > roofs_end_x) {
        say(*this, send_off());
        index = Duty::sending_off;
    } else if (index == Duty::sending_off && has_finished) {
        fade_to(Room::Level_4cs2);
    } else if (index == Duty::parting && has_finished) {
        vanish();
    } else if (index == Duty::gone && hero().x > mountains_x) {
        open_world5();
    }
}

void Butler::follow_hero() {
    if (room() == Room::Level_4e && x > great_hall_x) {
        velocity.set_x(0);
        // serve has no branch for idle, so once past x = 480 he stays where he is, and from the
        // next step on he gives no hints either.
        index = Duty::idle;
        return;
    }
    // The 2 pixels of slack keep him from turning to and fro when he is level with the hero.
    velocity.set_x(std::abs(hero().x - x) > 2 ? toward_hero() : 0);
    if (velocity.x() == 0) return;
    face_motion();
    // He follows the ground by 1 pixel a step: up when a block is close ahead, down when there is
    // none below. A turnblock under him keeps him at his height, as over a gap.
    if (touching<block>(10 * facing(), 10)) y -= 1;
    if (!touching<block>(0, 8) && !at_point<turnblock>(beside(0, 10))) y += 1;
}

void Butler::give_hints() {
    // He gives one hint in his whole stay, at whichever place comes first.
    if (speech) return;
    if (room() == Room::Level_4e) {
        hint("His lordship is at the top of the stairs.");
    } else if (x > 720 && y > 200 && y < 416) {
        hint("At a doorway, one presses UP.");
    } else if (x > 288 && y > 600) {
        hint("Mind the floor. It has woodworm.");
    }
}

void Butler::hint(std::string text) {
    speech = true;
    say(*this, {{.text = std::move(text), .speaker = butler, .automatic = 60}}, Hold::unlock);
}

void Butler::fade_to(Room destination) {
    // Going idle keeps serve from starting the fade again at the next step.
    index = Duty::idle;
    Fade_level(game(), 2, destination);
}

// He is hidden but not destroyed: as gone, he must still wait for the hero to pass x = 560 before
// open_world5 can run.
void Butler::vanish() {
    play(Sound::sound_burn);
    destroy_all<movie>();
    go_up_in_smoke();
    destroy(thing);
    action = Action::none;
    visible = false;
    index = Duty::gone;
}

void Butler::open_world5() {
    start_room_music(game());
    // He is remembered before the save is asked for, so that the save can include it.
    remember();
    show_level_name(game(), "Level 5", "Silver Mountains");
    save_soon(game());
    destroy();
}

namespace {
// The index setting does not set his duty: it turns greets on for 99 and off for other numbers,
// and take_up_duty reads that in Level_4d.
const auto definition =
    define<Butler, Actor>("Butler")
        .sprite(Sprite::Butler)
        .depth(5)
        .setting("action", &Butler::action, {"none", "start", "level5"})
        .setting("index", [](Butler& self, std::string_view text) { self.greets = setting_as<int>(text) == 99; });
}

}  // namespace acornaut
