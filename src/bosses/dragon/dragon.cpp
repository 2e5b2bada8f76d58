// The boss of the caves. It rears out of its pool to spit fire, dives, lurks under the hero and leaps. Only while it
// sinks back from a leap can its head be stomped. On its last life it floods the arena; when it dies the pool drains.
#include "sprites/bosses/dragon.h"

#include "bosses/boss.h"
#include "bosses/dragon/coil.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "items/weapons/fireball.h"

namespace acornaut {

class Dragonbody4;
class fallplatform_act;

// A fight runs in rounds: rise, stand, spit, dive, lurk, attack, rest, and rise again. On the last
// life, flood and whirl take the place of spit and dive. Three things drive the change of action:
// the `next_move` timer, the end of a path, and heights checked in on_step. A stomp in `rest`
// leads to `hurt`, and from there back to the rise or on to `die`, `drain` and `beached`.
class Dragon final : public boss {
public:
    void on_create() override {
        life = 4;
        water = true;
        frame_speed = 0.4;
    }

    void appear() override {
        Music(game(), Sound::music_bossdragon, 0);
        rise();
    }

    // The action stays `none`, so on_draw shows neither the parked head nor its life.
    void stay_beaten() override { destroy_all<Waters>(); }

    void on_step() override {
        if (action == Action::appear && y < hover_height) rear_up();
        // The flame leaves late in the breath, past frame 6. The reload timer keeps the following
        // steps, still past that frame, from spitting again.
        if (action == Action::spit && above(frame, 6) && !running(reloads)) spit();
        if (action == Action::lurk) stalk();
        if (action == Action::rest || action == Action::hurt) sink_back();
        if (action == Action::drain) lower_arena();

        if (ride && (action == Action::dive || action == Action::whirl)) rotation = velocity.direction() - 180;
        if (!ride && action != Action::none && action != Action::lurk) coil.wobble(*this);
        // Contact with the head is left to touch_hero. Without the `meets` test, a hero who stomps
        // the head while brushing a segment would be hurt as well.
        if (!stunned() && !meets(hero()) && hero().touching<Dragonbody>()) hero().hurt();
    }

    void on_timer(TimerId timer) override {
        switch (timer) {
            case next_move: return make_next_move();
            // The count goes up with each shot, so the third one brings it to 3 and ends the
            // volley.
            case reloads: return fireballs < 3 ? draw_breath() : end_volley();
            case breathes: return breathe();
            case tide_turns: return still_water();
        }
    }

    void on_animation_end() override {
        if (sprite == Sprite::s_dragonspit) look_ahead();
    }

    void on_path_end() override {
        if (action == Action::dive) lurk(life > 3 ? 80 : 60);
        if (action == Action::attack) rest();
        if (action != Action::whirl) return;
        // Undoes the flood: it rose at 1 for 150 frames, and 1.5 for 100 frames lowers the water
        // by the same 150 pixels.
        move_water(1.5, 100);
        lurk(80);
    }

    void on_end_step() override {
        // `water` remembers the side the head was on, so each crossing counts once. Going down, a
        // touch is enough; coming up, the head's own point must have left the water.
        const bool plunges = !water && y > previous.y && touching<Waters>();
        const bool surfaces = water && y < previous.y && !at_point<Waters>(position());
        if (!plunges && !surfaces) return;
        water = plunges;
        start(breathes, plunges ? 5 : 0);
        const bool gently = stunned() || action == Action::rest || action == Action::flood || action == Action::whirl;
        if (!gently) BigSplash(game(), beside(0, 20));
    }

    void on_draw(const Painter& painter) const override {
        if (action == Action::none) return;
        draw_self(painter);
        draw_life(painter, life);
    }

    void touch_hero(Hero& player) {
        // The stomp counts only in `rest`; any other contact hurts the hero until the dragon is
        // stunned. take_stomp changes the action, so one landing cannot cost two lives.
        if (action == Action::rest && player.stomps(*this)) {
            player.bounce_off_head(*this);
            take_stomp();
        } else if (!stunned()) {
            player.hurt();
        }
    }

private:
    enum class Action { none, appear, stand, spit, flood, whirl, dive, lurk, attack, rest, hurt, die, drain, beached };
    enum Timer : TimerId { next_move, reloads, breathes, tide_turns };

