// The mole's depot. A floor switch bursts the water main, whose fountain lifts the hero to the gallery; there Cassy
// waits, watches the drillmen load the mole's van, and the two of them jump in with the cargo.
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"
#include "sprites/enemies/city/drillman.h"
#include "sprites/shapes.h"
#include "story/city/cassy.h"
#include "story/city/van.h"
#include "story/kit/scene.h"

namespace acornaut {

class Mushroom;
class windblock;

namespace {

constexpr int burst_pipe_layer = 999996, whole_pipe_layer = 999997;
constexpr Point pipe_tiles[]{{232, 273}, {226, 273}, {232, 266}, {226, 266}};
constexpr Point updraft_place{224, 112};
constexpr Point fountain_mouth{230, 207};
constexpr double hearing = 320;
constexpr double dim_line = 336, dimness = 0.3;
// The scene starts once the hero is past trigger_x and above trigger_y, y growing downwards. He
// then walks at 2 a step until his x exceeds stopping_x, so from 722 he stops at 740.
constexpr double trigger_x = 720, trigger_y = 288, stopping_x = 738, into_van = 868;
// The porters climb in here: the room parks the van with its open hatch, 19 to 43 right of its origin, around this x.
constexpr double hatch_x = 885;
constexpr Point guard_post{848, 288}, porters_start{976, 256};
// A depth greater than that of both pipe layers. It is also far over the 100 by which
// hop_into_van() knows a porter who is already inside.
constexpr int behind_everything = 1000001;

// The fountain: bright streaks shooting up through a cloud of droplets that glint and fall back.
constexpr ParticleLook spray_streaks{.sprite = Sprite::shape_line,
                                     .colour = Hues(Colour::hex(0xbdf4ff), Colour::hex(0xffffff)),
                                     .size = {0.25, 0.4},
                                     .life = {30, 45},
                                     .alpha = {0.9, 0},
                                     .direction = {86, 94},
                                     .speed = {8, 9.5},
                                     .gravity = 0.2,
                                     .points_ahead = true};
// The drops outlive their climb: at speeds of 6 to 9 against gravity 0.2 they peak after 30 to 45
// steps but last 50 to 70, so they are seen falling. The streaks need 40 steps or more to peak and
// last only 30 to 45, so they fade around the top.
constexpr ParticleLook spray_drops{.sprite = Sprite::s_glow,
                                   .colour = Hues(Colour::hex(0x5cc8f0), Colour::hex(0xe8fcff)),
                                   .size = {0.3, 0.55},
                                   .life = {50, 70},
                                   .alpha = {0.9, 0},
                                   .direction = {80, 100},
                                   .speed = {6, 9},
                                   .gravity = 0.2,
                                   .wiggle = {.speed = 0.1, .direction = 0.1},
                                   .additive = true};

const Subject cassy_speaks = type_of<Cassy>();

std::vector<Line> the_plan() {
    return {{.text = "Psst! Keep low, partner!", .speaker = cassy_speaks, .automatic = 40},
            {.text = "See the van? Those drillmen are loading it for the mole's tower.", .pause = 20},
            {"His tower is locked up tight, but his cargo goes straight in. So do we."},
            {"They load up, we hop in the back, and nobody counts the boxes."},
            {"And if the guard wakes up, you stomp him. Teamwork!"}};
}

}  // namespace

// The story runs through these in order. A stage entered with a duration gets an on_beat() when it
// is over; one entered without waits in direct() for a position or for the talk to end. hero_lands
// uses both: its beat bounces the hero, while direct() watches for him to reach the van.
enum class VanStage {
    playing,
    walking_to_cassy,
    listening,
    camera_pans,
    first_porter,
    second_porter,
    third_porter,
    last_word,
    cassy_hops,
    cassy_runs,
    cassy_leaps,
    guard_wakes,
    hero_lands,
    hero_in_van,
};

// Two independent threads share direct(): the water, driven by active, and the story, driven by
// index. The water and the lights are handled before the story's switch, so its early returns
// never hold them up.
class cs_level6e final : public Scene<VanStage> {
    using enum VanStage;

    // The values held in active. bursting lasts for a single step, since burst() itself moves on
    // to spraying.
    enum Pipe { whole, bursting, spraying };

