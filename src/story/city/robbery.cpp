// Kappa City's first street. The Boss robs a toolmaker's stall under the hero's nose and flies off; then the thief
// Cassy steals the street's diamond and dares the hero to catch her over the rooftops. She runs a fixed course and
// waits at three posts; fall behind and the race starts over. Three keys in the level memory say how far it got.
#include "core/effects/remains.h"
#include "sprites/core/hero.h"
#include "sprites/story/boss.h"
#include "sprites/world/city/salesman.h"
#include "story/cast/villains.h"
#include "story/city/cassy.h"
#include "story/kit/scene.h"
#include "world/city/phonebooth.h"

namespace acornaut {

class Diamond;
class Marketroof;
class start_music;

namespace {

// The order carries meaning: direct(), the cast checks and watch_for_loss() compare ranges, and
// the race moves on by adding one. A new stage must go in where it is played, and a race stage has
// to match the course table too.
enum class Robbery {
    // The robbery
    waiting_for_booth,
    startled,
    tumbling_in,
    haggling,
    boss_fires_at_stall,
    stall_burning,
    keeper_wails,
    bolton_paces_left,
    bolton_paces_right,
    bolton_objects,
    boss_fires_at_keeper,
    keeper_flies,
    gloating,
    bolton_hops,
    boss_boards,
    boss_jumps,
    boss_rides,
    flying_off,
    hero_hops,
    // The theft
    waiting_for_climb,
    cassy_runs_in,
    cassy_snatches,
    cassy_leaps,
    cassy_waits,
    camera_rises,
    challenge,
    waiting_on_first_roof,
    // The race: each stage waits for Cassy to reach the next point of her course
    to_second_roof,
    to_first_post,
    first_post,
    to_gap,
    to_turn,
    back_to_tower,
    to_second_post,
    second_post,
    to_high_drop,
    to_high_turn,
    to_low_drop,
    to_low_turn,
    to_long_jump,
    to_third_post,
    third_post,
    to_leap,
    to_perch,
    onto_perch,
    // The end
    finish_line,
    camera_rises_at_end,
    offer,
    thanked,
    over,
};
using enum Robbery;

constexpr int race_begun = 42;  // a number, unlike the other two keys
constexpr std::string_view race_won = "level6csave", robbery_seen = "level6csave3";
constexpr Point keeper_stall{248, 848}, awning_near{249, 807}, cassy_start{144, 576}, hero_on_first_roof{112, 576};
constexpr Point perch_diamond{2276, 313};
constexpr int stall_layer = 999996, behind_stall = 900;
constexpr double run_speed = 3.5;
constexpr TimerId reloads = 3;

/// One point of Cassy's course: once she passes `x` going that way, she jumps, runs on, or stands and waits.
struct Waypoint {
    Robbery stage;
    int way;  ///< +1 when she must pass `x` going right, -1 going left.
    double x;
    // Her new vertical speed, negative for up; 0 means that she does not jump.
    double jump = 0;
    double run = 0;  ///< Her new horizontal speed, or after a wait the speed that she leaves with. 0 keeps hers.
    int wait = 0;    ///< Frames at most, facing `face`.
    int face = 0;
    // Needed wherever wait is above 0, since hurry_post() calls it without a check; it stays null
    // elsewhere.
    bool (*caught_up)(Point hero) = nullptr;
};

// Each entry's stage is followed in Robbery by that of the next entry, with a post stage between
// them after each point that has a wait. The way has to agree with the speed set before: to_turn
// sends her left at 3.5, so back_to_tower is passed with way -1.
constexpr Waypoint course[]{
    {to_second_roof, 1, 352, -10},
    {to_first_post, 1, 560, 0, run_speed, 120, -1, [](Point hero) { return hero.y < 464 && hero.x > 480; }},
    {to_gap, 1, 586, -7},
    {to_turn, 1, 660, -10, -run_speed},
    {back_to_tower, -1, 272, -10},
    {to_second_post, -1, 152, 0, run_speed, 240, 1, [](Point hero) { return hero.y < 208; }},
    {to_high_drop, 1, 1104, -3},
    {to_high_turn, 1, 1184, 0, -run_speed},
    {to_low_drop, -1, 992, -3},
    {to_low_turn, -1, 896, 0, run_speed},
    {to_long_jump, 1, 1328, -12, 2},
    {to_third_post, 1, 1420, 0, 3, 160, -1, [](Point hero) { return hero.x > 1392; }},
    {to_leap, 1, 1824, -11, 5},
    {to_perch, 1, 2160, -12, run_speed},
};

const Subject keeper_speaks = type_of<npc>(), boss_speaks = type_of<TheBoss>(), bolton_speaks = type_of<Boltonhead>(),
              cassy_speaks = type_of<Cassy>();

// haggle_on() looks for line index 3 of this speech, so lines added or removed change when the
// Boss loses his temper.
std::vector<Line> haggle() {
    return {{"Tools! Fine tools! The cheapest in Kappa City!", keeper_speaks, 80},
            {"Oh, a customer! What can I do for a gentleman of your... stature?", keeper_speaks, 0, 40},
            {"STATURE?! I shall take the lot, you insolent shopkeeper. For free.", boss_speaks, 0, 20},
            {"F-for free? But sir, I have eleven children to feed!", keeper_speaks}};
}

std::vector<Line> after_blast() {
    return {{"My stall! My lovely awning! ...my trousers!", keeper_speaks},
            {"Bolton! Load up the tools. Every last screw.", boss_speaks}};
}

std::vector<Line> objection() {
    return {{"May I remind you, sir, that I have no hands?", bolton_speaks},
            {"Excuses, excuses. Then I shall deal with the witness myself.", boss_speaks}};
}

std::vector<Line> gloat() {
    return {{"Was that entirely necessary, sir?", bolton_speaks},
            {"Necessary? It was DELIGHTFUL.", boss_speaks},
            {"With these tools my robot will be finished by tonight.", boss_speaks},
            {"And with my crystals safe in my tower, nobody in this city can stop me!", boss_speaks},
            {"Not even that meddling gardener, wherever he is.", boss_speaks, 0, 20},
            {"He is right behind you, sir. Shall we be going?", bolton_speaks}};
}

std::vector<Line> dare() {
    return {{"Looking for this shiny thing? Finders keepers, mousie!", cassy_speaks},
            {"Catch me over the rooftops, and maybe I'll give it back!", cassy_speaks}};
}

std::vector<Line> offer_job() {
    return {{"Phew! Not bad... for a gardener.", cassy_speaks},
            {"Nobody has ever caught Cassy before. Nobody!", cassy_speaks},
            {"I saw what that mole did to the poor toolmaker.", cassy_speaks},
            {"That's not thieving, that's just plain mean.", cassy_speaks, 0, 40},
            {"You're after him too, aren't you? Then I have a job for you.", cassy_speaks},
            {"He hides his loot in a warehouse across town. I know the way in.", cassy_speaks},
            {"Here, take the diamond back. Call it your first pay.", cassy_speaks},
            {"Meet me at the warehouse, partner. Don't be late!", cassy_speaks}};
}

}  // namespace

// direct() moves on the stages that wait for a place, a landing or the end of a speech; on_beat()
// ends those that were entered with a number of steps. The robbery, the theft and the race are one
// chain through Robbery, and on_room_start() can join it at three later points from the level
// memory. keeper_, post_ and stolen_id_ carry what one stage leaves for a later one.
class cs_level6a final : public Scene<Robbery> {
    void on_create() override {
        npc& keeper = create<npc>(keeper_stall);
        keeper.sprite = keeper.mask = Sprite::s_salesman;
        keeper.hold_frame(2);
        keeper.face(-1);
        keeper.depth = behind_stall;
        // A reference and not a pointer, because he may be gone: users look him up with find() and
        // go on without him if it gives null.
        keeper_ = keeper;
    }

