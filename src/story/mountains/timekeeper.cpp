// Between two moments the hero drifts down onto his own timeline, and its keeper has a word with him.
#include "sprites/story/timekeeper.h"

#include "sprites/core/hero.h"
#include "sprites/world/ice/boiler.h"
#include "story/kit/scene.h"

namespace acornaut {

class Eyebot;
class item_health;

/// One of the keeper's pupils.
class tk_eye final : public Actor {
public:
    Point goal;

private:
    void on_create() override {
        goal = position();
        alpha = 0;
    }

    // Within a pixel of the goal the speed becomes 0. At a steady half pixel a step the pupil
    // would tremble around its goal for ever.
    void on_step() override { head_for(goal, distance_between(position(), goal) > 1 ? 0.5 : 0); }
};

// The stages follow one another in this order. Those entered with a count of frames end in
// on_beat(); the others end in direct(), when a talk is over, a fade is complete or the hero
// reaches the line. A new stage needs one of these two ways out, or the scene stands still.
enum class Audience {
    drifting_down,
    clocks_appear,
    face_appears,
    looking_down,
    greeting,
    line_dips,
    line_springs,
    line_settles,
    hero_drops,
    catching_breath,
    warning,
    line_wobbles,
    line_broken,
    recovering,
    forgiving,
    lifting,
    parting,
    falling,
};

class cs_timekeeper1 final : public Scene<Audience> {
    static constexpr TimerId twitches = 1;
    // At this step a full fade from 0 to 1 takes 200 frames, and the 400 frames of clocks_appear
    // are built on that.
    static constexpr double line_y = 208, fade_step = 0.005;
    static constexpr Point eyes[]{{128, 80}, {192, 80}};

    void set_up() override {
        timeline = world().path("path_timeline");
        audio().stop_all();
        audio().fade(audio().loop(Sound::sound_clock, 1, 0), 1, 6000);
        global().health = exists<item_health>() ? upgraded_health : normal_health;
        for (Object& watcher : each(type_of<Eyebot>())) watcher.alpha = 0;
        for (const Point eye : eyes) create<tk_eye>(eye);

        hero().take_over();
        hero().freeze();
        hero().move_to({hero().x, 58});
        // The drift is reckoned to end on the line: from 58, 100 frames at 1.5 px make 150, which
        // gives 208, the value of line_y. Change one of these numbers and stand_on_line() will
        // move him with a visible jerk.
        hero().velocity.set_y(1.5);
        hero().animate(Sprite::Efall, 0.4);
        enter(Audience::drifting_down, 100);
    }

    void direct() override {
        hands = wrap(hands - 5, 360);
        // It counts the frames of a squash upwards and then back down to 0, so the moustache
        // springs back as evenly as it was pressed.
        twitch = squashing ? twitch + 1 : std::max(twitch - 1, 0);
        switch (index) {
            case Audience::clocks_appear: return show_clocks();
            case Audience::face_appears: return turn_into_face();
            case Audience::greeting:
                if (talking()) return;
                // It dips from the very step in which he has heard the keeper out: five steps down, five up at
                // twice the pace and five down again leave the line as it was.
                enter(Audience::line_dips, 5);
                [[fallthrough]];
            case Audience::line_dips: return sag(1, true);
            case Audience::line_springs: return sag(-2, true);
            // The hero isn't moved along here: he was tossed as this stage began and is in the
            // air.
            case Audience::line_settles: return sag(1, false);
            case Audience::hero_drops:
                // The catch begins 3 px above the line, and stand_on_line() then puts him exactly
                // on it.
                if (hero().y >= line_y - 3) catch_hero(Audience::catching_breath);
                return;
            case Audience::warning:
                if (!talking()) enter(Audience::line_wobbles, 129);
                return;
            case Audience::line_wobbles: return wobble();
            case Audience::line_broken:
                // After a toss of 12 he comes down at about 12 px a step, so the test looks one
                // step ahead and catches him before he is seen below the line.
                if (hero().y + hero().velocity.y() >= line_y) catch_hero(Audience::recovering);
                return;
            case Audience::forgiving:
                // The lift goes by the line being shown and not by the end of the talk, so he is
                // already rising while the keeper says that he is going up.
                if (line_shown() == 3) lift_hero();
                return;
            case Audience::parting:
                if (!talking()) fade_away();
                return;
            default: return;
        }
    }

