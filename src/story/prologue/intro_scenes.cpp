// The prologue's rooms of pure cinema, but for the garden: the treasure map, the Boss on his screen, the hero's ship
// reaching the sunny planet and coming down by a mountain, and later the villains' ship lifting away from it.
#include "scenery/mountain_backdrop.h"
#include "sprites/bosses/robot/robot.h"
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/shapes.h"
#include "sprites/story/boss.h"
#include "sprites/story/prologue/map.h"
#include "sprites/story/prologue/planets.h"
#include "sprites/story/prologue/rubble.h"
#include "sprites/story/prologue/villain_ship.h"
#include "sprites/story/ship.h"
#include "story/prologue/boss_screen.h"

namespace acornaut {

// Only declared here, because the villains' scene needs the type for type_of alone, to name a
// speaker. The full class would be needed if this file ever created one or called into it.
class Boltonhead;

namespace {

constexpr ParticleLook glow_spark(Spread size, Spread life, Spread direction, Spread speed, double gravity = 0,
                                  double gravity_direction = heading::down) {
    // The casts are required. Braces refuse a narrowing from double to float unless the value is a
    // constant expression, and a parameter never is one, even inside a constexpr function.
    return {.sprite = Sprite::s_glow,
            .colour = mix(colour::red, colour::yellow),
            .size = size,
            .life = life,
            .alpha = {1, 0},
            .direction = direction,
            .speed = speed,
            .gravity = static_cast<float>(gravity),
            .gravity_direction = static_cast<float>(gravity_direction)};
}

// Gravity always pulls to the left here, whatever direction the particles set out in, so a caller
// chooses its strength but not its heading. Unlike glow_spark, the fade comes from the caller too.
constexpr ParticleLook flame(Spread size, Spread life, Spread direction, Spread speed, Fade alpha, double gravity) {
    return {.sprite = Sprite::shape_sphere,
            .colour = mix(colour::red, colour::yellow),
            .size = size,
            .life = life,
            .alpha = alpha,
            .direction = direction,
            .speed = speed,
            .gravity = static_cast<float>(gravity),
            .gravity_direction = heading::left};
}

}  // namespace

// Starts the picture's opening animation and the caller's timer together. After 30 frames that
// timer must reach flicker_boss_screen, which stops the animation. The caller has to route its
// side timer there, or the opening animation is never halted and the face never settles.
npc& switch_on_boss_screen(Actor& scene, Point at, TimerId flicker) {
    npc& screen = scene.create<npc>(at);
    screen.animate_from_start(Sprite::s_bossscreen, 0.3);
    screen.set_scale(2);
    scene.start(flicker, 30);
    return screen;
}

// Each call shows one face and starts the timer for the next, so the flicker lives only as long as
// the calls keep coming. A blink or wink lasts 2 frames and the resting face at least 20.
void flicker_boss_screen(npc& screen, Actor& scene, TimerId flicker) {
    enum Face { resting = 6, blink = 7, wink = 8 };
    screen.frame_speed = 0;
    // The frame on show is the only memory of whose turn it is. From resting (6) the test fails
    // and a blink (7) or wink (8) is picked; on the next call it holds and the face goes back to
    // 6. Renumbering the sprite's frames means changing the enum with them.
    if (whole(screen.frame) == blink || whole(screen.frame) == wink) {
        screen.hold_frame(resting);
        scene.start(flicker, 20 + scene.looks().between(0, 39));
    } else {
        screen.hold_frame(scene.looks().pick({blink, wink}));
        scene.start(flicker, 2);
    }
}

// The treasure map, told by a narrator over the dark.

enum class MapStage { waiting, telling, showing = 2, hiding = 3 };

// The beats move the stages on, and direct fades the map according to the stage it finds. Each
// stage's length is given when it is entered, so the numbers in on_beat have to leave room for the
// fades.
class cs_map final : public Scene<MapStage> {
    using Stage = MapStage;
    double alpha_of_map = 0;

    void on_create() override { enter(Stage::waiting, 80); }

    void set_up() override { fade_music(game(), 0, 500); }

    void direct() override {
        if (!hero().taken_over()) hide_hero();
        // A full fade takes 100 steps of 0.01. Showing lasts 300 frames, so the map stands at full
        // strength for about 200 of them, while hiding lasts 100, just enough to bring it back to
        // 0 before the next room is called.
        if (index == Stage::showing) approach(alpha_of_map, 1, 0.01);
        if (index == Stage::hiding) approach(alpha_of_map, 0, 0.01);
    }