    void on_room_start() override {
        // The id must be read before the diamond is destroyed, here by the race branch or later by
        // snatch_diamond(), or return_diamond() has nothing to pass on.
        if (const Object* placed = first(type_of<Diamond>())) stolen_id_ = static_cast<const Actor&>(*placed).save_id;
        const LevelMemory& memory = global().save;
        // The keys pile up, so the latest has to be tested first: after the race the memory holds
        // all three.
        if (memory.holds(race_won)) {
            clear_street();
            if (Object* diamond = first(type_of<Diamond>())) diamond->move_to(perch_diamond);
            enter(over);
        } else if (memory.holds(race_begun)) {
            destroy_all<start_music>();  // the race has its own
            clear_street();
            destroy_all<Diamond>();
            restart_race();
        } else if (memory.holds(robbery_seen)) {
            clear_street();
            enter(waiting_for_climb);
        }
    }

    void direct() override {
        // Past this line boss(), bolton() and cassy() can be used without a check in their own
        // stages. If one of them is missing there, the scene stands still.
        if (cassy_missing() || villains_missing()) return;
        // The loss is checked before the course moves on, and through the finish and the offer as
        // well; stop keeps the reload from being started again each step.
        if (index >= to_second_roof && index < thanked && !stop) watch_for_loss();
        if (index >= to_second_roof && index <= onto_perch) return follow_course();
        switch (index) {
            case waiting_for_booth: return wait_for_booth();
            case tumbling_in:
                if (hero().grounded()) stand_amazed();
                return;
            case haggling: return haggle_on();
            case keeper_wails:
                if (!talking()) bolton_paces(-3, bolton_paces_left);
                return;
            case bolton_objects:
                if (!talking()) aim(boss_fires_at_keeper);
                return;
            case keeper_flies:
                // At 30 degrees a step he turns five times in the 60 steps of this stage.
                if (npc* keeper = find(keeper_)) keeper->rotation += 30;
                return;
            case gloating:
                if (!talking()) bolton_hop();
                return;
            case boss_boards: return board();
            case waiting_for_climb:
                if (hero().x > 560 && hero().y < 768) send_cassy_in();
                return;
            case cassy_runs_in:
                if (cassy().x < 584) snatch_diamond();
                return;
            case cassy_snatches:
                if (at_most(cassy().x, 304)) {
                    cassy().velocity.set(-4, -11);
                    enter(cassy_leaps);
                }
                return;
            case cassy_leaps:
                if (cassy().x < 160) {
                    cassy().velocity.set_x(0);
                    cassy().face(1);
                    enter(cassy_waits);
                }
                return;
            case cassy_waits:
                if (at_most(hero().y, 672) && at_most(hero().x, 320)) look_up_at_cassy();
                return;
            case challenge:
                if (!talking()) {
                    destroy_all<view_pan>();
                    enter(waiting_on_first_roof);
                }
                return;
            case waiting_on_first_roof:
                if (hero().y < 576) start_race();
                return;
            case finish_line:
                // He must stand at exactly this height; passing through it in the air does not
                // count.
                if (hero().grounded() && hero().y == 448) reach_finish();
                return;
            case offer:
                if (!talking()) return_diamond();
                return;
            default: return;
        }
    }

