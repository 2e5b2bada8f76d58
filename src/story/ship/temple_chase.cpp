// The run through the villains' hold. Bolton builds his walking machine and chases the hero, who carries the crystal
// ball, to the end of the deck. There the machine's shot breaks the ball into three crystals and glances off into a
// pressure tank, which comes down on the machine; the floor gives way, the hero drifts out into space, and a little
// ship picks him up just before Bolton shoots it down over the planet.
#include "bosses/chase/bolton_machine.h"
#include "core/terrain/blocks.h"
#include "scenery/space_backdrop.h"
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"
#include "sprites/shapes.h"
#include "sprites/story/crystals.h"
#include "sprites/story/prologue/planets.h"
#include "sprites/story/prologue/villain_ship.h"
#include "sprites/story/ship.h"
#include "story/cast/villains.h"
#include "story/kit/scene.h"
#include "story/prologue/temple.h"
#include "story/ship/ship_music.h"
#include "world/carried/pickup.h"

namespace acornaut {

/// Falls on whatever stands under it once the shot has knocked it loose, turning as it goes.
class Pressuretank final : public Actor {
public:
    void knock_loose() { gravity = 0.5; }
    void land_on(Bolton_boss& machine);

    // Its turn equals its falling speed, so it hangs still until knock_loose gives it gravity.
    void on_step() override { rotation += velocity.y(); }
};

// The scene compares these by order as well as by name: the stop at the deck's end covers what
// lies between cornered and shooting, the planet rises from drifting on, and the flames burn from
// rescue on. A new stage needs a number that puts it on the right side of those limits.
enum class ChaseStage {
    waiting = -1,
    spotted = 0,
    panning = 1,
    warning = 2,
    assembling = 3,
    boasting = 4,
    running = 5,
    cornered = 6,
    backing_off = 7,
    gloating = 8,
    arming = 10,
    charging = 11,
    shooting = 12,
    crashing = 13,
    drifting = 14,
    rescue = 15,
    aboard = 16,
    farewell = 17,
    aiming = 18,
    firing = 19,
    shot_down = 20,
};

// The story moves on in two ways. direct looks each frame for things of no fixed length, such as a
// finished speech or a position reached, and on_beat takes over when a stage's count of frames
// runs out. A stage entered without a count therefore needs direct, or a beat already running, to
// get any further.
class cs_templechase final : public Scene<ChaseStage> {
public:
    void machine_crashed() { start(beat, 50); }
    bool tank_may_fall() const { return index == Stage::crashing; }

private:
    using Stage = ChaseStage;

    static constexpr double trigger_x = 1200, deck_end = 4260, machine_stops = 4096, space_from = 3676;
    static constexpr Point henchman_at{1104, 128}, gate_at{1152, 160}, tank_at{4088, 140};

    void on_create() override {
        take_save_id();
        index = Stage::waiting;
    }

    void on_room_start() override {
        pick_crystalball& held = create<pick_crystalball>(position());
        hero().carry(held);
        ball = held;
    }

    void direct() override {
        // back_off sets him walking backwards, and this halts him once he is past 4260. It holds
        // from backing_off through charging.
        if (index > Stage::cornered && index < Stage::shooting && hero().x > deck_end) {
            hero().blocked = blocked_free;
            hero().velocity.set_x(0);
        }
        if (index >= Stage::drifting) offset += 0.5;
        if (index >= Stage::rescue) stream_flames();

        switch (index) {
            case Stage::waiting:
                if (hero().x > trigger_x) spot_the_hero();
                return;
            // No count is given here because the 60 frames started by spot_the_hero are still
            // running. They end in panning, where on_beat calls warn.
            case Stage::spotted: pan_from_hero({-1.5, -1}); return enter(Stage::panning);
            case Stage::warning:
                if (!talking()) build_the_machine();
                return;
            case Stage::boasting:
                if (!talking()) let_the_chase_begin();
                return;
            case Stage::running:
                if (machine().x > machine_stops) {
                    machine().stand_still();
                    enter(Stage::cornered, 1);
                }
                return;
            case Stage::backing_off:
                // Without the running test, the one-frame beat could be started afresh on each
                // frame that the camera stands at its mark.
                if (!running(beat) && find(pan)->stop_at({4112, 224})) start(beat, 1);
                return;
            case Stage::gloating:
                if (!talking()) {
                    machine().build_cannon();
                    enter(Stage::arming, 80);
                }
                return;
            case Stage::charging:
                find(charge)->move_to({find(charge)->x, machine().muzzle().y});
                flare(EffectSize::medium, *find(charge));
                return;
            case Stage::shooting: return follow_the_shot();
            case Stage::farewell:
                if (!talking()) take_aim();
                return;
            case Stage::rescue:
                if (find(ship)->x > hero().x) come_aboard();
                return;
            case Stage::aiming:
            case Stage::firing: return follow_the_beam();
            default: return;
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::panning: return warn();
            case Stage::assembling: return boast();
            case Stage::cornered: return back_off();
            case Stage::backing_off: return gloat();
            case Stage::arming: return charge_up();
            case Stage::charging: return shoot();
            case Stage::crashing: return sink_into_space();
            case Stage::drifting: return send_the_rescue();
            case Stage::aboard:
                say(*this, {{"Leaving?#Do let me see you off.", type_of<Bolton_boss>(), 40}}, Hold::lock);
                return enter(Stage::farewell);
            case Stage::aiming: return fire_the_beam();
            case Stage::shot_down: return Fade_level(game(), 4, Room::Level_1a);
            default: return;
        }
    }

