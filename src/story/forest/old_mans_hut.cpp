// Inside the old man's hut. He appears out of his cauldron's smoke, sees the red crystal, and tells the legend of the
// three fairies in pictures, until the Destroyer blows in his porch. He vanishes, and the hero runs with the crystal.
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"
#include "sprites/story/bolton.h"
#include "sprites/story/boss.h"
#include "sprites/story/oldman.h"
#include "sprites/story/prologue/planets.h"
#include "sprites/story/prologue/relic.h"
#include "story/cast/greatfairy.h"
#include "story/forest/hut_smoke.h"
#include "story/prologue/temple.h"

namespace acornaut {

class Oldman;

namespace {

constexpr TypeId old_man = type_of<Oldman>();

std::vector<Line> cough_words() {
    return {{.text = "Khaff! Kof! Too much toadstool in the stew!", .speaker = old_man, .automatic = 60}};
}

std::vector<Line> greeting_words() {
    return {{.text = "Oh! A visitor! A dormouse in a red scarf, no less.", .speaker = old_man, .pause = 40},
            {"Don't mind the smoke, lad. I am the hermit of these woods."},
            {"Bolton's tin bird has been buzzing over my roof since breakfast."},
            {"I think it wants what glows in your pocket. Show me."}};
}

std::vector<Line> opening_words() { return {{"Ahh... So it is true. Sit, lad. This story is older than I am."}}; }

std::vector<Line> darkness_words() {
    return {{.text = "Long ago, the world lay dark and cold, all day long.", .automatic = 100}};
}

std::vector<Line> fairy_words() {
    return {{.text = "Then three fairies came: Ember the red, Moss the green, and Brook the blue.", .automatic = 140},
            {.text = "They danced.", .automatic = 40, .pause = 20},
            {.text = "The sun came out to watch, and the seeds woke up and grew.", .automatic = 100}};
}

std::vector<Line> crystal_words() {
    return {{.text = "When they grew tired, each fell asleep inside a crystal.", .automatic = 120},
            {.text = "Red keeps the warmth, green the growing, and blue the rain.", .automatic = 120}};
}

std::vector<Line> moon_words() {
    return {{.text = "The crystals were set high on the moon, to shine down on all of us.", .automatic = 160}};
}

std::vector<Line> seal_words() {
    return {{.text = "A seal in the moon temple held the three together, safe for ages.", .automatic = 160}};
}

std::vector<Line> break_words() {
    return {{.text = "Then someone poked the seal. CRACK! The crystals flew all over.", .automatic = 100}};
}

std::vector<Line> villain_words() {
    return {{.text = "And now a mole who sells daylight in jars wants all three for himself.", .automatic = 240}};
}

// The last line breaks off because the explosion cuts it short: after_words sets that off as soon
// as this dialog is gone.
std::vector<Line> advice_words() {
    return {{"Ahem. Yes. The someone who poked it was you, wasn't it?", old_man},
            {"Never mind. The fairies must be woken, and you have begun well."},
            {"Find the other two before the mole does. Keep the red one close!"},
            {"And never let that tin bird see the crystal, lad. If it ever finds my hut..."},
            {.text = "...it will-", .automatic = 20}};
}

std::vector<Line> farewell_words() {
    return {{"That was my porch! It found us. Take the crystal and RUN, lad!", old_man},
            {.text = "Don't wait for me! Tortoises are tough!", .automatic = 60}};
}

constexpr Point centre{160, 150};

}  // namespace

// The order means more than the sequence of play. fade_pictures and on_draw compare stages by
// their place, so a stage put in between fairies_dance and villains_fade shows the pictures of its
// neighbours.
enum class HutStage {
    smoking,
    appeared,
    coughing,
    settling,
    greeting,
    crystal_rises,
    story_begins,
    darkening,
    fairies_dance,
    fairies_sleep,
    crystals_told,
    before_the_moon,
    planet_and_moon,
    gathering,
    sealed,
    shattering,
    villains,
    villains_fade,
    home_again,
    startled,
    turning,
    warning,
    explosion,
    farewell,
    vanishing,
};

// Plays the legend as a chain of stages with two ways out. A stage with a time set ends in
// on_beat, and one that waits for words ends in after_words, when no dialog is left. Each stage
// has its case in just one of the two.
class cs_oldmanhut final : public Scene<HutStage> {
    using enum HutStage;
    static constexpr TimerId coughs = 1;
    static constexpr Region cauldron{{150, 110}, {186, 115}}, puff{{210, 140}, {240, 152}};

