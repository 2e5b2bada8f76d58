// The moon temple. Outside, the relic opens the great door. Inside, once the player has worked the lock far to the
// right and come back, the relic breaks the chamber's seal into three crystals, the roof caves in, the villains' claws
// snatch the crystals, and the hero leaps after them.
#include "core/effects/remains.h"
#include "sprites/core/hero.h"
#include "sprites/story/prologue/rubble.h"
#include "story/kit/scene.h"
#include "story/prologue/temple.h"
#include "world/mansion/torch.h"

namespace acornaut {
namespace {

/// Slides the door or wall pieces of a room apart, a fifth of a pixel a frame each.
void slide_apart(World& world, std::initializer_list<int> leftward, std::initializer_list<int> rightward) {
    constexpr double pace = 0.2;
    // The shift adds up over calls, so the caller's stage decides how far the pieces go: 180
    // frames outside make 36 pixels, and 220 inside make 44. Layers are found by their depth, and
    // the two rooms pair those depths differently.
    for (const int depth : leftward) world.scenery.tiles(depth).offset.x -= pace;
    for (const int depth : rightward) world.scenery.tiles(depth).offset.x += pace;
}

// Both turn by the same amount so that they look locked together. Where there is no relic or lock
// the loops do nothing.
void turn_relic_and_lock(const Actor& scene, double degrees) {
    for (Tricula& relic : scene.each<Tricula>()) relic.rotation += degrees;
    for (Triculalock& lock : scene.each<Triculalock>()) lock.rotation += degrees;
}

// Darkness runs upwards from 0, which is clear. A room without a fade_in is left as it is.
void set_dimness(const Actor& scene, double darkness) {
    if (fade_in* veil = scene.first<fade_in>()) veil->number = darkness;
}

}  // namespace

enum class OutsideStage {
    arriving = 0,
    walking = 5,
    stopping = 7,
    wondering = 8,
    homing = 9,
    opening = 10,
    opened = 11,
    returning = 12,
    setting_off = 13,
    entering = 14,
    inside = 15,
};

// Most stages run on beats. Wondering and setting_off are entered without a length and do their
// work once in direct, which then enters a timed stage so the work is not repeated on the next
// frame.
class cs_templeoutside final : public Scene<OutsideStage> {
    using Stage = OutsideStage;
    static constexpr int hidden_layer = 999995;

    void on_room_start() override { world().scenery.tiles(hidden_layer).visible = false; }

    void set_up() override {
        controller().viewlock = true;
        walk_left();
        enter(Stage::walking, 110);
    }

    void direct() override {
        if (index == Stage::wondering) {
            Talk(game(), 1, 60);
            create<Tricula>(hero().beside(0, -15));
            enter(Stage::homing, 150);
        } else if (index == Stage::opening) {
            // Ten degrees a frame over 180 frames is 1800, five whole turns, so relic and lock
            // finish at the angle they started from. Another pace or length may leave them askew.
            turn_relic_and_lock(*this, 10);
            slide_apart(world(), {1000001, 1000004}, {1000002, 1000003});
        } else if (index == Stage::setting_off) {
            walk_left();
            enter(Stage::entering, 50);
        }
    }

    void on_beat() override {
        switch (index) {
            // Stops him after 110 frames at 2 pixels each, about 220 pixels from where he began.
            // walk_left sets a speed but no end, so the distance depends on this beat.
            case Stage::walking: hero().velocity.set_x(0); return enter(Stage::stopping, 40);
            case Stage::stopping: return enter(Stage::wondering);
            case Stage::homing:
                play(Sound::sound_click);
                Shake(game(), 180);
                return enter(Stage::opening, 180);
            case Stage::opening: return enter(Stage::opened, 40);
            case Stage::opened:
                play(Sound::sound_item);
                // The relic made in wondering is still alive and is steered through its index,
                // here sent back to the hero.
                for (Tricula& relic : each<Tricula>()) relic.index = Tricula::Homing::hero;
                return enter(Stage::returning, 50);
            case Stage::returning: return enter(Stage::setting_off);
            case Stage::entering:
                hero().depth = 1000003;  // behind the temple's front
                return enter(Stage::inside, 40);
            case Stage::inside: return Fade_level(game(), 3, Room::Prologue_2);
            default: return;
        }
    }