    void on_beat() override {
        if (cassy_missing() || villains_missing()) return;
        switch (index) {
            case startled: return tumble_in();
            case boss_fires_at_stall: return blast_stall();
            case stall_burning:
                boss().animate(Sprite::s_bosswalk, 0);
                say(*this, after_blast(), Hold::lock);
                return enter(keeper_wails);
            case bolton_paces_left: return bolton_paces(3, bolton_paces_right);
            case bolton_paces_right:
                bolton().velocity.set_x(0);
                bolton().face(-1);
                say(*this, objection(), Hold::lock);
                return enter(bolton_objects);
            case boss_fires_at_keeper: return blast_keeper();
            case keeper_flies:
                boss().animate_from_start(Sprite::s_bosswalk, 0);
                if (npc* keeper = find(keeper_)) keeper->destroy();
                say(*this, gloat(), Hold::lock);
                return enter(gloating);
            case bolton_hops: return take_off();
            case boss_jumps: return ride_under_bolton();
            case boss_rides:
                play(Sound::sound_helicopter);
                bolton().gravity = 0.2;
                bolton().gravity_direction = heading::up;
                bolton().velocity.set_x(-5);
                bolton().cancel(bolton_bobs);
                return enter(flying_off, 80);
            case flying_off: return hop_hero();
            case hero_hops: return hand_street_back();
            case first_post:
            case second_post:
            case third_post: return leave_post();
            case camera_rises: return on_camera_risen();
            case camera_rises_at_end:
                if (view_pan* pan = first<view_pan>()) pan->velocity.stop();
                say(*this, offer_job(), Hold::lock);
                return enter(offer);
            case thanked: return close_race();
            default: return;
        }
    }

    void on_side_timer(TimerId timer) override {
        // The slot holds race_begun since start_race(), so the reloaded room comes back through
        // restart_race().
        if (timer == reloads) GameLoad(game());
    }

    // The robbery