    // Heights and places in its room.
    static constexpr double hover_height = 710, pool_left = 900, pool_bottom = 1100;
    static constexpr double tail_rest = 1020, lower_view = 833;
    // Depths under the arena's floor.
    static constexpr double lurking_depth = 48, hidden_depth = 96;

    // Relies on the order of the actions: `hurt` and all that follow it are harmless.
    bool stunned() const { return action >= Action::hurt; }
    const Path& circuit() const {
        // Life 4 takes the first path, 3 and 2 the second, and the last life the third.
        return world().path(life > 3 ? "path_dragon1" : life > 1 ? "path_dragon2" : "path_dragon3");
    }

    /// Calls an action with each segment and its place behind the head, from 1.
    void along_body(auto order) const {
        int place = 0;
        for (Dragonbody& segment : each<Dragonbody>()) order(segment, ++place);
    }

    void set_pace(double speed) {
        velocity.set_speed(speed);
        for (Dragonbody& segment : each<Dragonbody>()) segment.velocity.set_speed(speed);
    }

    void lower_body(double pixels) {
        y += pixels;
        for (Dragonbody& segment : each<Dragonbody>()) segment.move_to(segment.beside(0, pixels));
    }

    void look_ahead() {
        animate(Sprite::s_dragonhead, 0.4);
        rotation = 0;
    }

    void enter(Action next, int frames) {
        action = next;
        start(next_move, frames);
    }

    void make_next_move() {
        switch (action) {
            case Action::stand:
                if (life <= 1) return flood();
                // With 4 lives one volley comes before the dive, with 3 or 2 lives two. At life 3
                // the count goes 0, 1, 2, then the dive follows at speed 10; lurk sets it back to
                // 0.
                return volleys == (life > 3 ? 1 : 2) ? dive(Action::dive, life > 3 ? 9 : 10) : begin_volley();
            case Action::flood: return dive(Action::whirl, 9);
            case Action::lurk: return leap();
            case Action::die: return drain();
            case Action::beached: return give_up();
            default: return;
        }
    }

    void rise() {
        action = Action::appear;
        play(Sound::sound_monster);
        face(1);
        look_ahead();
        water = true;
        follow({.path = circuit(), .speed = dragon_rising_speed, .loops = true});
        // The segments set out 4 frames apart. At speed 10 that strings them 40 pixels apart along
        // the path, the same spacing leap uses.
        along_body([this](Dragonbody& segment, int place) { segment.rise_after(4 * place, circuit()); });
    }

    void hover() {
        look_ahead();
        coil.halt(*this);
        coil.hover(*this);
        // All segments leave the path at once, but start to circle 3 frames after one another,
        // which sends a wave down the body.
        along_body([](Dragonbody& segment, int place) { segment.hover_after(3 * place); });
    }

    void rear_up() {
        enter(Action::stand, 100);
        hover();
    }

    void begin_volley() {
        action = Action::spit;
        fireballs = 0;
        set_pace(1.5);
        draw_breath();
    }

    void draw_breath() { animate_from_start(Sprite::s_dragonspit, 0.4); }

    void spit() {
        const Point mouth = beside(-20, 15), prey{hero().x, hero().previous.y};
        // The head tilts toward the hero by 20 at most in this direction; a difference of 35
        // becomes 20. The flame has its own direction and is not bound by that limit.
        rotation = std::min(direction_between(position(), prey) - 180, 20.);
        auto& flame = create<Fireball>(mouth);
        flame.velocity.set_direction(direction_between(mouth, prey + Point{0, -10}));
        flame.lethal = true;
        frame_speed = 0.5;
        set_pace(2);
        ++fireballs;
        start(reloads, 10);
    }

    void end_volley() {
        enter(Action::stand, life > 3 ? 30 : 15);
        ++volleys;
        look_ahead();
    }

    void flood() {
        constexpr int rising_frames = 150;
        // The water rises for 150 frames and then stands for 40 before the whirl begins.
        enter(Action::flood, rising_frames + 40);
        audio().loop(Sound::sound_waterfall);
        set_pace(3);
        move_water(-1, rising_frames);
    }

    void move_water(double speed, int frames) {
        for (Waters& pool : each<Waters>()) {
            if (pool.x > pool_left && pool.y < pool_bottom) pool.velocity.set_y(speed);
        }
        start(tide_turns, frames);
    }