    // Called twice, on arrival and again once the door is open. The hero is already taken over the
    // second time, so that step is skipped and only his facing and speed are renewed.
    void walk_left() const {
        Hero& walker = hero();
        if (!walker.taken_over()) walker.take_over();
        walker.blocked = blocked_free;
        walker.face(-1);
        walker.velocity.set_x(-2);
    }
};

enum class TempleStage {
    arming = -2,
    dark = -1,
    exploring = 0,
    panning = 1,
    relic_comes = 3,
    homing = 4,
    spinning = 5,
    wall_opens = 6,
    seal_spins = 7,
    seal_bursts = 8,
    roof_falls = 9,
    claws = 10,
    leaping = 11,
    hanging = 12,
};

// The player is free until two things are true: the lock has reported itself open through extra,
// and he has come back to the left of back_at. From there beats carry the scene from stage to
// stage, except in panning, which waits for the camera, and in claws, which waits for
// claw_starts_rising.
class cs_moontemple final : public Scene<TempleStage> {
public:
    bool extra = false;  ///< The lock has finished opening.

    // Must come during the claws stage. The beat acts on whatever stage is current, so starting it
    // earlier would cut that stage short instead of setting off the leap.
    void claws_rise() { start(beat, 10); }

private:
    using Stage = TempleStage;
    static constexpr double lit_at = 320, back_at = 2384;
    static constexpr Point chamber_view{2324, 377};

    // Read in order, {{2316, 200}, 1, 0, true} is a piece at that point moving 1 pixel a frame to
    // the right, showing frame 0 and running through its frames. Without the last value it keeps
    // the one frame.
    struct RoofPiece {
        Point at;
        double speed;
        double frame;
        bool tumbling = false;
    };

    double offset = 0;  ///< How fast relic and lock spin, in degrees a frame.

    void on_create() override { enter(Stage::arming, 1); }

    void direct() override {
        switch (index) {
            case Stage::dark:
                if (hero().x > lit_at) light_the_entrance();
                return;
            case Stage::exploring:
                // Both tests are needed. The lock lies to the right of back_at, so the flag alone
                // would start the ending while he is still there, and the position alone would
                // start it before he has been.
                if (extra && hero().x < back_at) start_the_end();
                return;
            case Stage::panning:
                if (view_pan* pan = first<view_pan>()) {
                    // Asked again each frame until the pan has come to rest. Its sideways movement
                    // can end before the rest, so the hero may stop some frames before the stage
                    // moves on.
                    const bool still = pan->stop_at(chamber_view);
                    if (pan->velocity.x() == 0) hero().velocity.set_x(0);  // he stops where the camera does
                    if (still) index = Stage::relic_comes;
                }
                return;
            case Stage::relic_comes: create<Tricula>(hero().beside(0, -15)); return enter(Stage::homing, 80);
            // The speed itself grows by 0.2 each frame, so after the 180 frames of spinning relic
            // and lock turn 36 degrees a frame.
            case Stage::spinning: offset += 0.2; return turn_relic_and_lock(*this, offset);
            case Stage::wall_opens: return slide_apart(world(), {1000001, 1000003}, {1000002, 1000004});
            default: return;
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::arming: return enter(Stage::dark);
            case Stage::homing: play(Sound::sound_click); return enter(Stage::spinning, 180);
            case Stage::spinning: return open_the_wall();
            case Stage::wall_opens: return wake_the_seal();
            case Stage::seal_spins: return burst_the_seal();
            case Stage::seal_bursts: return bring_the_roof_down();
            case Stage::roof_falls: return send_the_claws();
            case Stage::claws: return leap();
            case Stage::leaping: return hang_on();
            default: return;
        }
    }

    // May be null. Callers check it and still move the stage on, so the ending plays through even
    // without a seal.
    Locker* seal() const { return first<Locker>(); }

    void light_the_entrance() {
        if (Triculalock* lock = first<Triculalock>()) lock->hold_frame(Triculalock::shut);
        // Hidden until wake_the_seal sets its depth to 0 and so brings it in front again.
        if (Locker* hidden = seal()) hidden->depth = 1000005;  // behind the chamber's wall
        set_dimness(*this, 0.4);
        play(Sound::sound_burn);
        create<Torch>({328, 144});
        create<Torch>({200, 144});
        // Changing the stage here makes this happen once, however often the hero crosses lit_at
        // afterwards.
        index = Stage::exploring;
    }

