/*
 * Runs a shooting gallery whose state is kept in action: idle until the hero pays by walking past
 * range_begins, start during the shoot, done while the verdict is read, and finish once the prize
 * has been dealt with. on_step watches the hero and the count, while the timers run the clock,
 * bring on the host and lead out of the room. A Target that is hit lowers var_targets in the
 * gallery, and that count picks the verdict.
 */
#include "world/city/gallery.h"

#include "core/contracts/movie.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "core/terrain/shuttle.h"
#include "flow/services.h"
#include "items/services.h"
#include "sprites/core/hud.h"
#include "sprites/world/city/target.h"

namespace acornaut {

class Door_scale;
class Salesman;

namespace {

constexpr int frames_per_tick = 29;
constexpr double range_begins = 304, exit_ends = 16;
constexpr Point counter{192, 208}, prize_place{112, 176};

struct Verdict {
    int most_left;
    const char *first, *second;
    Kind prize;
    int amount;
};

// Sorted by most_left, since the first fit wins: 7 targets left gives the rocket. The last entry
// must cover the largest possible count, because verdict_for uses the result without testing for
// the end.
constexpr Verdict verdicts[]{
    {0, "AMAZING! YOU SHOT THEM ALL!", "You will receive our most valuable prize!", Kind::force_cannon, 20},
    {9, "ALMOST! Very good job!", "Please take this prize, you've earned it!", Kind::rocket, 20},
    {19, "You're getting there, keep practising!", "Take this to practise!", Kind::thunder, 20},
    {29, "Hmmm...maybe this is not for you...", "Here is something for your trouble...", Kind::acorns, 10},
    {30, "Not a single one! My targets have never felt so safe.", "No prize for that, I'm afraid. Do come again!",
     Kind::none, 0},
};

const Verdict& verdict_for(int left) {
    return *std::ranges::find_if(verdicts, [left](const Verdict& verdict) { return left <= verdict.most_left; });
}

}  // namespace

void target_test::on_step() {
    if (hero().dead()) return;
    // Asked again at every step, so the door opens as soon as he has the money.
    if (action == Action::idle && global().money >= fee) open_door(true);
    if (action == Action::idle && hero().x > range_begins) begin();
    if (var_targets <= 0 && time > 0) {
        // Hitting all the targets ends the shoot early: with time at 0, the tick one frame later
        // goes straight to the blackout. Testing for time above 0 keeps this from repeating.
        time = 0;
        start(ticks, 1);
    }
    // The exchange comes last, so leave is set only when he really walks out, and the fade starts
    // once.
    if (hero().x < exit_ends && hero().facing() < 0 && !std::exchange(leave, true)) {
        if (action == Action::finish) save_soon(game());
        fade(game(), fade_in::Action::black_out, 0.1);
        start(walks_out, 5);
    }
    if (action == Action::done && !exists<dialog>()) give_prize();
}

void target_test::on_timer(TimerId timer) {
    if (timer == ticks) return tick();
    if (timer == host_speaks) return give_verdict();
    if (hero().dead()) return;
    Music(game(), Sound::music_city, 0);
    game().go_to(Room::Level_6c);
}

void target_test::open_door(bool open) const { switch_nearest(type_of<Door_scale>(), position(), open); }

void target_test::begin() {
    action = Action::start;
    Music(game(), Sound::music_challenge, 0);
    play(Sound::sound_bump4);
    play(Sound::sound_kching);
    create<movie>(position());
    global().money = std::max(0, global().money - fee);
    open_door(false);
    time = ticks_given;
    var_targets = targets_placed;
    start(ticks, frames_per_tick);
}

// When the count reaches 0, the hero is held and a second tick follows 20 frames later. That one
// finds time at 0, blacks out the screen and calls the host after 60 more.
void target_test::tick() {
    if (time == 0) {
        start(host_speaks, 60);
        fade(game(), fade_in::Action::black_out, 1);
    } else if (--time > 0) {
        start(ticks, frames_per_tick);
    } else {
        hero().take_over();
        stop_music(game());
        play(Sound::sound_bump4);
        start(ticks, 20);
    }
}

void target_test::give_verdict() {
    action = Action::done;
    hero().move_to(counter);
    fade(game(), fade_in::Action::lighten);
    Music(game(), Sound::music_caves, 0);
    const Verdict& verdict = verdict_for(var_targets);
    say(*this, {{verdict.first, type_of<Salesman>()}, {verdict.second}});
}

void target_test::give_prize() {
    // Moving on from done keeps on_step from giving the prize again.
    action = Action::finish;
    destroy_all<movie>();
    play(Sound::sound_magic);
    Firework_small(game(), prize_place, colour::white, colour::white);
    const Verdict& verdict = verdict_for(var_targets);
    if (verdict.prize != Kind::none) leave_in_bubble(game(), verdict.prize, verdict.amount, prize_place);
}

void target_test::on_draw(const Painter& room_painter) const {
    const Painter painter = room_painter.on_screen();
    // Adding 100 and dropping the first digit keeps the leading zero: at a time of 125, the 5
    // becomes 105 and then 05, shown as 02:05.
    const std::string seconds = std::to_string(100 + time % 60).substr(1);
    painter.text("0" + std::to_string(time / 60) + ":" + seconds, {157, 25}, {.colour = colour::yellow});
    painter.text("Targets left:", {160, 35});
    painter.text(std::to_string(var_targets), {160, 45}, {.colour = colour::yellow});
    if (action != Action::start) return;

    painter.sprite_part(Sprite::s_health, 0, {16, 0, 38, 59}, {1, 0});
    painter.sprite(Sprite::s_infinity, 0, {39, 49});
    painter.sprite(icon_of(Kind::acorns), 0, {27, 22});
    if (time > 68 || time == 0) {
        painter.text(time == 0 ? "FINISH!" : "START!", {160, 120}, {.font = Font::font2, .colour = colour::yellow});
    }
}

class Target final : public Actor {
public:
    void touch_marker(turnblock& marker) {
        const double fall = velocity.y();
        // Turns it only while it is heading for the marker, so the next step doesn't turn it
        // straight back.
        if (fall > 0 ? y + 6 >= marker.box().top && y < marker.y : fall < 0 && y > marker.y) velocity.scale(1, -1);
    }

private:
    Quarry quarry() const override { return Quarry::gallery_target; }

    bool give_way() override {
        for (target_test& gallery : each<target_test>()) --gallery.var_targets;
        Firework_small(game(), position(), colour::white, colour::red);
        play(Sound::sound_bump3);
        destroy();
        return true;
    }

    void on_step() override { turn_at_markers(*this); }
};

namespace {
const auto gallery_definition = define<target_test, Actor>("target_test").depth(depths::speech);
const auto target_definition =
    define<Target, Actor>("Target").sprite(Sprite::Target).depth(20).touches<turnblock>(&Target::touch_marker);
}  // namespace

}  // namespace acornaut