    void wait_for_booth() {
        const Phonebooth* booth = first<Phonebooth>();
        if (!booth || booth->action != Phonebooth::Action::done2) return;
        fade_music(game(), 0, 1000);
        // Two pans are made here, one moving right at 2 a step and one still, so later code stops
        // and destroys them all and not just the first.
        create<view_pan>({160, hero().y}).velocity.set_x(2);
        Talk(game(), 0, 60);
        create<view_pan>({160, 864});
        create<movie>({});
        // The speech starts before the hero tumbles in and runs on behind it; haggling then waits
        // for its end.
        say(*this, haggle(), Hold::lock);
        enter(startled, 40);
    }

    void tumble_in() {
        Music(game(), Sound::music_action, 0);
        for (view_pan& pan : each<view_pan>()) pan.velocity.stop();
        // Kept before the depth is overwritten, because hand_street_back() restores it.
        hero_depth_ = hero().depth;
        hero().launch(3, -6);
        // Without this he could still count as grounded, and direct() would end the tumble at
        // once.
        hero().pos = Pos::air;
        hero().depth = behind_stall;
        enter(tumbling_in);
    }

    void stand_amazed() {
        hero().velocity.set_x(0);
        hero().animate(Sprite::Estand, 0.3);
        hero().freeze();
        // Up out of the pavement, if the tumble has sunk him into it; on top of it he stays where he is.
        hero().move_out_of<block>(heading::up, 4);
        enter(haggling);
    }

    void haggle_on() {
        const dialog* box = first<dialog>();
        if (box && box->index == 3 && box->pause_left() < 0 && boss().sprite == Sprite::s_bosswalk) {
            boss().sprite = Sprite::s_bossmad;
        }
        if (!box) aim(boss_fires_at_stall);
    }

    // Starts a shot; the blast itself follows 15 steps later, when the stage passed in ends. Used
    // for the stall and again for the keeper.
    void aim(Robbery next) {
        boss().animate_from_start(Sprite::s_bossshoot, 0.3);
        enter(next, 15);
    }

    void blast_stall() {
        boss().hold_last_frame();
        clear_stall();
        npc* stall_keeper = find(keeper_);
        if (!stall_keeper) return enter(stall_burning, 80);
        npc& keeper = *stall_keeper;
        keeper.sprite = Sprite::s_salesman_nude;
        Explode(game(), keeper.position());
        const Point at = keeper.position();
        // Four strips round the keeper, top, bottom, left and right, with 50 embers in all. They
        // leave the middle free: the left strip runs from 24 to 22 pixels left of him.
        scatter_embers(game(), Box::between(at + Point{-24, -50}, at + Point{24, -34}), 15);
        scatter_embers(game(), Box::between(at + Point{-24, 0}, at + Point{24, 16}), 15);
        scatter_embers(game(), Box::between(at + Point{-24, -34}, at + Point{-22, 0}), 10);
        scatter_embers(game(), Box::between(at + Point{22, -34}, at + Point{24, 0}), 10);
        enter(stall_burning, 80);
    }

    // Ten steps at -3 take him 30 pixels left, and the next ten at 3 bring him back to where he
    // began.
    void bolton_paces(double speed, Robbery next) {
        bolton().velocity.set_x(speed);
        bolton().face(speed);
        enter(next, 10);
    }

    void blast_keeper() {
        boss().hold_last_frame();
        npc* flying_keeper = find(keeper_);
        if (!flying_keeper) return enter(keeper_flies, 60);
        npc& keeper = *flying_keeper;
        keeper.gravity = 0.5;
        // Gravity of 0.5 uses up the 12 upwards after 24 steps, so he climbs, turns and is on his
        // way down before the 60 steps end, 300 pixels further right.
        keeper.velocity.set(5, -12);
        Firework(game(), keeper.position(), colour::lime, colour::green);
        play(Sound::sound_fire);
        enter(keeper_flies, 60);
    }

    void bolton_hop() {
        bolton().velocity.set(-2, -7);
        bolton().pos = Pos::air;
        enter(bolton_hops, 14);
    }

    void take_off() {
        play(Sound::sound_machine1);
        bolton().take_off();
        bolton().velocity.set_x(0);
        bolton().frame_speed = 0.3;
        boss().velocity.set_x(1);
        boss().depth = 5;
        enter(boss_boards);
    }

    void board() {
        if (below(boss().x, bolton().x)) return;
        // The jump slows by 0.5 a step, stands still after six and has just begun to sink when
        // ride_under_bolton() stops it at eight.
        boss().velocity.set(0, -3);
        boss().hold_frame(1);
        boss().gravity = 0.5;
        enter(boss_jumps, 8);
    }

