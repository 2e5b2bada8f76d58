// Between worlds 1 and 2: the Boss asks what became of his crystals, and does not care for Bolton's answer.
#include "sprites/core/blocks.h"
#include "sprites/core/effects.h"
#include "sprites/story/bolton.h"
#include "sprites/story/boss.h"
#include "story/kit/scene.h"

namespace acornaut {

class Boltonhead;
class TheBoss;

namespace {

constexpr TypeId the_boss = type_of<TheBoss>(), bolton = type_of<Boltonhead>();

std::vector<Line> scolding() {
    return {{"One ball, Bolton. You had to hold on to ONE ball.", the_boss},
            {"And now it is three crystals, all over that dreadful sunny planet!"},
            {"How am I to sell people daylight if they keep getting it for free?"},
            {"On the bright side, sir, you now own three times as many things.", bolton},
            {"Well, two. The gardener has found the red one. He also stepped on a queen."},
            {"Never say 'bright side' aboard my ship.", the_boss},
            {"Sorry, sir. He is heading for the forest. An old tortoise lives there.", bolton},
            {"The hermit! He knows far too much. Anything else to report?", the_boss},
            {"Only that my eye has come out, sir. I feel it could not get worse.", bolton},
            {"Oh, I do love a challenge.", the_boss}};
}

std::vector<Line> orders() { return {{"Now pull yourself together, and wake the Destroyer!", the_boss}}; }

constexpr ParticleLook green_flare{
    .sprite = Sprite::s_flare, .colour = colour::lime, .size = {0.4, 0.6}, .life = {20, 30}, .alpha = {1, 0}};

}  // namespace

// Each stage leads to the next through direct() when a talk ends, or through on_beat() when a set
// time is up. The class names them with Stage:: because the stage scolding shares its name with
// the function scolding().
enum class ScoldingStage { opening, scolding, aiming, zapping, smouldering, giving_orders, leaving };

class cs_backinship final : public Scene<ScoldingStage> {
    using Stage = ScoldingStage;
    // The values are frame numbers of the Boss's front sprite, which pose_boss() passes to
    // hold_frame().
    enum BossFrame { glaring, pointing };

    void on_create() override {
        global().totfruit = global().totenemies = 0;
        enter(Stage::opening, 100);
    }

    void set_up() override {
        Music(game(), Sound::music_villains, 1000);
        // The result of first() is used without a check here and below, so the room must contain
        // both Bolton and the Boss.
        first(bolton)->sprite = Sprite::s_boltonbroken;
        pose_boss(glaring);
        hide_hero();
    }

    void direct() override {
        if (index == Stage::scolding && !talking()) {
            pose_boss(pointing);
            enter(Stage::aiming, 10);
        } else if (index == Stage::zapping) {
            // The bolt's own sprite is blank, so this trail of flares is what shows it flying.
            // find() cannot come up empty here as long as the bolt lives through the whole of
            // zapping; on_beat() destroys it only after smouldering.
            emit(Layer::front, green_flare, find(zap)->position());
        } else if (index == Stage::giving_orders && !talking()) {
            leave();
        }
    }

    void on_beat() override {
        switch (index) {
            case Stage::opening: say(*this, scolding(), Hold::lock); return enter(Stage::scolding);
            case Stage::aiming: return shoot();
            case Stage::zapping: return hit_bolton();
            // This is the end of smouldering, the one other stage entered with a duration.
            default:
                pose_boss(glaring);
                destroy(zap);
                say(*this, orders(), Hold::lock);
                return enter(Stage::giving_orders);
        }
    }

    void pose_boss(BossFrame pose) const {
        first(the_boss)->sprite = Sprite::s_bossfront;
        first(the_boss)->hold_frame(pose);
    }

    void shoot() {
        play(Sound::sound_zap);
        npc& bolt = prop(Sprite::s_blank, first(the_boss)->beside(-20, -10), depths::hero);
        // Down and to the left. No collision is tested: after 10 steps at speed 10 the bolt has
        // gone 100, about 71 each way, and the beat that ends zapping counts as the hit. Moving
        // either actor in the room means changing the angle or the time.
        bolt.velocity.aim(225, 10);
        zap = bolt;
        enter(Stage::zapping, 10);
    }

    void hit_bolton() {
        npc& bolt = *find(zap);
        // The bolt is stopped but kept, because Electrify() still works on it; the beat after
        // smouldering clears it away.
        bolt.velocity.stop();
        play(Sound::sound_burn);
        Firework(game(), bolt.position(), colour::white, colour::lime);
        Electrify(bolt, true, 40);
        first(bolton)->velocity.set_y(-7);
        enter(Stage::smouldering, 45);
    }

    void leave() {
        // The stage changes first of all: in giving_orders with the talk over, direct() would call
        // leave() again on the next step and restart the fade.
        enter(Stage::leaving);
        fade_music(game(), 0, 2000);
        Fade_level(game(), 3, Room::Level_2a);
        first(bolton)->velocity.set(-3, -3);
        first(bolton)->face(-1);
    }

    Ref<npc> zap;
};

namespace {
const auto definition = define<cs_backinship, Cutscene>("cs_backinship");
}

}  // namespace acornaut