    void on_create() override {
        alpha = 0;  // the pictures' opacity
        // These frames count from creation, while set_up waits for the first step with the hero
        // alive.
        enter(smoking, 80);
    }

    void set_up() override {
        Music(game(), Sound::music_caves, 500);
        hero().take_over();
        hero().freeze();
        hero().gravity = 0;
        hero().face(1);
    }

    // The clearing's scene reads this flag to choose the attack over the quiet visit.
    void on_room_end() override { global().memory = true; }

    void direct() override {
        if (smoke_rises) emit(Layer::front, hut_smoke(), cauldron);
        fade_pictures();
        if (index == shattering) {
            for (Crystalitem& crystal : each<Crystalitem>()) crystal.rotation += 30;
        }
        // This holds in every step without a dialog. A stage that waits for words must therefore
        // be entered in the same step in which they are said, or it would be skipped at once.
        if (!talking()) after_words();
        // From the very step it sets off in: twenty-five steps take it down to nothing as it reaches him.
        if (index == vanishing) {
            for (Crystalitem& crystal : each<Crystalitem>()) {
                // The test stops the shrinking at nothing, since a negative scale would mirror the
                // crystal and make it grow again.
                if (above(crystal.scale_x, 0)) crystal.set_scale(crystal.scale_x - 0.04);
            }
        }
    }

    // A full fade takes 50 steps of 0.02. Stages not named here keep the opacity they find, so the
    // planet stays lit from the dance until the seal is shown, and the fading begun in sealed goes
    // on in shattering.
    void fade_pictures() {
        if (index == fairies_dance || index == villains) approach(alpha, 1, 0.02);
        if (index == sealed || index == shattering || index == villains_fade) approach(alpha, 0, 0.02);
        if (index >= planet_and_moon && index <= villains_fade) approach(scale, 1, 0.02);
    }

    void after_words() {
        switch (index) {
            case coughing:
                // The cough timer starts itself again, so it runs until it is cancelled here. That
                // can happen in the middle of a cough, hence the return to frame 0.
                cancel(coughs);
                man().frame = 0;
                return enter(settling, 40);
            case greeting: {
                Crystalitem& crystal = create<Crystalitem>(hero().beside(0, -10));
                // At speed 1 and 50 degrees, the 88 frames of crystal_rises take it about 57
                // across and 67 up.
                crystal.velocity.aim(50, 1);
                crystal.depth = -100;
                Talk(game(), 1, 60);
                return enter(crystal_rises, 88);
            }
            case story_begins:
                Music(game(), Sound::music_legend, 500);
                smoke_rises = false;
                say(*this, darkness_words(), Hold::lock);
                for (fade_in& veil : each<fade_in>()) {
                    veil.action = fade_in::Action::black_out;
                    veil.number = 1;
                    // A greater depth lies further back, so the veil at -40 does not cover the
                    // crystal, which was put at -100.
                    veil.depth = -40;
                }
                return enter(darkening, 105);
            case fairies_dance: return put_fairies_to_sleep();
            case crystals_told: return enter(before_the_moon, 20);
            case planet_and_moon:
                for (Crystalitem& crystal : each<Crystalitem>()) {
                    // The circle taken over from the fairies has to end first, or it would compete
                    // with the straight flight to the centre. The 35 frames at speed 2 cover a
                    // distance of 70.
                    crystal.ride.reset();
                    crystal.head_for(centre, 2);
                }
                return enter(gathering, 35);
            case sealed: return break_the_seal();
            // Fading out takes 50 steps from full strength, so 80 leave a moment of plain black
            // before the hut returns.
            case villains: return enter(villains_fade, 80);
            case warning:
                man().frame = 1;
                Talk(game(), 0, 60);
                Shake(game(), endless, true);
                play(Sound::sound_explosion);
                return enter(explosion, 80);
            case farewell: return vanish();
            default: return;
        }
    }