    void on_beat() override {
        switch (index) {
            case Stage::waiting:
                say(*this,
                    {{.text = "Long ago, the sunny planet's daylight was sealed in three crystals, in the moon temple.",
                      .speaker = type_of<block>(),
                      .automatic = 120,
                      .pause = 40},
                     {"The way in was drawn on one map, with one key. Both were lost... until today.", {}, 120}},
                    Hold::lock);
                // Matches the speech above: 120 for the first line, 40 of pause and 120 for the
                // second make 280. Longer lines need a longer stage, or the map begins to appear
                // while the narrator is still speaking.
                return enter(Stage::telling, 280);
            case Stage::telling: return enter(Stage::showing, 300);
            case Stage::showing: return enter(Stage::hiding, 100);
            case Stage::hiding: return Fade_level(game(), 1, Room::Intro2);
        }
    }

    void on_draw(const Painter& painter) const override {
        // Measured from the view's corner, so the map stays in the middle of the picture wherever
        // the view happens to be in the room.
        const Point centre = view().corner() + Point{View::width / 2, View::height / 2};
        painter.sprite(Sprite::s_map, 0, centre, {.alpha = alpha_of_map, .scale = {1.5, 1.5}});
    }
};

// On the villains' ship, Bolton tells the Boss on his screen where the map has gone.

enum class ScreenStage { waiting, switching_on, screen_on, talking, leaving };

// Control passes between beats and direct: a beat opens switching_on, direct makes the screen, a
// later beat starts the talk, and direct watches for its end.
class cs_shipscreen final : public Scene<ScreenStage> {
    using Stage = ScreenStage;
    static constexpr TimerId flicker = 1;
    Ref<npc> screen;

    void on_create() override {
        Music(game(), Sound::music_villains, 1000);
        enter(Stage::waiting, 40);
    }

    void direct() override {
        if (!hero().taken_over()) hide_hero();
        if (index == Stage::switching_on) {
            screen = switch_on_boss_screen(*this, {160, 112}, flicker);
            // Entered at once so that the next frame does not make a second screen. No length is
            // given, so the 80 frames begun with switching_on run on, and it is their beat that
            // finds the stage at screen_on and starts the talk.
            enter(Stage::screen_on);
        } else if (index == Stage::talking && !talking()) {
            Fade_level(game(), 2, Room::Prologue_orbit);
            // Leaving the talking stage here keeps the fade from being asked for again on each
            // frame after the talk is over.
            enter(Stage::leaving);
        }
    }

    void on_beat() override {
        if (index == Stage::waiting) return enter(Stage::switching_on, 80);
        if (index != Stage::screen_on) return;
        const npc* boss = find(screen);
        say(*this,
            {{"Sir! Somebody has posted the temple's map. To a gardener!", type_of<Boltonhead>()},
             {"POSTED?! Then we follow the post, Bolton. Wherever that map goes, the temple opens.", *boss},
             {"Let the gardener do the digging, Bolton. I shall do the taking."}},
            Hold::lock);
        enter(Stage::talking);
    }

    void on_side_timer(TimerId timer) override {
        // If the screen is gone nothing restarts the timer, and the flicker simply ends.
        if (npc* face = find(screen)) flicker_boss_screen(*face, *this, timer);
    }
};

// The hero's ship reaches the planet and its moon, and dwindles toward them.

enum class OrbitStage { dark = 7, music = 8, waiting = 9, lifting = 10, drifting = 11, leaving = 12 };

// One npc plays the ship in both halves. It is made small and grows while drifting, then is
// dressed again as the view from behind and shrinks away while leaving.
class cs_intro final : public Scene<OrbitStage> {
    using Stage = OrbitStage;
    Ref<npc> ship, planet, moon;

    void on_create() override { enter(Stage::dark, 1); }

    void direct() override {
        if (!hero().taken_over()) hide_hero();
        if (index == Stage::drifting) approach();
        if (index == Stage::leaving) fly_off();
    }

