// The hero's garden, where it all begins: a flying postman brings a parcel, the hero's flowers suffer for it, and the
// relic inside turns into a map that sends him off to the moon temple.
#include "core/effects/effects.h"
#include "items/weapons/dart.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"
#include "sprites/story/prologue/gardening.h"
#include "sprites/story/prologue/map.h"
#include "sprites/story/prologue/postman.h"
#include "story/kit/scene.h"
#include "story/prologue/temple.h"
#include "world/rides/weight.h"

namespace acornaut {

constexpr ParticleLook jet_flame(Spread size, Spread direction, Spread speed) {
    return {.sprite = Sprite::s_glow,
            .colour = mix(colour::red, colour::yellow),
            .size = size,
            .life = {15, 25},
            .alpha = {1, 0},
            .direction = direction,
            .speed = speed};
}

/// Flies in on his jet pack, bobbing, and later off again much faster.
class Postman final : public Actor {
public:
    // The bobbing restarts itself for as long as he lives. The scene starts the other timer when
    // he flies off, and it removes him.
    static constexpr TimerId bobs = 0, leaves = 1;
    bool hurried = false;  ///< His jet roars for the take-off.

    void on_create() override {
        frame_speed = 0.2;
        x = -300;
        // The downward half pixel is turned round every 10 frames, which makes him bob by about 5
        // px. From -300 it takes him some 380 frames to reach the garden at 80.
        velocity.set(1, 0.5);
        start(bobs, 10);
    }

    void on_step() override {
        // The flame sits 27 px behind him. Multiplying by scale_x moves it to his other side when
        // he turns to leave.
        const double jet = x - 27 * scale_x;
        emit(Layer::rear, hurried ? roaring : purring, Region({jet, y - 15}, {jet, y - 5}, Region::Form::line), 5);
    }

    void on_timer(TimerId timer) override {
        if (timer == leaves) return destroy();
        velocity.scale(1, -1);
        start(bobs, 10);
    }

private:
    static constexpr ParticleLook purring = jet_flame({1, 2}, {110, 250}, {0.5, 1});
    static constexpr ParticleLook roaring = jet_flame({2, 3}, {-70, 70}, {2, 3});
};

namespace {

constexpr TypeId postman = type_of<Postman>(), parcel = type_of<Weight>();
// These are frame numbers in the strip Sprite::s_tinygarden2, so their order has to match the
// pictures, and that strip has to be set before one of them is held.
enum GardenerPose { to_the_postman, to_the_flower, aghast, glaring };

// ruin_the_flowers() is timed by the dialog's index and by the pauses given here. A line added,
// removed or moved shifts what happens to the sunflower against the words.
std::vector<Line> delivery() {
    return {{"Morning! Special delivery for the gardener of the sunniest garden on the planet!", postman},
            {"All the way from the far side of the stars, it came. Not a scratch on it."},
            {.text = "Mind you, my jet pack has been running a bit hot today.", .pause = 20},
            {.text = "Lovely sunflower you've got there. Proper cheerful, that is.", .pause = 120},
            {.text = "Oh. Was it meant to do that?", .pause = 100},
            {.text = "...Ah. Well. It had a good life, I expect.", .pause = 20},
            {"Anyway! Where do you want the parcel?"},
            {"Here will do. Mind your toes!"}};
}

std::vector<Line> farewell() {
    return {{"Must dash! Twelve more planets before lunch. Sorry about the flower!", postman}};
}

std::vector<Line> letter() {
    return {{"\"To the keeper of the sunniest garden. Inside is Tricula, the relic of the moon temple.\"", parcel},
            {"\"Greedy folk want the daylight it guards. Get there before they do.\""},
            {"\"The map will show you the way. Good luck, and water the tulips. A friend.\""}};
}

}  // namespace

// A stage entered with a count of frames is ended by on_beat(), the others by direct(). During
// map_grows and map_flies both are at work: direct() moves the paper while the beat decides how
// long that goes on.
enum class GardenStage {
    waiting_for_post,
    delivering,
    parcel_dropped,
    saying_goodbye,
    taking_off,
    gone,
    walking_to_parcel,
    scared,
    reading,
    wondering,
    relic_rises,
    relic_flies,
    map_rises,
    map_grows,
    map_flies,
    thinking,
    running,
    jumping,
};

class cs_intro2 final : public Scene<GardenStage> {
    using Stage = GardenStage;
    static constexpr double flower_x = 168, post_stop = 80, parcel_reached = 104, last_pause = 80;

    int index2 = 0;      ///< How far the flowers' ordeal has gone.
    bool sound = false;  ///< The second flower has gone.
    Ref<npc> flower, map;
    Ref<Tricula> relic;

    void set_up() override {
        Music(game(), Sound::music_menu, 1000);
        flower = prop(Sprite::s_sunflower, {flower_x, hero().y}, 999999);
        // The flower stands still on its first frame until ruin_the_flowers() gives it a frame
        // speed.
        find(flower)->hold_frame(0);
        world().scenery.backgrounds[0].speed = {0.5, 0};
        global().backshift = false;
        tend_the_garden();
    }

