// Between worlds 3 and 4: the Boss does the dusting his own way, and Bolton brings bad news.
#include "sprites/core/effects.h"
#include "sprites/story/boss.h"
#include "story/kit/scene.h"

namespace acornaut {

// Declaring them is enough for their type ids. The scene handles both as plain Objects and cannot
// reach members of their own.
class Boltonhead;
class TheBoss;

namespace {

// In the order played. Musing, gloating, report and plotting end in direct(), once the talk is
// over. The others but the last end in on_beat(), when the frames given to enter() have run out.
enum class Stage {
    opening,
    musing,
    aiming,
    shooting,
    admiring,
    gloating,
    waiting,
    arriving,
    report,
    leaving,
    plotting,
    over
};

constexpr TypeId the_boss = type_of<TheBoss>(), bolton = type_of<Boltonhead>();
// The outburst is the fifth line of report(), counted from one. Lines added or removed before it
// shift this number.
constexpr int cobweb_layer = 999997, outburst_line = 5;
constexpr ParticleLook trail{
    .sprite = Sprite::s_glow, .colour = colour::red, .size = {0.6, 0.8}, .life = {10, 20}, .alpha = {1, 0}};

std::vector<Line> musing() {
    return {{.text = "Dawn, five coins. Noon, ten. Sunsets by subscription only.", .speaker = the_boss, .pause = 20},
            {.text = "I shall be the richest mole who never saw a thing.", .pause = 20},
            {"...Is that a COBWEB? On MY ceiling?"}};
}

std::vector<Line> gloating() {
    return {{.text = "That spider was three weeks behind with the rent.", .speaker = the_boss, .pause = 20},
            {"Must I do all the housework myself?"}};
}

std::vector<Line> hailing() { return {{"Sir! Sir!", bolton, 20}, {"I have news, sir!", bolton, 40}}; }

std::vector<Line> report() {
    return {{"The gardener has been washed down a very deep hole, sir.", bolton},
            {"Splendid! And my red crystal?", the_boss},
            {"Well?", the_boss, 20},
            {.text = "He has it, sir. He has also beaten a dragon. By standing on it.", .speaker = bolton, .pause = 20},
            {"He is a MOUSE, Bolton! With a SCARF!", the_boss},
            {"Go and ring the witch. Tell her I pay double.", the_boss},
            {"Ringing her, sir. I hope she does not mind being rung.", bolton}};
}

std::vector<Line> plotting() {
    return {{.text = "Let him paddle into her woods.", .speaker = the_boss, .pause = 20},
            {"Nobody comes out of there in the shape he went in."},
            {"And Bolton! Somebody has made a hole in my ceiling!"}};
}

}  // namespace

class cs_level32 final : public Scene<Stage> {
public:
    void on_create() override { enter(Stage::opening, 80); }

private:
    Object& mole() const { return *first(the_boss); }
    // Only to be used once call_in_henchman() has created him, since the result of first() is not
    // tested.
    Object& henchman() const { return *first(bolton); }

    void set_up() override {
        Music(game(), Sound::music_villains, 1);
        mole().frame_speed = 0;
        hide_hero();
    }

    void direct() override {
        // The shot exists throughout this stage: shoot() creates it on entering, and
        // blast_cobwebs() destroys it on leaving.
        if (index == Stage::shooting) emit(Layer::front, trail, Region::around(first<npc>()->position(), 2, 2), 4);
        // Must come before the test for talking, as the line is shown while the talk still runs.
        if (index == Stage::report && line_shown() == outburst_line) mole().sprite = Sprite::s_bossmad;
        if (talking()) return;

        if (index == Stage::musing) {
            enter(Stage::aiming, 40);
        } else if (index == Stage::gloating) {
            enter(Stage::waiting, 40);
        } else if (index == Stage::report) {
            hop_away();
            mole().sprite = Sprite::s_bosswalk;
            enter(Stage::leaving, 40);
        } else if (index == Stage::plotting) {
            hop_away();
            Fade_level(game(), 2, Room::Level_4cs1);
            // This stage has no case in either handler, so the fade is not asked for again on the
            // next call.
            enter(Stage::over);
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::opening: return speak(musing(), Stage::musing);
            case Stage::aiming: return shoot();
            case Stage::shooting: return blast_cobwebs();
            case Stage::admiring: return speak(gloating(), Stage::gloating);
            case Stage::waiting: return call_in_henchman();
            // At speed 2 for 65 frames he has come from -20 to about 110 if nothing stopped him.
            case Stage::arriving: henchman().velocity.set_x(0); return speak(report(), Stage::report);
            // Some 80 back in 40 frames leaves him near 30, still in the room to be spoken to. He
            // hops off again after plotting().
            case Stage::leaving: henchman().velocity.set_x(0); return speak(plotting(), Stage::plotting);
            default: return;
        }
    }

    // Stages that end with the talk need no frames. Arriving passes 65, because its beat moves it
    // on.
    void speak(std::vector<Line> lines, Stage stage, int frames = 0) {
        say(*this, std::move(lines), Hold::lock);
        enter(stage, frames);
    }

    void shoot() {
        play(Sound::sound_zap);
        create<npc>(mole().beside(0, -30)).velocity.aim(55, 10);
        // Goes with the shot's speed: 18 frames at 10 carry it about 180. The blast has a fixed
        // place and does not ask where the shot is, so a change to one needs a look at the others.
        enter(Stage::shooting, 18);
    }

    void blast_cobwebs() {
        Explode_small(game(), {316, 4});
        // Takes every npc in the room, not just the shot.
        destroy_all<npc>();
        world().scenery.tiles(cobweb_layer).visible = false;
        enter(Stage::admiring, 40);
    }

    void call_in_henchman() {
        mole().face(-1);
        // Standing height, clear of the floor: inside it, his first step would turn him back out of the room.
        create(bolton, {-20, mole().y - 9}).velocity.set(2, -4);
        speak(hailing(), Stage::arriving, 65);
    }

    void hop_away() const {
        henchman().velocity.set(-2, -3);
        henchman().face(-1);
    }
};

namespace {
const auto definition = define<cs_level32, Cutscene>("cs_level32");
}

}  // namespace acornaut