    void on_beat() override {
        BackgroundSlot& stars = world().scenery.backgrounds[0];
        switch (index) {
            case Stage::dark: Music(game(), Sound::music_space, 0); return enter(Stage::music, 140);
            case Stage::music: return enter(Stage::waiting, 110);
            case Stage::waiting:
                global().backshift = false;
                stars.speed = {0.5, 0.5};
                if (fade_in* veil = first<fade_in>()) {
                    veil->number = 0;
                    veil->time = 3;
                }
                return enter(Stage::lifting, 165);
            case Stage::lifting:
                stars.speed = {0, 0.5};
                ship = come_from_afar();
                // Larger depths lie further back, so the planet at 5 passes behind the moon at 4,
                // and the ship at -4 is in front of both. The planet also moves a little faster:
                // over the 300 frames of drifting it goes 150 pixels right and 60 up, the moon 120
                // and 30.
                planet = drifter(Sprite::s_planetbig, {-250, 350}, {0.5, -0.2}, 5);
                moon = drifter(Sprite::s_planetmoon, {-130, 180}, {0.4, -0.1}, 4);
                return enter(Stage::drifting, 300);
            case Stage::drifting: {
                npc& hull = *find(ship);
                // Everything the approach changed has to be set afresh here: picture, scale,
                // rotation, place and course. Without the new scale, for instance, the rear view
                // would start at the size the approach ended with, about 1.5, instead of 5.
                hull.animate(Sprite::s_shipback, 0);
                hull.hold_frame(1);
                hull.set_scale(5);
                hull.rotation = 0;
                hull.move_to({440, 200});
                hull.velocity.aim(170, 13);
                hull.friction = 0.2;
                hull.depth = -4;
                return enter(Stage::leaving, 50);
            }
            case Stage::leaving: return Fade_level(game(), 3, Room::Prologue_mountain);
        }
    }

    npc& drifter(SpriteId picture, Point at, Point speed, int at_depth) const {
        npc& body = prop(picture, at, at_depth);
        body.velocity.set(speed.x, speed.y);
        return body;
    }

    // Far off at first, in the corner where it is made, with the hero at its window: it grows as it nears and sweeps
    // past the view, and the next picture shows it from behind.
    static constexpr double far_scale = 0.12;
    // Growth compounds each frame. Over the 300 frames of drifting, 1.0085 multiplies the scale by
    // about 12.7, taking it from 0.12 to roughly 1.5. A small change to this factor or to the
    // stage's length shifts the final size a great deal.
    static constexpr double nearing = 1.0085;

    Ref<npc> come_from_afar() {
        npc& hull = create<npc>({0, 0});
        hull.animate(Sprite::s_ship, 0);
        hull.hold_frame(1);
        hull.set_scale(far_scale);
        hull.rotation = -18;
        hull.velocity.set(0.85, 0.42);
        hull.depth = -4;
        return hull;
    }

    // Offsets and particle sizes are all multiplied by the current scale, so the flame stays fixed
    // to the nozzle and in proportion as the hull grows.
    void approach() {
        npc* hull = find(ship);
        if (!hull) return;
        hull->set_scale(hull->scale_x * nearing);
        hull->velocity.scale(1.0015, 1.0015);
        const double size = hull->scale_x;
        // The flame trails up and back from its nozzle, as it will once it has turned away.
        const Point nozzle = hull->beside(-30 * size, -10 * size);
        emit(Layer::front, flame({size / 8, size / 4}, {8, 14}, {100, 160}, {1, 2}, {1, 0}, 0.2),
             Region(nozzle, hull->beside(-24 * size, 2 * size)), 3);
    }

    void fly_off() {
        npc* hull = find(ship);
        if (!hull) return;
        // The flame streams from where the ship was, but already at the size of the ship it has shrunk to.
        const double size = hull->scale_x;
        const Region nozzle(hull->beside(0, -5 * size), hull->beside(5 * size, 5 * size));
        // Stops the shrinking near 0.001 so the scale does not dwindle without end. The 50 frames
        // of leaving take it from 5 to about 0.08, but direct goes on calling this while the fade
        // runs.
        if (above(size, 0.001)) hull->set_scale(size * 0.92);
        const double shrunk = hull->scale_x;
        emit(Layer::front, flame({shrunk / 5, shrunk / 4}, {10, 20}, {0, 359}, {0.1, 0.5}, 1, 0.2), nozzle, 3);
    }
};

// The hero's ship streaks past, then comes down far off by the mountain.

enum class LandingStage { streaking, descending, settling, landed, leaving };

// The scene object is itself the ship: its own velocity, scale and rotation are what fly, and
// draw_self shows it.
class cs_mountain final : public Scene<LandingStage> {
    using Stage = LandingStage;
    static constexpr ParticleLook exhaust = flame({0.1, 0.5}, {20, 40}, {90, 180}, {1, 2}, {1, 0}, 0.2);
    static constexpr ParticleLook sparks = glow_spark({0.2, 0.7}, {8, 10}, {-20, 80}, {0.2, 0.4}, 0.1, 45);

    void on_create() override {
        velocity.aim(-45, 13);
        enter(Stage::streaking, 70);
    }