    void on_create() override {
        take_save_id();
        world().scenery.tiles(burst_pipe_layer).visible = false;
    }

    void on_room_start() override {
        // A remembered scene starts with the fountain running and the hero already walking, so he
        // need not reach the trigger again.
        if (!remembered()) return;
        active = spraying;
        Music(game(), Sound::music_mystery, 0);
        walk_hero_in();
        index = walking_to_cassy;
    }

    void on_room_end() override { audio().stop(fountain); }

    void set_up() override {
        npc& guard = prop(Sprite::s_drillman, guard_post, 5);
        guard.hold_frame(1);
        guard.mask = Sprite::s_bbox2;
        // Kept as a Ref and looked up with find() at each use, so the later stages carry on even
        // if the guard is gone.
        guard_ = guard;
    }

    // Used by both the first run and the remembered one. Setting the van's frame_speed to 0 ends
    // the idle shake that Van::on_create() gave it.
    void walk_hero_in() {
        hero().take_over();
        hero().velocity.set(2, 0);
        if (Van* van = first<Van>()) van->frame_speed = 0;
    }

    void direct() override {
        // burst() sets active to spraying, so in this order the water starts in the same step as
        // the explosion.
        if (active == bursting) burst();
        if (active == spraying) run_fountain();
        dim_the_basement();

        Hero& player = hero();
        Cassy* thief = first<Cassy>();
        switch (index) {
            case playing:
                if (player.x <= trigger_x || player.y >= trigger_y || !player.in_control()) return;
                save_once();
                Music(game(), Sound::music_mystery, 0);
                create<movie>(position());
                walk_hero_in();
                return enter(walking_to_cassy);
            case walking_to_cassy:
                if (player.x <= stopping_x) return;
                player.velocity.set_x(0);
                if (thief) thief->face(-1);
                say(*this, the_plan(), Hold::lock);
                return enter(listening);
            case listening: {
                if (talking()) return;
                if (thief) thief->face(1);
                // Across to the van. A rise as well would lift the van out of the picture in this depot.
                auto& pan = create<view_pan>(player.position());
                // At 2 a step for 80 steps the view moves about 160 to the right, until on_beat()
                // stops it.
                pan.velocity.set(2, 0);
                return enter(camera_pans, 80);
            }
            // The porters are checked on every step of these three stages but not afterwards, so
            // the last one must arrive within his own stage: from 976 to below 885 at 1 a step
            // takes 92 steps, inside the 100 allowed.
            case first_porter:
            case second_porter:
            case third_porter: return hop_into_van();
            case last_word:
                if (talking()) return;
                if (thief) thief->velocity.set_y(-6);
                return enter(cassy_hops, 10);
            case cassy_leaps:
                if (!thief || thief->x <= into_van) return;
                thief->velocity.set_x(-2);
                thief->depth = behind_everything;
                // The jump is timed to meet the guard. From about 740 at 3 a step, the 20 steps of
                // guard_wakes and the 15 of hero_lands bring the hero to about 845, next to the
                // guard at 848, where on_beat() bounces him up. Some eight steps later he passes
                // into_van.
                player.velocity.set(3, -6);
                player.pos = Pos::air;
                return enter(guard_wakes, 20);
            case hero_lands:
                if (player.x <= into_van) return;
                player.velocity.set_x(-2);
                player.depth = behind_everything;
                player.face(-1);
                return enter(hero_in_van, 40);
            default: return;
        }
    }