    void still_water() {
        move_water(0, 0);
        audio().stop(Sound::sound_waterfall);
        // The timer also ends the ebb after a whirl. By then the action has moved on, and the pace
        // of that later action must not be touched.
        if (action == Action::flood) set_pace(2);
    }

    void dive(Action kind, double speed) {
        action = kind;
        coil.resume(*this, circuit(), speed);
        for (Dragonbody& segment : each<Dragonbody>()) segment.dive(circuit(), speed);
    }

    void lurk(int frames) {
        enter(Action::lurk, frames);
        volleys = 0;
        // From 96 under the floor, stalk lifts the head by 1 a step to 48, which takes 48 frames
        // and fits into the shortest wait of 60.
        move_to({hero().previous.x, arena().y + hidden_depth});
        velocity.set(0, -1);
        rotation = -90;
    }

    void stalk() {
        // Within 4 pixels of the hero the head stands still across, so it does not shake from side
        // to side under him.
        velocity.set(std::abs(hero().x - x) > 4 ? toward_hero() : 0, y > arena().y + lurking_depth ? -1 : 0);
    }

    void leap() {
        action = Action::attack;
        face(x - hero().x);
        rotation = -90 * facing();
        play(Sound::sound_monster);
        hold_frame(2);
        const PathRide course{.path = world().path("path_dragonjump"), .speed = 14, .relative = true};
        // The segments line up 40, 80, 120 and so on below the head. All follow the same relative
        // course at the same speed, so the column keeps its shape through the leap.
        along_body([&](Dragonbody& segment, int place) { segment.leap(beside(0, 40 * place), facing(), course); });
        follow(course);
    }

    void rest() {
        action = Action::rest;
        hover();
    }

    // Sinking by 2 a step until 96 under the floor, in `rest` and `hurt` alike: a stomp that
    // leaves a life does not interrupt the way down, and the next rise starts from there.
    void sink_back() { y > arena().y + hidden_depth ? rise() : lower_body(2); }

    void take_stomp() {
        action = Action::hurt;
        animate(Sprite::s_dragonhurt, 0.3);
        play(Sound::sound_monster2);
        thud();
        set_pace(1);
        y += 5;
        // With lives left, the action stays `hurt` and sink_back carries on. At 0 the move to
        // `die` ends the sinking, and drain follows after 40 frames.
        if (--life > 0) return;
        // An ebb that is still running is left to end: water that sank further would not catch the falling hero.
        fade_music(game(), 0, 6000);
        enter(Action::die, 40);
    }

    void drain() {
        action = Action::drain;
        // The water falls at 1 a step, the same pace at which lower_arena moves the camera, the
        // walls and the arena.
        move_water(1, 0);
        for (Object& floor : each(type_of<fallplatform_act>())) static_cast<Actor&>(floor).active = 1;
    }

    void lower_arena() {
        const Object* tail = first(type_of<Dragonbody4>());  // The whole body sinks until the tail comes to rest.
        if (tail && tail->y < tail_rest) lower_body(1);
        ++view().y;
        // boss_start measures its deadly depth from this y. If it stayed behind, a hero going down
        // with the floor could pass 32 below it and be killed.
        ++arena().y;
        for (block_bossleft& wall : each<block_bossleft>()) ++wall.y;
        if (view().y >= lower_view) enter(Action::beached, 80);
    }

    void give_up() {
        // The body takes its place and facing from the head, so it must be created before the head
        // is destroyed. Destroying the segments leaves their tumbling pieces.
        leave_victim(beside(0, 26), {.sprite = Sprite::s_dragondie, .frame_speed = 0, .facing = facing()});
        play(Sound::sound_monster);
        destroy_all<Waters>();
        destroy_all<Dragonbody>();
        destroy();
    }

    void breathe() {
        create(type_of<bubbles>(), beside(0, -10));
        start(breathes, random().real(10, 30));
    }

    Action action = Action::none;
    Coil coil;
    int fireballs = 0;  ///< Of this volley.
    int volleys = 0;    ///< Since the last leap.
};

namespace {
const auto definition = define<Dragon, boss>("Dragon").sprite(Sprite::s_dragonhead).touches<Hero>(&Dragon::touch_hero);
}

}  // namespace acornaut