    void direct() override {
        if (!hero().taken_over()) hide_hero();
        if (index == Stage::streaking) emit(Layer::rear, exhaust, Region(beside(-30, -10), beside(0, 20)), 3);
        if (index == Stage::descending) emit(Layer::rear, sparks, position(), 2);
    }

    void on_beat() override {
        switch (index) {
            case Stage::streaking:
                // The ship is moved and shrunk between two stages, after 70 frames at speed 13
                // have carried it 910 pixels along its first course. The negative scale_x mirrors
                // the picture so that it faces left.
                move_to({345, 68});
                scale_x = -0.1;
                scale_y = 0.1;
                // This course decides the landing place. Heading 220 moves it about 0.77 left and
                // 0.64 down a frame. After 150 frames at speed 1 and 50 at speed 0.5 it has gone
                // from (345, 68) to about (211, 180). cs_mountain2 draws the landed ship at (210,
                // 180) with the same scale and rotation, so change them together.
                velocity.aim(220, 1);
                return enter(Stage::descending, 150);
            case Stage::descending:
                rotation = 340;
                velocity.set_speed(0.5);
                return enter(Stage::settling, 50);
            case Stage::settling: velocity.stop(); return enter(Stage::landed, 20);
            case Stage::landed: Fade_level(game(), 2, Room::Prologue_1); return enter(Stage::leaving);
            case Stage::leaving: return;
        }
    }

    void on_draw(const Painter& painter) const override {
        const bool stirring = index == Stage::descending || index == Stage::settling;
        // The ash stays on the ground line at y 183 and only follows the ship's x. Coming from x
        // 345, the ship passes 250 some 124 frames into its descent, so the ash shows just for the
        // end of it.
        if (stirring && x < 250) painter.sprite(Sprite::s_ash, 0, {x, 183}, {.alpha = 0.5, .scale = {2, 0.5}});
        draw_self(painter);
    }
};

// The villains' ship hovers by the mountain and draws its claw back up.

enum class LiftStage { lifting, leaving };

// Here too the scene object is the ship. It bobs on a side timer while a single beat ends the
// scene, and the arm is drawn by hand from offset.
class cs_mountain2 final : public Scene<LiftStage> {
    using Stage = LiftStage;
    static constexpr TimerId hovers = 1;
    static constexpr ParticleLook sparks = glow_spark({0.6, 1}, {10, 20}, {-100, -20}, {1, 2});
    double offset = 0;  ///< How far the claw's arm has been drawn up.

    void on_create() override {
        velocity.set_y(-0.2);
        start(hovers, 10);
        enter(Stage::lifting, 150);
    }

    void direct() override {
        if (!hero().taken_over()) hide_hero();
        emit(Layer::rear, sparks, Region(beside(15, 20), beside(25, 30)), 3);
        // Over the 150 frames of lifting this adds up to 75, so the arm rises from 100 pixels
        // below the ship to 25 below and then stays there through the fade.
        if (index == Stage::lifting) offset += 0.5;
    }

    void on_beat() override {
        enter(Stage::leaving);
        Fade_level(game(), 2, Room::Prologue_3);
    }

    void on_side_timer(TimerId) override {
        // At 0.2 pixels a frame for 10 frames the ship rises 2 pixels, and the reversal brings it
        // back down, so it never drifts from its place. The timer has to be started again each
        // time for the next turn.
        velocity.scale(1, -1);
        start(hovers, 10);
    }

    void on_draw(const Painter& painter) const override {
        // The order of drawing matters: the arm comes first so the hull covers its upper end, then
        // the mountain goes over both, and the hero's landed ship goes over the mountain.
        painter.sprite(Sprite::s_clawarm, 0, beside(0, 100 - offset), {.scale = {0.2, 0.5}});
        draw_self(painter);
        painter.sprite(Sprite::s_mountain, 0, {0, 0});
        painter.sprite(Sprite::s_ship3, 0, {210, 180}, {.scale = {-0.1, 0.1}, .rotation = 340});
    }
};

namespace {
const auto map_definition = define<cs_map, Cutscene>("cs_map").depth(-20);
const auto screen_definition = define<cs_shipscreen, Cutscene>("cs_shipscreen");
const auto orbit_definition = define<cs_intro, Cutscene>("cs_intro");
// The two mountain scenes are given a sprite because draw_self draws them as ships; the other
// scenes draw or create their pictures themselves.
const auto landing_definition = define<cs_mountain, Cutscene>("cs_mountain").sprite(Sprite::cs_mountain).depth(2);
const auto lift_definition = define<cs_mountain2, Cutscene>("cs_mountain2").sprite(Sprite::cs_mountain2).depth(2);
}  // namespace

}  // namespace acornaut