    void tend_the_garden() const {
        Hero& gardener = hero();
        gardener.take_over();
        gardener.freeze();
        gardener.animate(Sprite::s_tinygarden, 0.2);
    }

    // There has to be a postman when this is called. That holds from the moment deliver() has seen
    // him until his leaves timer runs out, and the last call is the one that starts that timer.
    Postman& mailman() const { return *first<Postman>(); }
    Object* post() const { return first(parcel); }

    void direct() override {
        // If he isn't taken over when a step begins, he is put back to his gardening before the
        // stage is looked at.
        if (!hero().taken_over()) tend_the_garden();
        switch (index) {
            case Stage::waiting_for_post:
                // He is looked up afresh in each step, and until there is one the scene simply
                // waits.
                if (const Postman* coming = first<Postman>(); coming && coming->x >= post_stop) deliver();
                return;
            case Stage::delivering:
                ruin_the_flowers();
                if (!talking()) {
                    // The parcel is a Weight in the guise of a postbox. The letter names it as its
                    // speaker, and post() finds it again by its type, not by a stored reference.
                    create<Weight>(mailman().position()).sprite = Sprite::s_postbox;
                    enter(Stage::parcel_dropped, 60);
                }
                return;
            case Stage::saying_goodbye:
                if (!talking()) take_off();
                return;
            case Stage::walking_to_parcel:
                if (hero().x < parcel_reached) {
                    Talk(game(), 1, 40);
                    hero().velocity.set_x(0);
                    hero().animate(Sprite::Escared, 0.2);
                    enter(Stage::scared, 20);
                }
                return;
            case Stage::reading:
                if (!talking()) enter(Stage::wondering, 40);
                return;
            case Stage::map_grows: return grow_map();
            case Stage::map_flies: return shrink_map();
            default: return;
        }
    }

    void deliver() {
        Hero& gardener = hero();
        gardener.animate(Sprite::s_tinygarden2, 0);
        // The strip is changed first, because a held frame counts within the strip that is
        // showing.
        gardener.hold_frame(to_the_postman);
        say(*this, delivery(), Hold::lock);
        mailman().velocity.set_x(0);
        index = Stage::delivering;
    }

    /// The parcel hangs right over the sunflower while the postman talks.
    void ruin_the_flowers() {
        const dialog* box = first<dialog>();
        npc* sunflower = find(flower);
        // Without a dialog there is nothing to keep time by, and without a flower nothing to ruin.
        if (!box || !sunflower) return;
        // A pause is nearly over when fewer than 80 frames of it are left: one of 100 gets there
        // after about 20 frames, one of 20 at once. The value is read a single time, so more than
        // one of the steps below can follow in the same frame.
        const bool nearly_back = box->pause_left() < last_pause;
        // index2 lets each mishap happen once and in order: 0 waits for the hero to look round, 1
        // for the first burst and 2 for the second, and 3 means that both are done.
        if (index2 == 0 && box->index == 5) {
            hero().hold_frame(to_the_flower);
            index2 = 1;
        }
        if (index2 == 1 && nearly_back) {
            play(Sound::sound_fall);
            Firework_small(game(), sunflower->beside(0, -20), colour::lime, colour::yellow);
            hero().hold_frame(aghast);
            sunflower->frame_speed = 0.2;
            index2 = 2;
        }
        if (index2 == 2 && box->index == 6) {
            play(Sound::sound_fall, 0.7);
            Firework_small(game(), sunflower->beside(0, -20), colour::green, colour::lime);
            play(Sound::sound_burn);
            sunflower->frame_speed = 0.2;
            index2 = 3;
        }
        if (index2 == 3 && !sound && nearly_back) {
            hero().hold_frame(glaring);
            sound = true;
        }
        // The first burst lets the flower wither as far as frame 5, the second as far as 11. At
        // 0.2 a step these take about 25 and 30 steps.
        const double rest = index2 >= 3 ? 11 : 5;
        // The test adds the coming step to the frame, so the strip is stopped as it reaches its
        // rest and doesn't run past it.
        if (sunflower->frame_speed > 0 && at_least(sunflower->frame + sunflower->frame_speed, rest)) {
            sunflower->hold_frame(rest);
        }
    }

    void take_off() {
        play(Sound::sound_airattack);
        mailman().face(-1);
        mailman().hurried = true;
        enter(Stage::taking_off, 10);
    }