    void spot_the_hero() {
        global().backshift = false;
        save_once();
        take_carrier();
        create<Boltonhead>(henchman_at);
        sound_the_alarm(game(), Sound::music_boss2);
        enter(Stage::spotted, 60);
    }

    void warn() {
        hero().face(-1);
        find(pan)->velocity.stop();
        Talk(game(), 1, 60);
        say(*this,
            {{"Ah, the gardener. That ball belongs to my employer, and so, as of today, does daylight.",
              type_of<Boltonhead>()},
             {"Put it down, please. No? Then I am afraid I shall have to get rather bigger."}},
            Hold::lock);
        enter(Stage::warning);
    }

    void build_the_machine() {
        Boltonhead& head = *first<Boltonhead>();
        // By these numbers the leap tops out after 19 frames, about 90 pixels up, well inside the
        // 120 frames before he boasts.
        head.velocity.set_y(-9.5);
        head.gravity = 0.5;
        head.become<Bolton_boss>();
        enter(Stage::assembling, 120);
    }

    void boast() {
        Talk(game(), 0, 60);
        sound_the_alarm(game(), Sound::music_race);
        say(*this, {{"Run, little gardener.#I am right behind you.", type_of<Bolton_boss>(), 60}});
        enter(Stage::boasting);
    }

    void let_the_chase_begin() {
        // One cell wide and seven high, to the left of the trigger at 1200, the wall shuts off the
        // way back.
        lay<block>(*this, gate_at, TerrainCell::size, 7 * TerrainCell::size);
        destroy(pan);
        machine().set_off_in(40);
        enter(Stage::running);
    }

    void back_off() {
        take_carrier();
        Hero& carrier = hero();
        // Caught in mid-jump, he must not fall through the deck while frozen.
        carrier.blocked = blocked_frozen;
        carrier.gravity = 0;
        carrier.velocity.set(1.5, 0);
        // The walk is played in reverse while he moves right and looks left, so he backs away from
        // the machine.
        carrier.animate(Sprite::EPwalk, -0.5);
        carrier.face(-1);
        pan_from_hero({-1.5, -1});
        enter(Stage::backing_off);
    }

    void gloat() {
        find(pan)->velocity.stop();
        say(*this,
            {{"End of the deck, gardener.", type_of<Bolton_boss>(), 40},
             {"The ball, please. Or else!", type_of<Bolton_boss>(), 40}},
            Hold::lock);
        enter(Stage::gloating);
    }

    void charge_up() {
        play(Sound::sound_charge);
        // The prop has a blank picture and serves as a moving point at which the flares are drawn.
        charge = prop(Sprite::s_blank, machine().muzzle(), depths::front_particles);
        enter(Stage::charging, 60);
    }

    void shoot() {
        play(Sound::sound_zap);
        // Slow motion lasts until hit_the_tank puts the full speed back, so a new way out of this
        // stage would have to do the same.
        world().frames_per_second = World::full_speed / 2;
        npc& shot = *find(charge);
        shot.move_to({shot.x, hero().y - 20});
        shot.mask = Sprite::s_bbox;
        shot.head_for(hero().beside(0, -20), 10);
        machine().move_to(machine().beside(-4, 0));
        enter(Stage::shooting);
    }

