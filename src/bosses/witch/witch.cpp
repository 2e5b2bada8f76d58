/*
 * Runs the witch's fight as a chain of stages: enter() sets a stage and its time, and when that
 * runs out end_attack() chooses the next. A round is a dive, a sweep each way with bolts, a hover,
 * at lower life a big spell, then things conjured above the hero, after which the count is sent
 * for a weight. Spells hang on the animation: cast() starts the wand's, and on_animation_end()
 * works the spell of the current stage. A weight the count drops on her leads through take_hit()
 * and recover() into another round.
 */
#include "bosses/witch/witch.h"

#include "bosses/witch/broom_trail.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "enemies/woods/witchcraft.h"
#include "sprites/bosses/witch.h"
#include "sprites/story/woods/microwave.h"
#include "sprites/world/cannon.h"
#include "sprites/world/cargo.h"
#include "sprites/world/seesaw.h"
#include "world/bob.h"
#include "world/mansion/dracula.h"
#include "world/rides/weight.h"

namespace acornaut {
namespace {

constexpr int full_life = 4, bob_period = 10;
constexpr double dive_speed = 8;
// Room positions in the order she passes them, rising for the sweep to the right and falling for
// the one to the left, because bomb_marks() looks at one mark at a time.
constexpr std::array drop_marks{928, 992, 1072, 1152, 1216};
constexpr std::array toss_marks{1104, 1072, 1040};
constexpr Point standing_flames[]{{1072, 275}, {1088, 275}, {1056, 275}, {1032, 259}, {1112, 259}};
/// All but the last shatter.
constexpr std::array<SpriteId, 4> conjured_things{Sprite::s_shipcargo1, Sprite::s_microwave, Sprite::s_cannonball,
                                                  Sprite::s_weight};

constexpr const char* first_taunt = "Too slow, flappy! Give that back!";
constexpr const char* second_taunt = "Twice is plenty, you flying plum!";

}  // namespace

void Witch::on_create() {
    life = full_life;
    frame_speed = 0.2;
    velocity.set_y(1);
    start(bobs, bob_period);
}

void Witch::on_timer(TimerId timer) {
    if (timer == bobs) {
        bob(*this, bobs, bob_period);
    } else if (timer == rains) {
        bolt(view().at(random().real(0, View::width), -10), heading::down, 10);
        start(rains, random().real(10, 20));
    } else if (timer == charges) {
        play(Sound::sound_charge);
        charged = true;
    } else {
        end_attack();
    }
}

void Witch::on_step() {
    if (stage != Stage::hit && life > 0) sprinkle_broom_trail(*this);
    // She tumbles once the hit animation has stopped on its last frame; recover() sets the
    // rotation back to 0.
    if (stage == Stage::hit && frame_speed == 0) rotation += 20;
    if (stage == Stage::about_to_dive && !exists<dialog>()) dive();
    bomb_marks();
    direct_scene();
}

void Witch::on_animation_end() {
    if (stage == Stage::hit) return hold_last_frame();
    // The end of another animation changes nothing; the wand's gives her back her usual sprite and
    // lets the spell out.
    if (sprite != Sprite::s_witch2) return;
    sprite = Sprite::s_witch;
    if (stage == Stage::conjuring) {
        conjure();
    } else if (stage == Stage::big_spell) {
        life > 1 ? light_flames() : start_rain();
    } else if (stage == Stage::healing) {
        heal();
    }
}

void Witch::on_end_step() {
    // The wand goes with her: once she is a frog, no glow is left hanging over the roof.
    if (charged && visible) effect(Layer::front, Effect::flare, EffectSize::small, colour::yellow, beside(-42, -12));
    if (stage == Stage::frog_leaves) carry_frog();
}

void Witch::on_draw(const Painter& painter) const {
    draw_self(painter);
    if (stage >= Stage::about_to_dive && stage < Stage::frog) draw_life(painter, life);
}

void Witch::touch_hero(Hero& player) {
    if (stage != Stage::hit && life > 0) player.hurt();
}

void Witch::touch_weight(Weight& weight) {
    if (weight.y <= box().top + 20) return;
    if (weight.sprite == Sprite::s_witchstone) {
        if (life > 0) be_crushed(weight);
        return;
    }
    // Conjured things are Weights too, so a hit needs the count in has_dropped and the weight
    // falling unblocked, with its x less than 30 to the left or 10 to the right of hers.
    const bool dropped = !weight.blocked && the_count().index == Dracula::State::has_dropped && weight.velocity.y() > 0;
    if (dropped && stage != Stage::hit && weight.x > x - 30 && weight.x < x + 10) take_hit(weight);
}

void Witch::enter(Stage next, int frames) {
    stage = next;
    start(stage_ends, frames);
}

// The pointer is not tested, so a Dracula must be in the room whenever this is called.
Dracula& Witch::the_count() const { return *first<Dracula>(); }

void Witch::remark(std::vector<Line> lines) const {
    // `lines` must hold at least one line.
    lines.front().speaker = *this;
    say(*this, std::move(lines), Hold::unlock);
}

void Witch::play_varied(SoundId cry) const { play(cry, looks().pick({1., 1.1, 1.2, 1.3})); }

void Witch::fly_from(Point in_view, double speed) {
    move_to(view().corner() + in_view);
    velocity.set_x(speed);
    // Comes after the speed is set, since she is to face the way she now moves.
    face_motion();
}

void Witch::start_bobbing() {
    velocity.set_y(1);
    start(bobs, bob_period / 2);
}

void Witch::cast() {
    velocity.set_x(0);
    animate_from_start(Sprite::s_witch2, 0.3);
}

Smallwitch_beam& Witch::bolt(Point at, double direction, double speed) const {
    auto& beam = create<Smallwitch_beam>(at);
    beam.velocity.aim(direction, speed);
    beam.size = big_bolt;
    return beam;
}

void Witch::snuff_bolts() const {
    for (Smallwitch_beam& beam : each<Smallwitch_beam>()) beam.snuff();
}

void Witch::end_attack() {
    switch (stage) {
        case Stage::away: return sweep(Stage::sweeping_right, {-50, 70}, dive_speed);
        case Stage::sweeping_right: return sweep(Stage::sweeping_left, {370, 135}, -dive_speed);
        case Stage::sweeping_left: return hover_in();
        case Stage::hovering_in:
            // At full life she goes on to conjuring after a single frame; at lower life the big
            // spell comes first.
            if (life == full_life) return enter(Stage::conjuring, 1);
            cast();
            return enter(Stage::big_spell);
        case Stage::flames: snuff_bolts(); return enter(Stage::conjuring, 40);
        case Stage::conjuring: return go_on_conjuring();
        case Stage::hit: return recover();
        default: return end_scene_stage();
    }
}

void Witch::dive() {
    // The first dive sets `sound`, so later dives leave the music as it is.
    if (!std::exchange(sound, true)) Music(game(), Sound::music_bosswitch, 0);
    Firework(game(), beside(50, 5), colour::white, colour::yellow);
    velocity.set_x(-dive_speed);
    sprite = Sprite::s_witchdive;
    play(Sound::sound_witch);
    play(Sound::sound_airattack);
    enter(Stage::away, 120);
}

void Witch::sweep(Stage next, Point in_view, double speed) {
    play_varied(Sound::sound_airattack);
    fly_from(in_view, speed);
    marks_passed = 0;
    enter(next, 100);
}

void Witch::bomb_marks() {
    // One mark a step is enough: she moves 8, and the closest marks are 32 apart.
    if (stage == Stage::sweeping_right && marks_passed < drop_marks.size() && x > drop_marks[marks_passed]) {
        bolt(position(), heading::down, 10);
        ++marks_passed;
    } else if (stage == Stage::sweeping_left && marks_passed < toss_marks.size() && x <= toss_marks[marks_passed]) {
        // Thrown up at 10 against a gravity of 0.5, it climbs for about 20 steps and comes down
        // again.
        bolt(position(), heading::up, 10).gravity = 0.5;
        ++marks_passed;
    }
}

void Witch::hover_in() {
    fly_from({370, 100}, -2);
    sprite = Sprite::s_witch;
    // Cleared before the conjuring that follows, so that go_on_conjuring() counts from none in
    // each round.
    things_conjured = 0;
    enter(Stage::hovering_in, 50);
}

void Witch::light_flames() {
    const auto weave = [this](double across, int phase) {
        Smallwitch_beam& flame = bolt(view().at(across, 115), heading::left, 1);
        flame.ignite();
        flame.sinus = true;
        flame.offset = phase;
    };
    const bool first_time = life == full_life - 1;
    // At life 3 two flames start together at 320 with opposite phases; at life 2 three follow one
    // another from 300, 320 and 340.
    weave(first_time ? 320 : 300, 0);
    weave(320, 180);
    if (first_time) {
        play(Sound::sound_zap);
    } else {
        weave(340, 0);
        Firework(game(), beside(-40, -2), colour::red, colour::orange);
    }
    for (const Point place : standing_flames) bolt(place, 0, 0).ignite();
    play_varied(Sound::sound_zap);
    foil_count(first_time ? first_taunt : second_taunt);
    enter(Stage::flames, 330);
}

void Witch::go_on_conjuring() {
    // cast() arms no timer; the stage goes on when conjure() calls enter() at the end of the
    // animation.
    if (things_conjured < conjured_things.size()) return cast();
    the_count().fly_in(Dracula::State::sent_for_weight, view().at(340, -20));
    enter(Stage::about_to_dive);
}

void Witch::conjure() {
    const Point overhead{hero().x, view().y + 40};
    Firework(game(), overhead, colour::white, colour::grey);
    play_varied(Sound::sound_zap);
    Weight& thing = create<Weight>(overhead);
    thing.sprite = conjured_things.at(things_conjured++);
    thing.velocity.set_y(2);
    thing.lethal = true;
    // The counter has already moved on, so it reads 1 to 3 for the first three things, which are
    // fragile, and 4 for the last, which is not and gets the longer wait.
    thing.fragile = things_conjured < conjured_things.size();
    enter(Stage::conjuring, thing.fragile ? 20 : 40);
    if (things_conjured == 1) foil_count(first_taunt);
}

void Witch::foil_count(std::string taunt) const {
    if (!the_count().busy_with_weight()) return;
    the_count().withdraw();
    destroy_all<Weight>();
    Firework(game(), the_count().position(), colour::red, colour::orange);
    remark({{.text = std::move(taunt), .automatic = 60}});
}

void Witch::take_hit(Weight& weight) {
    --life;
    y += 10;
    // Stopped while she is knocked away; recover() starts it again through start_bobbing().
    cancel(bobs);
    velocity.set(-6, 0.5);
    animate_from_start(Sprite::s_witchhit, 0.5);
    Firework(game(), beside(-20, -20), colour::white, colour::white);
    play(Sound::sound_explosion2);
    play(Sound::sound_trap);
    snuff_bolts();
    weight.destroy();
    leave_corpse(*this, beside(-20, -30), {.sprite = Sprite::s_weight, .speed = {0, -1}}).depth = -52;
    enter(Stage::hit, 100);
}

void Witch::recover() {
    rotation = 0;
    animate(Sprite::s_witchdive, 0.2);
    face(-1);
    start_bobbing();
    the_count().withdraw();
    // At her last life she skips the sweeps and hovers straight in, which leads to the rain;
    // otherwise 10 frames pass before she sweeps again.
    life == 1 ? hover_in() : enter(Stage::away, 10);
}

namespace {
const auto definition = define<Witch, boss>("Witch")
                            .sprite(Sprite::s_witch)
                            .depth(-20)
                            .touches<Hero>(&Witch::touch_hero)
                            .touches<Weight>(&Witch::touch_weight);
}

}  // namespace acornaut
