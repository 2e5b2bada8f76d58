// Where the river leaves the caves, the old man waits by a spring. So does a lovely nymph, who is really the witch.
#include "bosses/witch/broom_trail.h"
#include "core/contracts/arena.h"
#include "sprites/bosses/witch.h"
#include "sprites/core/effects.h"
#include "sprites/story/nymph.h"
#include "story/kit/scene.h"

namespace acornaut {

class Oldman;
class Waternymph;

namespace {

// Listed in playing order, which direct() relies on: everything before revealed shows the nymph's
// glow, everything from there on the witch's broom trail.
enum class Stage {
    walking_in,
    meeting,
    tilting,
    welcome,
    called,
    panning,
    lure,
    coughing,
    approach,
    revealed,
    threat,
    shaking
};

constexpr TypeId old_man = type_of<Oldman>(), nymph = type_of<Waternymph>();
constexpr ParticleLook glow{.sprite = Sprite::s_glow,
                            .colour = mix(colour::white, colour::yellow),
                            .size = {1, 1.5},
                            .life = {40, 80},
                            .alpha = {0.7, 0},
                            .direction = {0, 360},
                            .speed = {0.5, 1},
                            .wiggle = {.speed = 0.1, .direction = 0.1}};

// The last line breaks off in mid-sentence for call_out() to interrupt, and it is the only one
// here with an automatic count.
std::vector<Line> welcome() {
    return {{"There you are! I took the short cut. It only took me all week.", old_man},
            {"And you have the red crystal back. Well done, young sprout!"},
            {"Ahead lie the haunted woods. A witch lives there."},
            {"She is sly, she is spiteful, and she loves dressing up."},
            {"But I am two hundred years old. Nobody fools me."},
            {.text = "So never, ever talk to...", .automatic = 40}};
}

std::vector<Line> flattery() {
    return {{.text = "Such a handsome shell! Do you polish it yourself?", .speaker = nymph, .pause = 20},
            {.text = "Ahem! Every Sunday, madam.", .speaker = old_man, .pause = 20},
            {.text = "Send the little one over. I have a present for him.", .speaker = nymph, .pause = 20},
            {.text = "What a kind lady. And what a... distinguished nose.", .speaker = old_man, .pause = 20},
            {"Go on, walk up to her. Mind your manners!", old_man}};
}

std::vector<Line> threat() {
    return {{"Kraa-ha-ha! The old wig works every time!", nymph}, {"Here's your present, dearie. Hold still!"}};
}

}  // namespace

/// Both the scene and the nymph in it.
class Waternymph final : public Scene<Stage> {
public:
    void on_create() override {
        global().totfruit = global().totenemies = 0;
        frame_speed = 0.2;
        // The room may keep scenery in these layers that the meeting by the spring does not show.
        world().scenery.backgrounds[1].visible = false;
        for (const int depth : hidden_layers) world().scenery.tiles(depth).visible = false;
    }

private:
    static constexpr TimerId bobs = 1;
    static constexpr int hidden_layers[]{999996, 999995, 999994, 999993};

    Object& hermit() const { return *first(old_man); }
    // Valid only after the meeting stage has created the pan; every speak() and turn_heads() comes
    // later than that.
    view_pan& camera() const { return *first<view_pan>(); }

    void set_up() override {
        Music(game(), Sound::music_fields, 0);
        save_soon(game());
    }

    void direct() override {
        if (index < Stage::revealed) {
            emit(Layer::rear, glow, position(), 2);
        } else {
            sprinkle_broom_trail(*this);
        }
        // Holds back all the checks below while anyone speaks, so welcome, called, lure and threat
        // simply mean that their speech has ended, and a hero who passes x 800 during the flattery
        // is noticed only afterwards.
        if (talking()) return;

        if (index == Stage::walking_in && hero().x > 680) {
            create<block_bossleft>({624, 272});
            stop_hero();
            enter(Stage::meeting, 40);
        } else if (index == Stage::welcome) {
            call_out();
        } else if (index == Stage::called) {
            turn_heads();
        } else if (index == Stage::lure) {
            hermit().frame = 2;
            enter(Stage::coughing, 20);
        } else if (index == Stage::approach && hero().x > 800) {
            drop_disguise();
        } else if (index == Stage::threat) {
            Shake(game(), 20);
            enter(Stage::shaking, 20);
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::meeting:
                // The view starts at the hero and climbs one pixel a step for 40 steps, until
                // speak() halts it 40 pixels higher.
                create<view_pan>(hero().position()).velocity.set_y(-1);
                return enter(Stage::tilting, 40);
            case Stage::tilting: return speak(welcome(), Stage::welcome);
            case Stage::panning: return speak({{"Weary travellers! Come and rest by my spring.", nymph}}, Stage::lure);
            // The only speech with another hold than the lock: the stage after it waits for the
            // hero to walk past x 800, while the others lead on by themselves.
            case Stage::coughing: return speak(flattery(), Stage::approach, Hold::until_end);
            case Stage::revealed: return speak(threat(), Stage::threat);
            case Stage::shaking: return world().go_to(Room::Level_4a);
            default: return;
        }
    }

    void on_side_timer(TimerId) override {
        // The first turn comes 25 steps after the disguise drops and the later ones 10 steps
        // apart. At 0.5 a step she rises 12.5 pixels, then sways between 12.5 and 7.5 pixels above
        // her old place.
        velocity.scale(1, -1);
        start(bobs, 10);
    }

    // The speech and the change of stage belong in one call: direct() would take a new stage
    // without a running speech for one whose speech is over.
    void speak(std::vector<Line> lines, Stage stage, Hold hold = Hold::lock) {
        camera().halt();
        say(*this, std::move(lines), hold);
        enter(stage);
    }

    void stop_hero() const {
        hero().take_over();
        hero().velocity.set_x(0);
    }

    void call_out() {
        // Silence comes first, since stopping everything after the next line would cut off its
        // sound too.
        audio().stop_all();
        play(Sound::sound_diamond);
        Talk(game(), 1, 60);
        hermit().face(1);
        speak({{"Yoo-hoo!", nymph}}, Stage::called);
    }

    void turn_heads() {
        hermit().frame = 1;
        Talk(game(), 0, 80);
        Music(game(), Sound::music_space, 0);
        // Two pixels a step for 60 steps moves the view 120 pixels to the right, and the speak()
        // that ends panning halts it.
        camera().velocity.set_x(2);
        enter(Stage::panning, 60);
    }

    // The witch is the same object with another sprite, which is why the threat can keep nymph as
    // its speaker.
    void drop_disguise() {
        constexpr Colour olive = Colour::hex(0x808000);
        Talk(game(), 0, 60);
        Firework(game(), position(), colour::black, olive);
        Firework(game(), beside(0, -20), colour::black, olive);
        animate(Sprite::s_witch, 0.2);
        face(-1);
        velocity.set_y(-0.5);
        start(bobs, 25);
        play(Sound::sound_pop);
        play(Sound::sound_witch);
        play(Sound::sound_explosion2);
        Music(game(), Sound::music_danger, 0);
        // He has walked up to her since the first stop, so he has to be stopped a second time.
        stop_hero();
        enter(Stage::revealed, 60);
    }
};

namespace {
const auto definition = define<Waternymph, Cutscene>("Waternymph").sprite(Sprite::Waternymph).depth(10);
}

}  // namespace acornaut