    void follow_the_shot() {
        npc* shot = find(charge);
        if (!shot) return;
        flare(EffectSize::large, *shot);
        pickup* held = find(ball);
        // `broken` lets this happen once. The ball breaks as the shot comes within 5 of the hero:
        // with him at 4262, that is past 4257. The ball itself must be beyond 4000, near the end
        // of the deck.
        if (!broken && held && shot->x > hero().x - 5 && held->x > 4000) break_the_ball(*held, *shot);
        // This comes last because hitting the tank destroys the shot, which must not be used
        // afterwards.
        if (Pressuretank* tank = first<Pressuretank>(); broken && tank && shot->meets(*tank)) hit_the_tank(*tank);
    }

    void break_the_ball(pickup& held, npc& shot) {
        broken = true;
        play(Sound::sound_glassbreak);
        effect(Layer::front, Effect::ring, EffectSize::large, colour::white, held.beside(0, -8));
        Firework(game(), held.beside(0, -10), colour::cyan, colour::white);
        shot.head_for(tank_at, shot.velocity.speed());
        constexpr std::tuple<SpriteId, Colour, double> shards[]{{Sprite::s_crystal1, colour::red, 100},
                                                                {Sprite::s_crystal2, colour::green, 95},
                                                                {Sprite::s_crystal3, colour::blue, 105}};
        for (const auto& [picture, hue, direction] : shards) {
            Crystal& crystal = create<Crystal>(held.position());
            crystal.sprite = picture;
            crystal.colour = hue;
            crystal.velocity.aim(direction, 6);
            crystal.gravity = 0.2;
        }
        // The ball is not destroyed but set aside at the far left. It has to leave the hero's
        // hands as well, or he would go on carrying what now lies in pieces.
        held.move_to({10, held.y});
        held.picked = false;
        hero().empty_hands();
    }

    void hit_the_tank(Pressuretank& tank) {
        effect(Layer::front, Effect::explosion, EffectSize::large, colour::white, {machine().x, view().y - 10});
        Shake(game(), endless, true);
        world().frames_per_second = World::full_speed;
        destroy(charge);
        // The stage changes before the tank is loosened, since land_on ignores a touch in any
        // stage but crashing.
        enter(Stage::crashing);
        tank.knock_loose();
    }

    void sink_into_space() {
        for (Crystal& crystal : each<Crystal>()) {
            crystal.gravity = 0;
            crystal.velocity.set(0, 3);
        }
        view_pan& camera = *find(pan);
        // The fall is handed from the camera to the backdrop. After 50 frames at a gravity of 0.2
        // the camera sinks at about 10, so the backdrop runs up at 10 while the view stands still.
        // The velocity has to be read before the halt.
        world().scenery.backgrounds[0].speed.y = -camera.velocity.y();
        camera.halt();
        hero().gravity = 0;
        hero().velocity.set(0, 0.5);
        machine().halt();
        enter(Stage::drifting, 80);
    }

    void send_the_rescue() {
        npc& rescuer = prop(Sprite::s_ship, view().corner() + Point{-50, 200}, depths::hero - 1);
        rescuer.hold_frame(3);
        rescuer.head_for(hero().beside(0, -10), 10);
        // direct reads this handle without a test during rescue, so it is filled before the stage
        // changes.
        ship = rescuer;
        play(Sound::sound_airattack);
        enter(Stage::rescue);
    }

    /// He climbs in as it flies past, and it keeps its course.
    void come_aboard() {
        Hero& passenger = hero();
        passenger.sprite = Sprite::s_blank;
        passenger.gravity = 0;
        // The hidden hero flies on at 10, the same speed as the ship, and his position later
        // serves as the target for the beam.
        passenger.velocity.aim(335, 10);
        enter(Stage::aboard, 1);
    }

    void take_aim() {
        // Both are brought to one height, 80 above the machine, and keep their x. They must match,
        // because the beam is aimed by the hero while the ship is what is seen to be hit.
        const double height = machine().y - 80;
        npc& rescuer = *find(ship);
        hero().move_to({hero().x, height});
        rescuer.move_to({rescuer.x, height});
        hero().velocity.stop();
        rescuer.velocity.stop();
        rescuer.hold_frame(0);
        play(Sound::sound_charge);
        beam = prop(Sprite::s_blank, machine().muzzle(), depths::front_particles);
        enter(Stage::aiming, 60);
    }