    void on_beat() override {
        switch (index) {
            case Audience::drifting_down:
                stand_on_line();
                Talk(game(), 1, 60);
                return enter(Audience::clocks_appear, 400);
            case Audience::clocks_appear: return enter(Audience::face_appears);
            case Audience::looking_down:
                return speak(Audience::greeting, {{"Tick. Tock. Ah, there you are. Four seconds late."},
                                                  {"I am the keeper of time. My eyes have followed you for a while."},
                                                  {"You came very near to running out of it just now.", {}, 0, 20},
                                                  {"That thread under your feet is your timeline."},
                                                  {"Sturdy little thing. Watch."}});
            case Audience::line_dips: play(Sound::sound_spring2); return enter(Audience::line_springs, 5);
            // The toss comes at the top of the swing, when the line has gone 5 px down and 10 up
            // and has carried him along. Only then does he part from it.
            case Audience::line_springs: toss_hero(blocked_free, -4); return enter(Audience::line_settles, 5);
            case Audience::line_settles: return enter(Audience::hero_drops);
            case Audience::catching_breath:
                return speak(Audience::warning, {{"One small pluck, and a whole life jumps."},
                                                 {"Now, that mole means to switch off the day. No days, no time."},
                                                 {"Allow me to show you how that would feel."}});
            case Audience::line_wobbles: return snap_line();
            case Audience::recovering:
                return speak(Audience::forgiving,
                             {{"Oh dear. There, tied up again. You will hardly notice the knot."},
                              {"You see why he must be stopped. And I cannot: I only have hands."},
                              {"So up you go, mended and wound, back to the moment you left.", {}, 190}});
            // Only lifting gets here. In its 200 frames at half a pixel he has risen 100 px, and
            // he has to be stopped before the keeper's last words.
            default:
                hero().velocity.stop();
                return speak(Audience::parting, {{"You will land in a dance hall. Mind the bear."},
                                                 {"He keeps dreadful time. Stop his music, and he stops too."}});
        }
    }

    void on_side_timer(TimerId) override {
        squashing = !squashing;
        // A squash lasts 3 frames and the rest between two of them 5 to 55 by chance, so the
        // twitching never falls into a rhythm.
        start(twitches, squashing ? 3 : looks().real(5, 55));
    }

    void on_room_end() override { audio().stop_all(); }

    void speak(Audience stage, std::vector<Line> lines) {
        say(*this, std::move(lines), Hold::lock);
        enter(stage);
    }

    void show_clocks() {
        approach(clock_alpha, 1, fade_step);
        // The clocks have the first 200 of the 400 frames to themselves. The watchers come after
        // them and need another 100.
        if (frames_left(beat) > 200) return;
        for (Object& watcher : each(type_of<Eyebot>())) approach(watcher.alpha, 1, 0.01);
    }

    // Moves the face one step towards the given opacity and tells whether it has arrived, so it
    // has to be called in each step until it returns true. The pupils are objects of their own and
    // get the same value, or they would show without a face.
    bool fade_face_to(double opacity) {
        const bool there = approach(face_alpha, opacity, fade_step);
        for (tk_eye& pupil : each<tk_eye>()) pupil.alpha = face_alpha;
        return there;
    }

    void turn_into_face() {
        approach(clock_alpha, 0, fade_step);
        // Up to here the method runs in every step of the fade. What follows happens once, since
        // entering the next stage ends the calls.
        if (!fade_face_to(1)) return;
        // The pupils turn 6 px towards the hero's side and 10 px down, for he stands on the line
        // below them.
        for (tk_eye& pupil : each<tk_eye>()) pupil.goal = pupil.beside(6 * pupil.toward_hero(), 10);
        start(twitches, 5);
        enter(Audience::looking_down, 60);
    }

    void bend(std::size_t point, double height) { timeline.move_point(point, {timeline.points().at(point).x, height}); }

    // Moves the middle point from where it is now, so the stages that call it have to cancel each
    // other out: 5 times 1, 5 times -2 and 5 times 1 make 0. ripple() sets heights outright and
    // has no such need.
    void sag(double pixels, bool with_hero) {
        bend(2, timeline.points().at(2).y + pixels);
        if (with_hero) hero().move_to(hero().beside(0, pixels));
    }

    /// Bends the middle of the line down by so much, and its flanks twice as far up.
    void ripple(double swing) {
        // With a swing of 10 the middle goes to 218, both flanks go to 188 and the hero to 211. He
        // follows only three tenths of the swing, so he bobs gently while the line lashes about.
        bend(2, line_y + swing);
        for (const std::size_t flank : {1, 3}) bend(flank, line_y - 2 * swing);
        hero().move_to({hero().x, line_y + 0.3 * swing});
    }

    void wobble() {
        phase += 10;
        // The swing grows by a quarter of a pixel a step while the phase makes a full turn in 36.
        // Over the 129 frames of this stage it rises from 1 to about 33 px.
        amplitude += 0.25;
        ripple(amplitude * sin_degrees(phase));
    }