    void on_beat() override {
        switch (index) {
            case smoking:
                emit(Layer::front, hut_smoke(), puff, 20);
                man().visible = true;
                play(Sound::sound_burn, 0.6);
                return enter(appeared, 80);
            case appeared:
                start(coughs, 1);
                say(*this, cough_words(), Hold::lock);
                return enter(coughing);
            case settling: say(*this, greeting_words(), Hold::lock); return enter(greeting);
            case crystal_rises:
                for (Crystalitem& crystal : each<Crystalitem>()) crystal.velocity.stop();
                say(*this, opening_words(), Hold::lock);
                return enter(story_begins);
            case darkening: return begin_flashback();
            case fairies_sleep: say(*this, crystal_words(), Hold::lock); return enter(crystals_told);
            case before_the_moon: say(*this, moon_words(), Hold::lock); return enter(planet_and_moon);
            case gathering:
                say(*this, seal_words(), Hold::lock);
                Firework(game(), centre, colour::white, colour::yellow);
                // From here on the seal stands for the three crystals; break_the_seal makes new
                // ones in its place.
                destroy_all<Crystalitem>();
                seal = create<Locker>(centre);
                return enter(sealed);
            case shattering:
                // The villains must fade in from nothing, even if the moon picture has not faded
                // out completely.
                alpha = 0;
                say(*this, villain_words(), Hold::lock);
                return enter(villains);
            case villains_fade: return come_back_to_the_hut();
            case home_again: Talk(game(), 1, 40); return enter(startled, 40);
            case startled: man().frame = 1; return enter(turning, 40);
            case turning:
                man().face(-1);
                man().sprite = Sprite::s_oldman;
                man().frame = 0;
                say(*this, advice_words(), Hold::lock);
                return enter(warning);
            case explosion:
                man().frame = 0;
                say(*this, farewell_words(), Hold::lock);
                return enter(farewell);
            // No stage follows and no beat is started: the fade ends the scene.
            case vanishing: destroy_all<Crystalitem>(); return Fade_level(game(), 1, Room::Level_2cs1);
            default: return;
        }
    }

    void on_side_timer(TimerId) override {
        Object& coughing_man = man();
        // The frame flips between 0 for rest and 2 for a cough, and the sound plays just as a
        // cough begins. The next flip comes at least 5 steps later, with an extra that makes the
        // rhythm uneven. The timer's id needs no check, as coughs is the only side timer here.
        if (at_most(coughing_man.frame, 0)) {
            coughing_man.frame = 2;
            play(Sound::sound_cough, looks().pick({1., 1.1, 1.2}));
        } else if (about(coughing_man.frame, 2)) {
            coughing_man.frame = 0;
        }
        start(coughs, 5 + looks().between(0, 9));
    }

    void begin_flashback() {
        destroy_all<fade_in>();
        play(Sound::sound_diamond);
        hero().hide();
        man().visible = false;
        const Path circle = world().path("path_circle");
        // Starts about a third of the loop apart and one speed for all three keep the fairies
        // evenly spread.
        constexpr std::pair<Crystalitem::Type, double> sisters[]{
            {Crystalitem::Type::red, 0}, {Crystalitem::Type::green, 0.33}, {Crystalitem::Type::blue, 0.66}};
        for (const auto& [colour_of, start_at] : sisters) {
            Greatfairy& fairy = create<Greatfairy>(position());
            fairy.type = colour_of;
            fairy.follow({.path = circle, .speed = 1, .position = start_at, .loops = true});
        }
        // The fireworks need points on the path, so without a path they are left out.
        if (circle) {
            Firework(game(), circle.at(0), colour::red, colour::white);
            Firework(game(), circle.at(0.33), colour::lime, colour::white);
            Firework(game(), circle.at(0.66), colour::blue, colour::white);
        }
        // The hero's crystal has to go before the fairies turn into crystals, because the later
        // loops move every crystal they find.
        destroy_all<Crystalitem>();
        say(*this, fairy_words(), Hold::lock);
        enter(fairies_dance);
    }