    void ride_under_bolton() {
        // Gravity and speed both go, or he would sink through the 40 steps that follow.
        boss().gravity = 0;
        boss().velocity.stop();
        boss().floating = true;
        boss().hold_frame(0);
        boss().face(-1);
        enter(boss_rides, 40);
    }

    void hop_hero() {
        // The villains go in the same call that enters hero_hops, where villains_missing() stops
        // asking for them.
        destroy_all<TheBoss>();
        destroy_all<Boltonhead>();
        hero().velocity.set_y(-5);
        hero().blocked = blocked_pose;
        hero().animate(Sprite::Ejump, 1);
        enter(hero_hops, 6);
    }

    void hand_street_back() {
        // Added before the save is asked for, so that the saved memory contains it.
        global().save.add(robbery_seen);
        save_soon(game());
        Hero& player = hero();
        // give_back() stands between the two uses of hop, which carries the hero's jump across it
        // whatever it does to his speed.
        const Velocity hop = player.velocity;
        player.give_back();
        player.depth = hero_depth_;
        player.velocity = hop;
        player.attack = attack_launched;
        player.animate(Sprite::Ecrawl, 1);
        Music(game(), Sound::music_city, 1000);
        destroy_all<view_pan>();
        destroy_all<movie>();
        enter(waiting_for_climb);
    }

    // The theft

    void send_cassy_in() {
        create<Cassy>({688, 640}).velocity.set_x(-run_speed);
        enter(cassy_runs_in);
    }

    void snatch_diamond() {
        for (Object& diamond : each(type_of<Diamond>())) {
            Firework(game(), diamond.position(), colour::white, colour::cyan);
            diamond.destroy();
        }
        Talk(game(), 0, 60);
        play(Sound::sound_diamond);
        enter(cassy_snatches);
    }

    void look_up_at_cassy() {
        hero().take_over();
        hero().velocity.set_x(0);
        create<view_pan>({hero().x, 672}).velocity.set(-2, -3);
        enter(camera_rises, 35);
    }

    void on_camera_risen() {
        if (view_pan* pan = first<view_pan>()) pan->velocity.stop();
        say(*this, dare());
        global().save.add(race_begun);
        enter(challenge);
    }

    void start_race() {
        Music(game(), Sound::music_challenge, 0);
        // The race starts under this line, so it is shown without holding the hero.
        say(*this, {{"Ready, steady... see ya, slowpoke!", cassy_speaks, 60}}, Hold::unlock);
        save_soon(game());
        cassy().velocity.set_x(run_speed);
        enter(to_second_roof);
    }

    // Skips the theft: both are put on the first roof, 32 pixels apart, and the race begins at the
    // stage that start_race() enters too.
    void restart_race() {
        hero().move_to(hero_on_first_roof);
        hero().face(1);
        Cassy& runner = create<Cassy>(cassy_start);
        say(*this, {{"Back for more? Try to keep up this time!", cassy_speaks, 60}}, Hold::unlock);
        Music(game(), Sound::music_challenge, 0);
        runner.velocity.set_x(run_speed);
        enter(to_second_roof);
    }

    // The race

    void follow_course() {
        if (index == first_post || index == second_post || index == third_post) return hurry_post();
        const auto leg = std::ranges::find(course, index, &Waypoint::stage);
        // onto_perch has no entry in the course, because it ends the run instead of leading to
        // another leg.
        if (leg == std::end(course)) {
            if (index == onto_perch && cassy().x > 2272) {
                cassy().velocity.set_x(0);
                cassy().face(-1);
                enter(finish_line);
            }
            return;
        }
        Cassy& runner = cassy();
        // Multiplying by way makes one test serve both directions. Going left past 272, x 270
        // gives -2 times -1, so 2, and she has passed; x 280 gives -8, and she runs on.
        if (!above((runner.x - leg->x) * leg->way, 0)) return;
        if (leg->wait > 0) {
            runner.velocity.set_x(0);
            runner.face(leg->face);
            // Points into the constant course table, so it stays valid while she waits and when
            // leave_post() reads her next speed.
            post_ = &*leg;
            // The next stage in Robbery is the post, and the beat after wait steps ends it through
            // leave_post().
            return enter(static_cast<Robbery>(static_cast<int>(index) + 1), leg->wait);
        }
        if (leg->jump != 0) {
            runner.velocity.set_y(leg->jump);
            runner.pos = Pos::air;
        }
        if (leg->run != 0) runner.velocity.set_x(leg->run);
        enter(static_cast<Robbery>(static_cast<int>(index) + 1));
    }