    void on_beat() override {
        Cassy* thief = first<Cassy>();
        switch (index) {
            case camera_pans:
                for (view_pan& pan : each<view_pan>()) pan.velocity.stop();
                send_porter(Sprite::s_drillman_carry);
                return enter(first_porter, 100);
            case first_porter:
                say(*this,
                    {{.text = "Any moment now... Look casual. Be a box.", .speaker = cassy_speaks, .automatic = 80}},
                    Hold::lock);
                send_porter(Sprite::s_drillman_carry2);
                Talk(game(), 1, 60);
                return enter(second_porter, 100);
            case second_porter: send_porter(Sprite::s_drillman_carry); return enter(third_porter, 100);
            case third_porter:
                say(*this, {{.text = "Now! Jump!", .speaker = cassy_speaks, .automatic = 40}}, Hold::lock);
                return enter(last_word);
            case cassy_hops:
                if (thief) thief->velocity.set_x(3);
                return enter(cassy_runs, 10);
            case cassy_runs:
                if (thief) thief->velocity.set_y(-4);
                return enter(cassy_leaps);
            case guard_wakes:
                if (npc* guard = find(guard_)) guard->hold_frame(1);
                return enter(hero_lands, 15);
            case hero_lands:
                if (npc* guard = find(guard_)) guard->frame_speed = 0.4;
                hero().velocity.set_y(-2);
                Hitme(game());
                // No new stage is entered here, because direct() is still waiting in hero_lands
                // for the hero to pass into_van.
                return;
            case hero_in_van: return Fade_level(game(), 2, Room::Level_6f);
            default: return;
        }
    }

    void send_porter(SpriteId load) {
        Object& porter = create(type_of<Mushroom>(), porters_start);
        porter.sprite = load;
        porter.velocity.set_x(-1);
        porters_.push_back(porter);
    }

    /// The porter of this stage climbs into the van once he reaches it. One that a power-up has taken is gone.
    void hop_into_van() {
        for (const Ref<Object>& ref : porters_) {
            Object* porter = find(ref);
            // The depth test picks out porters who are in already; without it they would be thrown
            // upwards again on every step.
            if (!porter || porter->x >= hatch_x || porter->depth >= 100) continue;
            porter->depth = behind_everything;
            porter->velocity.set_y(-3);
        }
    }

    // Runs once, because its last line leaves bursting. Pipe tiles that are not found are skipped,
    // and the wind block is moved rather than created, so the room has to hold one for the updraft
    // to appear.
    void burst() {
        play(Sound::sound_explosion);
        Shake(game(), 20);
        world().scenery.tiles(burst_pipe_layer).visible = true;
        TileLayer& pipe = world().scenery.tiles(whole_pipe_layer);
        for (const Point place : pipe_tiles) {
            if (const auto tile = pipe.find(place)) pipe.remove(*tile);
        }
        if (Object* updraft = first(type_of<windblock>())) updraft->move_to(updraft_place);
        active = spraying;
    }

    // Within hearing the loop is started if it is not playing, and on later steps faded to suit
    // the distance: at 80 the volume is 1 - 80 / 320 = 0.75. At 320 or more it is stopped and its
    // handle cleared, ready to be started afresh when the hero returns.
    void run_fountain() {
        const Box mouth = Box::between({227, 279}, {234, 284});
        emit(Layer::front, spray_streaks, mouth, 2);
        emit(Layer::front, spray_drops, mouth, 3);
        const double distance = distance_between(fountain_mouth, hero().position());
        if (!audio().playing(fountain) && distance < hearing) {
            fountain = audio().loop(Sound::sound_waterfall, 1, 0);
        } else if (distance >= hearing) {
            audio().stop(fountain);
            fountain = {};
        } else {
            audio().fade(fountain, 1 - distance / hearing, 5);
        }
    }

    /// Below the street the lights are out.
    void dim_the_basement() const {
        fade_in* veil = first<fade_in>();
        if (!veil) return;
        const Hero& player = hero();
        if (player.y > dim_line && veil->number == 0) {
            // number is the level the veil is heading for. A veil still clearing from, say, 0.8
            // only has to stop at 0.3, so its target alone changes; one at 0 has to darken up to
            // it. Once number is no longer 0 this branch is passed over.
            if (veil->action == fade_in::Action::lighten && above(veil->alpha, dimness)) {
                veil->number = dimness;
            } else {
                veil->action = fade_in::Action::darken;
                veil->number = dimness;
            }
        } else if (player.y < dim_line && veil->number == dimness && global().health > 0 &&
                   player.attack != attack_launched) {
            // Only a veil whose target is dimness is lifted, and not while the hero is dead or
            // launched, so a fade with another target is left to run.
            veil->action = fade_in::Action::lighten;
            veil->number = 0;
        }
    }

    Ref<npc> guard_;
    std::vector<Ref<Object>> porters_;
    Voice fountain;
};

namespace {
const auto definition = define<cs_level6e, Cutscene>("cs_level6e");
}

}  // namespace acornaut