    void on_beat() override {
        switch (index) {
            case Stage::parcel_dropped: say(*this, farewell(), Hold::lock); return enter(Stage::saying_goodbye);
            case Stage::taking_off:
                mailman().velocity.set_x(-10);
                // At 10 px a frame he covers about 200 px in these 20 frames, which takes him from
                // the parcel to well beyond the left edge before he is removed.
                mailman().start(Postman::leaves, 20);
                return enter(Stage::gone, 60);
            case Stage::gone: return drop_the_rake();
            case Stage::scared:
                Music(game(), Sound::music_mystery, 0);
                say(*this, letter(), Hold::lock);
                return enter(Stage::reading);
            case Stage::wondering: return raise_relic();
            case Stage::relic_rises: return send_relic();
            case Stage::relic_flies: return unfold_map();
            case Stage::map_rises:
                play(Sound::sound_magic);
                // The paper was made at depth 21, to rise out of the parcel. It gets a new depth
                // before it grows over the scene.
                if (npc* paper = find(map)) paper->depth = -10;
                return enter(Stage::map_grows, 120);
            case Stage::map_grows: play(Sound::sound_item); return enter(Stage::map_flies, 80);
            case Stage::map_flies:
                Talk(game(), 0, 60);
                Music(game(), Sound::music_fields, 2000);
                hero().face(1);
                hero().animate(Sprite::Estand, 0.2);
                return enter(Stage::thinking, 100);
            case Stage::thinking: return run_off();
            // He has run for 25 frames at 3 px, about 75 px, when he leaps. The fade has been
            // under way since run_off(), so the leap falls within it.
            case Stage::running:
                play(Sound::sound_jump2);
                hero().pos = Pos::air;
                hero().velocity.set_y(-7.5);
                hero().attack = attack_roll;
                return enter(Stage::jumping);
            default: return;
        }
    }

    void drop_the_rake() {
        Hero& gardener = hero();
        create<Dart>(gardener.beside(10, -10)).tumble_as(Sprite::s_hark, 0.5);
        gardener.face(-1);
        gardener.animate(Sprite::Ewalk, 0.3);
        gardener.velocity.set_x(-2);
        // The stage is set without a count of frames, for it is his position that ends the walk:
        // direct() stops him once he is left of 104.
        index = Stage::walking_to_parcel;
    }

    void raise_relic() {
        Talk(game(), 0, 40);
        play(Sound::sound_mystery);
        // Without a parcel no relic appears, but the stage is entered all the same, so the story
        // can't get stuck here.
        if (const Object* box = post()) {
            Tricula& rising = create<Tricula>(box->beside(0, -10));
            rising.depth = 21;
            rising.velocity.set_y(-1);
            relic = rising;
        }
        enter(Stage::relic_rises, 60);
    }

    void send_relic() {
        play(Sound::sound_item);
        Tricula* flying = find(relic);
        // If the relic is gone, a flight of one frame takes its place, and on_beat() goes on to
        // the map as usual.
        if (!flying) return enter(Stage::relic_flies, 1);
        const Point goal = hero().beside(0, -10);
        flying->head_for(goal, 3);
        // The beat is the length of the flight: at 3 px a frame, a goal 90 px away is reached
        // after 30 frames. The speed given to head_for() and this divisor have to stay equal.
        enter(Stage::relic_flies, std::max(1.0, distance_between(flying->position(), goal) / 3));  // a zero would stall
    }

    void unfold_map() {
        play(Sound::sound_mystery);
        destroy(relic);
        const Object* box = post();
        // The map comes out of the parcel as the relic did, or from above the hero if there is no
        // parcel. At a tenth of its size it then rises 1 px a frame for 60 frames.
        npc& paper = prop(Sprite::s_map, box ? box->beside(0, -10) : hero().beside(0, -10), 21);
        paper.set_scale(0.1);
        paper.velocity.set_y(-1);
        map = paper;
        enter(Stage::map_rises, 60);
    }

    void grow_map() const {
        npc* paper = find(map);
        if (!paper) return;
        // Only x decides when it has arrived, so the paper has to come from the left of 160. The y
        // of the goal merely gives the flight its slope.
        if (paper->x < 160) {
            paper->head_for({160, 120}, 7);
        } else {
            paper->velocity.stop();
        }
        // From 0.1 it takes 14 steps to reach 1.5. For the rest of the 120 frames the map keeps
        // that size and can be read.
        paper->set_scale(std::min(paper->scale_x + 0.1, 1.5));
    }

    void shrink_map() const {
        npc* paper = find(map);
        if (!paper) return;
        // The way back is the mirror of grow_map(): the paper comes from the right and stops as
        // soon as it is no longer to the right of the hero.
        if (paper->x > hero().x) {
            paper->head_for(hero().position(), 4);
        } else {
            paper->velocity.stop();
        }
        paper->set_scale(paper->scale_x - 0.1);
        // From 1.5 it is gone after about 15 steps. It has to be removed at 0, since a scale that
        // went on falling would turn it over and let it grow again. The later calls find no paper
        // and return.
        if (at_most(paper->scale_x, 0)) paper->destroy();
    }

    void run_off() {
        play(Sound::sound_speedoff);
        Hero& runner = hero();
        // He was under the scene's control until now. The lock is changed before he gets his
        // speed, and the jump follows from on_beat().
        runner.blocked = blocked_free;
        runner.velocity.set_x(3);
        Fade_level(game(), 1.5, Room::Prologue_bolton);
        enter(Stage::running, 25);
    }
};

namespace {
const auto postman_definition = define<Postman, Actor>("Postman").sprite(Sprite::Postman).depth(4);
const auto garden_definition = define<cs_intro2, Cutscene>("cs_intro2");
}  // namespace

}  // namespace acornaut