    void start_the_end() {
        fade_music(game(), 0, 2000);
        Hero& puppet = hero();
        puppet.take_over();
        puppet.blocked = blocked_free;
        puppet.face(-1);
        // The pan starts from the hero and heads left and up; direct watches it and stops it at
        // chamber_view.
        create<view_pan>(puppet.position()).velocity.set(-1, -1);
        index = Stage::panning;
    }

    void open_the_wall() {
        Talk(game(), 0, 60);
        play(Sound::sound_pop);
        // The firework takes its place from the relic, so it has to come before the relic is
        // destroyed.
        if (const Tricula* relic = first<Tricula>()) Firework(game(), relic->position(), colour::white, colour::yellow);
        destroy_all<Tricula>();
        destroy_all<Triculalock>();
        for (const Point at : {Point{2256, 383}, {2399, 383}, {2272, 304}, {2383, 304}}) create<Torch>(at);
        Shake(game(), 180);
        enter(Stage::wall_opens, 220);
    }

    void wake_the_seal() {
        Music(game(), Sound::music_legend, 1000);
        if (Locker* locker = seal()) {
            locker->depth = 0;
            locker->index = Locker::Stage::spinning_up;
        }
        enter(Stage::seal_spins, 200);
    }

    void burst_the_seal() {
        if (Locker* locker = seal()) {
            locker->index = Locker::Stage::bursting;
            locker->start(Locker::bursts, 20);
        }
        enter(Stage::seal_bursts, 200);
    }

    void bring_the_roof_down() {
        Music(game(), Sound::music_danger, 0);
        play(Sound::sound_explosion);
        Talk(game(), 0, 100);
        drop({{{2300, 100}, 3, 2}, {{2316, 200}, 1, 0, true}, {{2332, 30}, -2, 3}, {{2348, 150}, 0, 1}});
        Shake(game(), -1, true);
        // After 40 frames the next beat drops a second load of rubble along with the claws.
        enter(Stage::roof_falls, 40);
    }

    void send_the_claws() {
        play(Sound::sound_machine1);
        make_claws(*this, {2317, 200}, {2339, 200});
        drop({{{2300, 100}, 2, 0}, {{2316, 200}, -3, 1, true}, {{2332, 150}, -1, 2}, {{2348, 0}, 1, 3}});
        enter(Stage::claws);  // the claws start the beat when they rise
    }

    void drop(std::initializer_list<RoofPiece> pieces) const {
        for (const RoofPiece& piece : pieces) {
            leave_corpse(*this, piece.at,
                         {.sprite = Sprite::s_roofparts,
                          .frame = piece.frame,
                          .frame_speed = piece.tumbling ? 1.0 : 0.0,
                          .speed = {piece.speed, 0}});
        }
    }

    // The sideways speed and the 16 frames belong together: 2.5 times 16 carries him 40 pixels
    // left before hang_on catches him. Moving the claws means retuning both.
    void leap() {
        Hero& jumper = hero();
        jumper.pos = Pos::air;
        jumper.velocity.set(-2.5, -8.5);
        enter(Stage::leaping, 16);
    }

    void hang_on() {
        Hero& hanger = hero();
        hanger.blocked = blocked_frozen;
        // With gravity off and the claw's own rising speed, he climbs level with the claw. Either
        // one missing would make him part from it.
        hanger.gravity = 0;
        hanger.velocity.set(0, Claw::rising_speed);
        hanger.attack = attack_launched;
        hanger.move_to(hanger.beside(0, 5));
        hanger.animate(Sprite::Ehang, hanger.frame_speed);
        hanger.depth = -10;
        Fade_level(game(), 3, Room::Prologue_mountain2);
        // Set directly because no beat is to follow; hanging is the last stage.
        index = Stage::hanging;
    }
};

// Only raises the flag; direct decides when to act on it. The lock serves just as a way to reach
// the scene, and where there is no cs_moontemple nothing happens.
void lock_has_opened(const Actor& lock) {
    if (cs_moontemple* scene = lock.first<cs_moontemple>()) scene->extra = true;
}

void claw_starts_rising(const Actor& claw) {
    if (cs_moontemple* scene = claw.first<cs_moontemple>()) scene->claws_rise();
}

namespace {
const auto outside_definition = define<cs_templeoutside, Cutscene>("cs_templeoutside");
const auto inside_definition = define<cs_moontemple, Cutscene>("cs_moontemple");
}  // namespace

}  // namespace acornaut
