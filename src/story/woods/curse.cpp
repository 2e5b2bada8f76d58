// World 4 opens: the witch zaps the old man away and turns the hero into a microwave oven.
#include "bosses/witch/broom_trail.h"
#include "enemies/woods/witchcraft.h"
#include "sprites/bosses/witch.h"
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"
#include "story/kit/scene.h"
#include "story/woods/microwave.h"

namespace acornaut {

class Oldman;

// The order matters, because on_end_step compares stages with <=. A stage entered with a number of
// frames goes on in on_beat when they have run out. One entered without, except over, goes on in
// after_words when the talk is finished.
enum class CurseStage {
    arriving,
    first_words,
    casting,
    old_man_protests,
    spell_flies,
    old_man_gone,
    gloating,
    turning_to_hero,
    threatening,
    hero_flees,
    curse_flies,
    hero_floats,
    oven_drops,
    explaining,
    witch_leaves,
    over,
};

// The room must hold an Oldman, since first(old_man) is used without a test. The witch and the
// oven are made by the scene itself.
class cs_level4 final : public Scene<CurseStage> {
    using enum CurseStage;
    enum Timer : TimerId { witch_bobs = 1, old_man_turns };

    // wand_tip is measured from the witch, so with her at 384, 390 the ball appears at 337, 388.
    static constexpr Point witchs_place{384, 390}, wand_tip{-47, -2};
    // The picture at which her casting stops. At 0.2 a frame she reaches it in about 15 frames,
    // inside the 20 that casting and hero_flees last.
    static constexpr int wand_out = 3;
    static constexpr TypeId old_man = type_of<Oldman>();

    std::vector<Line> opening_words() const {
        return {{"Oh, my shell. Where has the spring gone?", old_man},
                {"These are the haunted woods! Even the trees bite."},
                {.text = "Stand quite still, and perhaps she won't notice us.", .pause = 40},
                {"I BROUGHT you here, you old pie dish.", witchy},
                {"The mole wants you two out of his way. You first!"}};
    }

    // The keys named here must agree with Microwave::on_keys, where space or A hops and shift or B
    // switches the oven on.
    std::vector<Line> instructions() const {
        const bool keys = global().pc;
        return {{"A microwave! I meant a toad, but it suits you.", witchy},
                {keys ? "Hop with SPACE and lean with the arrows all you like."
                      : "Hop with A and lean left or right all you like."},
                {keys ? "Only a short circuit breaks my curse. So never press SHIFT..."
                      : "Only a short circuit breaks my curse. So never press B..."},
                {"...while sitting in that POND. Hee hee! Oh. Forget I said that."}};
    }

    void on_create() override { take_save_id(); }

    // Once hand_over_oven has called remember, a later visit skips the scene. The old man has to
    // be hidden again, because zap_old_man makes him invisible and doesn't destroy him.
    void on_room_start() override {
        if (!remembered()) return;
        first(old_man)->visible = false;
        destroy_all<movie>();
        destroy();
    }

    void set_up() override {
        controller().viewlock = true;
        // Left alone if it is playing already, so that the tune doesn't begin again.
        if (global().musicname != Sound::music_danger) Music(game(), Sound::music_danger, 1);
        witchy = prop(Sprite::s_witch, witchs_place, 5, 0.2);
        witch().face(-1);
        // Half a pixel a frame, turned round by witch_bobs every 10 frames: she sways between her
        // place and 5 pixels above it.
        witch().velocity.set_y(-0.5);
        start(witch_bobs, 10);
        hero().take_over();
        hero().freeze();
        Shake(game(), 20);
        Talk(game(), 1, 60);
        first(old_man)->face(1);
        first(old_man)->frame = 1;
        start(old_man_turns, 20);
        enter(arriving, 80);
    }

    void direct() override {
        // By then hand_over_oven has destroyed the witch, and witch() uses what it finds without a
        // test.
        if (index == over) return;
        sprinkle_broom_trail(witch());
        if (const Object* spell = find(beam)) {
            effect(Layer::front, Effect::flare, EffectSize::small, colour::yellow, spell->position());
        }
        // Setting the speed to zero makes this true just once for a cast, so casting makes a
        // single ball. In hero_flees the ball comes later, from on_beat.
        if ((index == casting || index == hero_flees) && witch().frame_speed > 0 && at_least(witch().frame, wand_out)) {
            witch().frame_speed = 0;
            if (index == casting) beam = prop(Sprite::s_blank, witch().position() + wand_tip, 0);
        }
        if (!talking()) after_words();
    }

    void on_end_step() override {
        Object* spell = find(beam);
        // Until it is thrown, the ball keeps to the height of the bobbing wand. Afterwards its own
        // velocity must carry it, so the stage is checked.
        if (spell && index <= old_man_protests) spell->move_to({spell->x, witch().y + wand_tip.y});
    }