    void put_fairies_to_sleep() {
        for (Greatfairy& fairy : each<Greatfairy>()) {
            Crystalitem& crystal = create<Crystalitem>(fairy.position());
            crystal.type = fairy.type;
            // Taking over the fairy's ride lets the crystal carry on around the circle.
            crystal.ride = fairy.ride;
            Firework(game(), fairy.position(), hue(fairy.type), colour::white);
            // This comes last, as the firework still needs the fairy's position and type.
            fairy.destroy();
        }
        enter(fairies_sleep, 60);
    }

    void break_the_seal() {
        say(*this, break_words(), Hold::lock);
        Firework(game(), centre, colour::white, colour::yellow);
        play(Sound::sound_glassbreak);
        destroy(seal);
        // Directions 120 degrees apart spread them evenly: straight up, down to the left and down
        // to the right.
        constexpr std::pair<Crystalitem::Type, double> flights[]{
            {Crystalitem::Type::red, 90}, {Crystalitem::Type::green, 210}, {Crystalitem::Type::blue, 330}};
        for (const auto& [colour_of, way] : flights) {
            Crystalitem& crystal = create<Crystalitem>(centre);
            crystal.type = colour_of;
            crystal.velocity.aim(way, 3);
        }
        enter(shattering, 140);
    }

    void come_back_to_the_hut() {
        stop_music(game());
        create<fade_in>(view().corner());
        // Made without a type, it keeps the default red.
        create<Crystalitem>({168, 84}).depth = -99;
        // Gives the hero, hidden in begin_flashback, a picture again.
        hero().sprite = Sprite::Estand;
        man().visible = true;
        man().sprite = Sprite::s_oldman2;
        man().face(1);
        smoke_rises = true;
        enter(home_again, 50);
    }

    void vanish() {
        emit(Layer::front, hut_smoke(), puff, 20);
        man().visible = false;
        play(Sound::sound_burn, 0.6);
        // At speed 4, the 25 frames of vanishing cover a distance of 100, while direct shrinks the
        // crystal.
        for (Crystalitem& crystal : each<Crystalitem>()) crystal.head_for(hero().position(), 4);
        enter(vanishing, 25);
    }

    // The colours stand in the order of Type and match those in the crystal's own look_of, so the
    // two tables must change together.
    static Colour hue(Crystalitem::Type type) {
        constexpr Colour hues[]{colour::red, colour::lime, colour::blue};
        return hues[static_cast<int>(type)];
    }

    // Takes the first old man found without a check, so one has to exist for the whole scene.
    // Hiding him through visible, instead of destroying him, keeps him there to be found.
    Object& man() const { return *first(old_man); }

    /// The legend's pictures, over a black backdrop of their own.
    void on_draw(const Painter& painter) const override {
        if (index < fairies_dance || index > villains_fade) return;
        painter.sprite(Sprite::s_black, 0, {});
        const Style faded{.alpha = alpha};
        if (index <= before_the_moon) {
            painter.sprite(Sprite::s_planetbig, 0, centre, {.alpha = alpha, .scale = {0.2, 0.2}});
        } else if (index <= shattering) {
            // Starts at the 0.2 of the picture before, so the planet grows to 0.7 without a jump,
            // while the moon grows from 0 to 1.
            const double planet = 0.2 + 0.5 * scale;
            painter.sprite(Sprite::s_planetbig, 0, centre, {.alpha = alpha, .scale = {planet, planet}});
            painter.sprite(Sprite::s_planetmoon, 0, centre, {.alpha = alpha, .scale = {scale, scale}});
        } else {
            painter.sprite(Sprite::s_bosswalk, 0, {145, 150}, faded);
            painter.sprite(Sprite::s_boltonhead, 0, {175, 138}, {.alpha = alpha, .scale = {-1, 1}});
        }
    }

    double scale = 0;  ///< How far the planet and the moon have grown.
    bool smoke_rises = true;
    Ref<Locker> seal;
};

namespace {
// At 500 the black backdrop stays behind the crystals, whose own depth is 5.
const auto definition = define<cs_oldmanhut, Cutscene>("cs_oldmanhut").depth(500);
}

}  // namespace acornaut