    void fire_the_beam() {
        play(Sound::sound_zap);
        find(beam)->head_for(hero().beside(30, 10), 15);
        machine().move_to(machine().beside(-10, 0));
        machine().gravity = 1;
        // The camera climbs a little as it chases the beam: the little ship waits high above the machine, and held
        // level the view would see it shot down under the hearts and coins at its top edge.
        find(pan)->velocity.set(15, -2);
        enter(Stage::firing);
    }

    void follow_the_beam() {
        npc* shot = find(beam);
        if (!shot) return;
        flare(EffectSize::medium, *shot);
        // While aiming there is just the flare. In flight the hit comes 10 short of the point
        // aimed at: with the hero at 4500 the beam heads for 4530, and the ship is struck once it
        // passes 4520.
        if (index != Stage::firing || shot->x <= hero().x + 20) return;
        destroy(beam);
        Explode(game(), hero().beside(30, 10));
        npc& wreck = *find(ship);
        wreck.hold_frame(1);
        wreck.velocity.set(2, 1);
        wreck.gravity = 0.1;
        find(pan)->velocity.stop();
        enter(Stage::shot_down, 80);
    }

    void stream_flames() const {
        const npc* rescuer = find(ship);
        if (!rescuer) return;
        constexpr ParticleLook flame{.sprite = Sprite::shape_sphere,
                                     .colour = mix(colour::red, colour::yellow),
                                     .size = {0.1, 0.5},
                                     .life = {20, 40},
                                     .alpha = {1, 0},
                                     .direction = {110, 250},
                                     .speed = {1, 2},
                                     .gravity = 0.2,
                                     .gravity_direction = heading::left};
        const Point tail = rescuer->beside(-30, 0);
        emit(Layer::rear, flame, Region(tail + Point{0, -15}, tail + Point{0, 15}, Region::Form::line), 3);
    }

    void flare(EffectSize size, const Actor& at) const {
        effect(Layer::front, Effect::flare, size, colour::white, at.position());
    }

    void take_carrier() {
        Hero& carrier = hero();
        // He is given the ball again after take_over, so he holds it through the scene whatever
        // that call does to his hands. With the ball gone he is merely taken over.
        carrier.take_over();
        if (pickup* held = find(ball)) carrier.carry(*held);
    }

    void pan_from_hero(Point speed) {
        // `pan` knows the newest camera alone, so an earlier one should be destroyed first, as
        // let_the_chase_begin does.
        view_pan& camera = create<view_pan>(hero().position());
        camera.velocity.set(speed.x, speed.y);
        pan = camera;
    }

    // Valid from build_the_machine on; before that there is no machine to return.
    Bolton_boss& machine() const { return *first<Bolton_boss>(); }

    void on_draw(const Painter& painter) const override {
        // Space also shows when his health runs out, wherever he is. The planet starts 450 below
        // the top of the view and rises half a pixel a frame, so after the 80 frames of drifting
        // it is at 410.
        if (hero().x <= space_from && global().health > 0) return;
        const Point corner = view().corner();
        painter.sprite(Sprite::bg_space, 0, corner);
        painter.sprite(Sprite::s_planetbig, 0, corner + Point{160, 450 - offset});
    }

    Ref<pickup> ball;
    Ref<view_pan> pan;
    Ref<npc> charge, beam, ship;
    double offset = 0;    ///< How far the planet has risen into view.
    bool broken = false;  ///< The ball lies in pieces.
};

void Pressuretank::land_on(Bolton_boss& machine) {
    auto* chase = first<cs_templechase>();
    if (!chase || !chase->tank_may_fall() || machine.crushed()) return;
    machine.crush(*this);
    // crush may leave the machine standing, so the result is asked for, and until it holds a later
    // touch tries again. After that the cameras start to fall and the 50 frames before
    // sink_into_space begin.
    if (!machine.crushed()) return;
    for (view_pan& camera : each<view_pan>()) camera.gravity = 0.2;
    chase->machine_crashed();
}

namespace {
// So great a depth puts the scene's drawing behind the other actors, where space belongs.
const auto definition = define<cs_templechase, Cutscene>("cs_templechase").depth(1000030);
const auto tank_definition = define<Pressuretank, Actor>("Pressuretank")
                                 .sprite(Sprite::Pressuretank)
                                 .depth(7)
                                 .touches<Bolton_boss>(&Pressuretank::land_on);
}  // namespace

}  // namespace acornaut