    // Called in every frame in which nobody talks, so each branch has to enter another stage or it
    // would run again in the next frame.
    void after_words() {
        if (index == first_words) {
            play(Sound::sound_charge, 1.3);
            witch().animate_from_start(Sprite::s_witch2, 0.2);
            enter(casting, 20);
        } else if (index == gloating) {
            enter(turning_to_hero, 20);
        } else if (index == threatening) {
            hero().blocked = blocked_free;
            hero().velocity.set_x(-3);
            hero().face(-1);
            witch().animate_from_start(Sprite::s_witch2, 0.2);
            enter(hero_flees, 20);
        } else if (index == explaining) {
            play(Sound::sound_witch);
            play(Sound::sound_airattack);
            // Left running, this timer would turn her climb of 3 pixels a frame into a descent
            // after 10 frames at most.
            cancel(witch_bobs);
            witch().sprite = Sprite::s_witchdive;
            witch().velocity.set(-10, -3);
            enter(witch_leaves, 40);
        }
    }

    void on_beat() override {
        switch (index) {
            case arriving:
                cancel(old_man_turns);
                first(old_man)->frame = 0;
                first(old_man)->face(1);
                say(*this, opening_words(), Hold::lock);
                return enter(first_words);
            case casting:
                first(old_man)->face(-1);
                say(*this, {{.text = "Oh, bother.", .speaker = old_man, .automatic = 20}}, Hold::lock);
                return enter(old_man_protests, 20);
            case old_man_protests: return zap_old_man();
            case spell_flies:
                if (const Object* spell = find(beam)) pop(spell->position());
                destroy(beam);
                return enter(old_man_gone, 20);
            case old_man_gone:
                witch().animate(Sprite::s_witch, 0.2);
                say(*this, {{"One tortoise, sent somewhere cold. Keeps them fresh.", witchy}}, Hold::lock);
                return enter(gloating);
            case turning_to_hero:
                say(*this, {{"Now, what shall I make of YOU, morsel?", witchy}}, Hold::lock);
                Talk(game(), 0, 40);
                return enter(threatening);
            case hero_flees:
                witch().frame = 0;
                beam = prop(Sprite::s_blank, witch().position() + wand_tip, 0);
                throw_spell_at(hero().beside(-20, -10));
                return enter(curse_flies, 14);
            case curse_flies: return lift_hero();
            case hero_floats:
                // lift_hero pointed beam at the hero. Clearing the reference ends the glitter and
                // leaves him in the room, hidden, for Microwave::free_hero to bring back.
                beam = {};
                hero().hide();
                pop(hero().beside(0, -10));
                create<Microwave>(hero().beside(0, 10));
                return enter(oven_drops, 80);
            case oven_drops: say(*this, instructions(), Hold::lock); return enter(explaining);
            case witch_leaves: return hand_over_oven();
            default: return;
        }
    }

    void on_side_timer(TimerId timer) override {
        if (timer == witch_bobs) {
            witch().velocity.scale(1, -1);
            return start(witch_bobs, 10);
        }
        first(old_man)->scale_x *= -1;
        start(old_man_turns, looks().real(10, 20));
    }

    npc& witch() const { return *find(witchy); }

    void throw_spell_at(Point target) {
        play(Sound::sound_zap);
        if (Object* spell = find(beam)) spell->velocity.aim(direction_between(witch().beside(-30, 0), target), 10);
    }

    void pop(Point at) {
        play(Sound::sound_pop);
        Firework(game(), at, colour::yellow, colour::lime);
    }

    void zap_old_man() {
        Object& victim = *first(old_man);
        ParticleLook smoke = green_fumes(1);
        smoke.life = {90, 120};
        smoke.alpha = {0.7, 0};
        emit(Layer::front, smoke, Region::around(victim.position(), 10, 0), 10);
        play(Sound::sound_burn);
        // He is hidden and not destroyed, as his position is still the target on the next line.
        victim.visible = false;
        throw_spell_at(victim.position());
        // At 10 pixels a frame the ball covers 120 pixels in these 12 frames.
        enter(spell_flies, 12);
    }

    void lift_hero() {
        witch().animate(Sprite::s_witch, 0.2);
        // The ball goes first: once beam means the hero, no reference to the ball is left.
        destroy(beam);
        beam = hero();
        hero().freeze();
        hero().velocity.set_y(-2);
        hero().animate(Sprite::Ecrawl, 1);
        play(Sound::sound_fire);
        enter(hero_floats, 40);
    }

    void hand_over_oven() {
        remember();
        destroy(witchy);
        Music(game(), Sound::music_woods, 1);
        // Microwave::on_keys ignores the player while active is 0.
        first<Microwave>()->active = 1;
        controller().viewobject = view().follows = type_of<Microwave>();
        view().top_speed = {4, 4};
        controller().take_camera_back_in(40);
        enter(over);
    }

    Ref<npc> witchy;
    Ref<Object> beam;  ///< Whatever the spell glitters on: its ball, and then the hero.
};

namespace {
const auto definition = define<cs_level4, Cutscene>("cs_level4");
}

}  // namespace acornaut
