// The end of the story so far: with the Robot scrapped, Cassy shows the hero the mole's private lift, they ride it up
// to his tower, and the game says it will be continued. The preview room shows only that card.
#include "bosses/robot/robot.h"
#include "sprites/core/blocks.h"
#include "sprites/story/city/elevator.h"
#include "story/city/cassy.h"
#include "story/kit/scene.h"

namespace acornaut {
namespace {

constexpr std::string_view to_be_continued = "TO BE CONTINUED...";
constexpr Point card_at{160, 80};
constexpr Colour card_yellow = colour::yellow;

void draw_card(const Painter& room_painter) {
    room_painter.on_screen().text(to_be_continued, card_at, {.font = Font::font2, .colour = card_yellow});
}

// Asks nothing on a pc; elsewhere it queues a notice, and the scene goes on without waiting for an
// answer.
void offer_rating(Game& game) {
    if (game.global.pc) return;
    game.notices.push_back({"Thank you for playing! Would you like to rate this application?", "Okay!", "No thanks"});
}

void start_over(Game& game) {
    game.global.save.clear();
    game.restart();
}

std::vector<Line> the_lift() {
    return {{"You did it! But no crystals in that scrap, partner. Only springs.", type_of<Cassy>()},
            {.text = "Down the hall is his lift: gold doors, a moon on the dial.", .pause = 20},
            {"It goes all the way up to his tower. Shall we drop in?"}};
}

}  // namespace

// Order matters: the hero can be seized from cassy_runs_in on, and the card shows from fading on.
enum class LiftStage {
    waiting,
    cassy_runs_in,
    cassy_talks,
    cassy_runs_to_lift,
    waiting_for_hero,
    camera_glides,
    doors_open,
    hopping_in,
    doors_close,
    going_up,
    card,
    fading,
    over,
};

// direct() handles the stages that wait for someone to arrive or stop talking, on_beat() those
// that last a set time. Only doors_open and going_up use both, since the doors move while the beat
// runs.
class cs_elevator final : public Scene<LiftStage> {
    using enum LiftStage;
    // The hero is stopped 80 pixels short of Cassy's place, which leaves room for both to hop
    // towards each other.
    static constexpr double meeting_place = 830, lift_stop = 1406, hero_boards = 1326;
    static constexpr int open_frame = 6, up_frame = 7;

    void on_create() override { frame_speed = 0; }

    void direct() override {
        Hero& player = hero();
        // Runs in every stage from cassy_runs_in, so a hero who hurries ahead of Cassy is held at
        // the lift and waiting_for_hero passes at once.
        if (index >= cassy_runs_in && !heroed && player.x > hero_boards) {
            player.take_over();
            player.velocity.set_x(0);
            heroed = true;
        }
        Cassy* thief = first<Cassy>();
        switch (index) {
            case waiting:
                // Without an arena, or before it reaches end, nothing starts.
                if (const boss_start* arena = first<boss_start>(); !arena || arena->action != boss_start::Action::end) {
                    return;
                }
                // A Cassy already in the room is used again, and either way she starts from the
                // same point: at 3 pixels a step from 736 she passes 830 in the 32nd step.
                if (!thief) thief = &create<Cassy>({736, 272});
                thief->move_to({736, 272});
                thief->velocity.set_x(3);
                return enter(cassy_runs_in);
            case cassy_runs_in:
                if (!thief || thief->x < meeting_place) return;
                thief->velocity.set_x(0);
                say(*this, the_lift());
                return enter(cassy_talks);
            case cassy_talks:
                if (talking()) return;
                if (thief) thief->velocity.set_x(3.5);
                return enter(cassy_runs_to_lift);
            case cassy_runs_to_lift:
                if (!thief || thief->x < lift_stop) return;
                thief->velocity.set_x(0);
                thief->face(-1);
                return enter(waiting_for_hero);
            case waiting_for_hero: {
                if (!heroed) return;
                auto& pan = create<view_pan>(player.position());
                pan.velocity.set_x(3);
                create<movie>(position());
                return enter(camera_glides, 20);
            }
            case doors_open:
                // At 0.3 a step the doors need 20 steps from frame 0 to 6 and then stand open for
                // the rest of the 80.
                if (at_least(frame, open_frame)) hold_frame(open_frame);
                return;
            case going_up:  // the doors close on the way
                // Counting down from 6 at 0.3 a step, the frame drops below 1 after 17 steps, at
                // 0.9; holding it at 0 ends the backward run.
                if (below(frame, 1)) hold_frame(0);
                return;
            default: return;
        }
    }

    void on_beat() override {
        Hero& player = hero();
        Cassy* thief = first<Cassy>();
        switch (index) {
            case camera_glides:
                for (view_pan& pan : each<view_pan>()) pan.velocity.stop();
                ring_doors();
                frame_speed = 0.3;
                return enter(doors_open, 80);
            case doors_open:
                play(Sound::sound_jump);
                // In 12 steps he moves 24 pixels right and she 36 left, so the 80 pixels between
                // them shrink to about 20.
                player.velocity.set(2, -3);
                player.pos = Pos::air;
                if (thief) {
                    thief->velocity.set(-3, -4);
                    thief->pos = Pos::air;
                }
                return enter(hopping_in, 12);
            case hopping_in:
                player.velocity.set_x(0);
                if (thief) thief->velocity.set_x(0);
                // The lift starts at depth 10, behind Cassy's 5; from now on it is drawn in front,
                // so the closing doors hide the two.
                depth = -20;
                return enter(doors_close, 40);
            case doors_close:
                ring_doors();
                frame = open_frame;
                frame_speed = -0.3;
                return enter(going_up, 100);
            case going_up:
                hold_frame(up_frame);
                Music(game(), Sound::music_race, 0);
                return enter(card, 50);
            // The card stage draws no text yet: on_draw() waits for fading, whose 200 steps show
            // it before the screen goes black.
            case card: return enter(fading, 200);
            case fading:
                offer_rating(game());
                fade(game(), fade_in::Action::black_out, 4);
                fade_music(game(), 0, 4000);
                return enter(over, 130);
            case over: return start_over(game());
            default: return;
        }
    }

    void ring_doors() const {
        play(Sound::sound_elevator2, 0.6);
        play(Sound::sound_elevator1, 2);
    }

    void on_draw(const Painter& painter) const override {
        draw_self(painter);
        if (index >= fading) draw_card(painter);
    }

    bool heroed = false;  ///< The hero has stepped up to the lift and is ours.
};

/// A room that no exit leads to: the card, and back to the title.
class cs_5preview final : public Scene<LiftStage> {
    static constexpr TimerId asks = 1;

    void on_create() override {
        // The question comes 100 steps before the restart. The beat is started by hand because
        // this room enters no stage.
        start(asks, 200);
        start(beat, 300);
    }

    void set_up() override { hide_hero(); }

    void on_side_timer(TimerId) override { offer_rating(game()); }
    void on_beat() override { start_over(game()); }

    void on_draw(const Painter& painter) const override { draw_card(painter); }
};

namespace {
const auto lift_definition =
    define<cs_elevator, Cutscene>("cs_elevator").sprite(Sprite::cs_elevator).depth(10).mask(Sprite::s_blank);
const auto preview_definition = define<cs_5preview, Cutscene>("cs_5preview").depth(depths::speech);
}  // namespace

}  // namespace acornaut