    void snap_line() {
        for (const double place : {hero().x, 130., 190.})
            Firework(game(), {place, line_y}, colour::cyan, colour::white);
        play(Sound::sound_pop);
        play(Sound::sound_glassbreak);
        // The line is straightened while it is hidden, so it comes back whole when the hero is
        // caught. This also puts him at line_y, and therefore has to come before the toss.
        ripple(0);
        toss_hero(blocked_pose, -12);
        hero().animate(Sprite::Ecrawl, 1);
        enter(Audience::line_broken);
    }

    // Gravity of 0.5 decides how high a toss goes: a speed of -4 lifts him about 16 px, and -12
    // about 144. Both tosses rely on direct() to catch him again, because the line itself doesn't
    // hold him.
    void toss_hero(HeroLock lock, double speed) const {
        hero().blocked = lock;
        hero().pos = Pos::air;
        hero().gravity = 0.5;
        hero().velocity.set_y(speed);
    }

    void stand_on_line() const {
        hero().freeze();
        hero().move_to({hero().x, line_y});
        hero().animate(Sprite::Escared, 0.4);
    }

    void catch_hero(Audience next) {
        stand_on_line();
        // The 50 frames let him get his breath back before on_beat() starts the next speech,
        // whichever of the two catches this was.
        enter(next, 50);
    }

    void lift_hero() {
        for (tk_eye& pupil : each<tk_eye>()) pupil.goal = pupil.home;
        hero().velocity.set_y(-0.5);
        hero().sprite = Sprite::Efall;
        enter(Audience::lifting, 200);
    }

    void fade_away() {
        destroy_all<turnblock>();
        // He hangs in the air until the face is gone, some 200 frames, because he gets his gravity
        // back only after that.
        if (!fade_face_to(0)) return;
        hero().gravity = 0.5;
        Fade_level(game(), 3, Room::Level_5boss);
        enter(Audience::falling);
    }

    void on_draw(const Painter& painter) const override {
        draw_clock(painter, eyes[0], 0);
        draw_clock(painter, eyes[1], 90);
        // Three frames of squashing make the moustache 1.15 times as wide and 0.925 times as high.
        // It gets flatter as it widens, and so seems to keep its bulk.
        const Point moustache{1 + 0.05 * twitch, 1 - 0.025 * twitch};
        painter.sprite(Sprite::s_tk_moustache, 0, {160, 144}, {.alpha = face_alpha, .scale = moustache});
        painter.sprite(Sprite::s_tk_eyeball, 0, eyes[0], {.alpha = face_alpha});
        painter.sprite(Sprite::s_tk_eyeball, 0, eyes[1], {.alpha = face_alpha, .scale = {-1, 1}});
        // The line is left out while it is broken and once the hero falls. The test of the path
        // itself comes first, as draw_timeline() reads its outline.
        if (timeline && index != Audience::line_broken && index != Audience::falling) {
            draw_timeline(painter.shifted({0, 1}));
        }
    }

    void draw_clock(const Painter& painter, Point at, double ahead) const {
        painter.sprite(Sprite::s_tk_clock, 0, at, {.alpha = clock_alpha});
        // The wrapping of hands at 360 doesn't show in this doubled angle, since 720 degrees are
        // two full turns. The second clock runs 90 degrees ahead, so the pair don't look like
        // copies.
        painter.sprite(Sprite::s_boilerarrow, 0, at, {.alpha = clock_alpha, .rotation = 2 * hands + ahead});
        painter.sprite(Sprite::s_boilerarrow, 0, at,
                       {.alpha = clock_alpha, .scale = {0.75, 0.5}, .rotation = hands + ahead});
    }

    void draw_timeline(const Painter& painter) const {
        const std::vector<Point>& outline = timeline.outline();
        // Each piece joins a point to the one before it, so counting starts at 1, and an outline
        // of fewer than two points draws nothing.
        for (std::size_t i = 1; i < outline.size(); ++i) {
            // The wide, faint stroke goes beneath the thin, solid one and gives the thread its
            // glow.
            painter.line(outline[i - 1], outline[i], 4, colour::cyan, colour::cyan, 0.25);
            painter.line(outline[i - 1], outline[i], 1.5, colour::cyan, colour::cyan);
        }
    }

    Path timeline;
    double clock_alpha = 0, face_alpha = 0;
    double hands = 0;  ///< The angle of the small ones; the big ones go twice as fast.
    bool squashing = false;
    int twitch = 0;  ///< How far the moustache is squashed, in frames.
    double phase = 10, amplitude = 1;
};

namespace {
const auto pupil_definition = define<tk_eye, Actor>("tk_eye").sprite(Sprite::tk_eye).depth(19);
const auto scene_definition = define<cs_timekeeper1, Cutscene>("cs_timekeeper1").depth(20);
}  // namespace

}  // namespace acornaut