    /// She waits no longer once the hero has caught up.
    void hurry_post() {
        // Shortens the wait to one step. A beat that is about to fire anyway is left alone, so it
        // is not started over again.
        if (post_ && frames_left(beat) > 2 && post_->caught_up(hero().position())) start(beat, 1);
    }

    void leave_post() {
        cassy().velocity.set_x(post_ ? post_->run : run_speed);
        enter(static_cast<Robbery>(static_cast<int>(index) + 1));
    }

    // y grows downwards, so too low means a greater y. The limits change with the stage, as the
    // course climbs. During to_low_turn, for example, the hero at (700, 300) has lost because he
    // is below 208 and left of 800, while at (900, 300) he is still in.
    void watch_for_loss() {
        const Point at = hero().position();
        const bool lost = (index <= to_high_drop && at.y > 576) || (index == to_high_drop && at.y > 368) ||
                          (index >= to_high_turn && index <= third_post && at.y > 208 && at.x < 800) ||
                          (index >= to_high_turn && at.y > 640) || (index >= onto_perch && at.x < 1360);
        if (!lost) return;
        stop = true;
        say(*this, {{"You lost her! Try again!", {}, 60}});
        start(reloads, 60);
    }

    // The end

    void reach_finish() {
        hero().take_over();
        hero().velocity.set_x(0);
        create<view_pan>(hero().position()).velocity.set(2, -3);
        enter(camera_rises_at_end, 30);
    }

    void return_diamond() {
        Object& diamond = create(type_of<Diamond>(), cassy().beside(0, -10));
        // The left diamond is the stolen one, so that it can be found only once.
        if (!stolen_id_.empty()) static_cast<Actor&>(diamond).save_id = stolen_id_;
        play(Sound::sound_diamond);
        // She runs on out of the picture. From thanked on cassy_missing() no longer asks for her,
        // so she may leave the room.
        cassy().velocity.set_x(run_speed);
        enter(thanked, 40);
    }

    void close_race() {
        Music(game(), Sound::music_city, 0);
        // With this key the next visit goes straight to over, with the street cleared.
        global().save.add(race_won);
        save_soon(game());
        hero().give_back();
        destroy_all<view_pan>();
        enter(over);
    }

    // The cast and the stall

    void clear_street() {
        // Brings the street to its state after the robbery for a room that starts later in the
        // story. Whatever is already gone is passed over.
        destroy_all<TheBoss>();
        destroy_all<Boltonhead>();
        if (npc* keeper = find(keeper_)) keeper->destroy();
        clear_stall();
    }

    void clear_stall() {
        // Picks the one nearest the stall, so that others in the street stay up.
        if (Object* awning = nearest(type_of<Marketroof>(), awning_near)) awning->destroy();
        world().scenery.tiles(stall_layer).visible = false;
    }

    Cassy& cassy() const { return *first<Cassy>(); }
    /// From the theft to the diamond's return she is always about; this only guards against a broken room.
    bool cassy_missing() const { return index > waiting_for_climb && index < thanked && !exists<Cassy>(); }
    // Both bounds are strict: tumble_in() leaves startled before the villains are used, and
    // hop_hero() has destroyed them by hero_hops.
    bool villains_missing() const {
        return index > startled && index < hero_hops && (!exists<TheBoss>() || !exists<Boltonhead>());
    }
    TheBoss& boss() const { return *first<TheBoss>(); }
    Boltonhead& bolton() const { return *first<Boltonhead>(); }

    // An id among Bolton's timers, not the scene's: it is passed to bolton().cancel().
    static constexpr TimerId bolton_bobs = 0;

    bool stop = false;  ///< The race is lost, and the slot is being reloaded.
    Ref<npc> keeper_;
    std::string stolen_id_;  ///< The save id of the street's diamond, which the one that Cassy gives back takes.
    // Null until she reaches her first post; afterwards the latest one.
    const Waypoint* post_ = nullptr;
    // The hero's own depth, kept while he is behind the stall.
    int hero_depth_ = 0;
};

namespace {
const auto definition = define<cs_level6a, Cutscene>("cs_level6a");
}

}  // namespace acornaut
