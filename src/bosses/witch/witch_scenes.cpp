// The witch's entrance, her last spell, and her exit as a frog.
#include "bosses/witch/witch.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "core/speech/messages.h"
#include "enemies/fields/frog.h"
#include "enemies/woods/witchcraft.h"
#include "sprites/bosses/witch.h"
#include "sprites/core/hero.h"
#include "world/mansion/dracula.h"
#include "world/rides/weight.h"

namespace acornaut {

// The scenes handle the broom as a plain Object, found and created by its type, so a declaration
// is enough here.
class Broom;

namespace {

// Where remove_perch looks for the one block to destroy, in room coordinates.
constexpr Point perch{1033, 170};
constexpr double roof_y = 256;
// be_crushed gives the stone this depth and the witch one more, which fixes the order of the two
// as they fall.
constexpr int behind_scenery = 1000001;

// His last line breaks off in mid-word because the end of this dialog is the cue on which
// direct_scene has him shot.
std::vector<Line> counts_boast() {
    return {{"Bravo! You have the part. And I have a plan.", type_of<Dracula>()},
            {.text = "You stand there and look edible. I do the rest.", .pause = 40},
            {"Nothing hurts her but her own heavy magic."},
            {"Fear not! She could not hit a barn, let alone a ba-"}};
}

std::vector<Line> witchs_boast() {
    return {{.text = "Bat? I think he meant bat.", .speaker = type_of<Witch>(), .pause = 20},
            {"And YOU! I made you a perfectly good oven!"},
            {"The mole pays me by the hour, dearie, so do dodge a bit."},
            {"Tonight's special: dormouse, pressed flat!"}};
}

std::vector<Line> counts_thanks() {
    return {{"The gargoyle was Uncle Boris. He always wanted to fly.", type_of<Dracula>()},
            {"She charged that spell for so long. It must go SOMEWHERE."},
            {"You are short, and not at all grim. But you are a hero."},
            {"My butler waits along the roof. He knows of your crystal."},
            {"And now, at last: a good day's sleep!"}};
}

}  // namespace

/// Flies off when she is crushed, and is all that is left for the stretcher team.
class Witchhat final : public Actor {
    void on_create() override {
        // Thrown up and to the left. At 0.2 a frame, gravity uses up the upward 5 in 25 frames,
        // and then the hat comes down.
        velocity.set(-4, -5);
        gravity = 0.2;
    }

    void on_step() override {
        // Gravity doubles as the sign of flight: on_create sets it, and once it is 0 the hat
        // neither spins nor looks for ground.
        if (gravity == 0) return;
        rot += 20;
        // Ground counts only on the way down, so the hat cannot land while it still rises. The
        // test looks a pixel beyond the next step, to stop it before it sinks in.
        if (velocity.y() <= 0 || !touching<block>(0, 1 + velocity.y())) return;
        rot = 0;
        halt();
        move_to_contact<block>(heading::down, 12);
        play(Sound::sound_bumpsmall);
    }

    void on_draw(const Painter& painter) const override { painter.sprite(sprite, 0, position(), {.rotation = rot}); }

    double rot = 0;
};

// The dialog has to be open once the stage is count_boasts: direct_scene takes the absence of a
// dialog for the end of the speech and would shoot at once.
void Witch::appear() {
    hero().face(1);
    remove_perch();
    say(*this, counts_boast(), Hold::lock);
    enter(Stage::count_boasts);
}

// Brings the roof to its state after the fight without entering a stage, so none of the scenes
// below is set off.
void Witch::stay_beaten() {
    remove_perch();
    the_count().withdraw();
}

void Witch::remove_perch() const {
    // If no block is left at that point there is nothing to do, so a second call does no harm.
    if (block* stone = at_point<block>(perch)) stone->destroy();
}

// Moves on from the stages that wait for an event: a dialog that closes or a fall that ends. Those
// that last a set time are left to end_scene_stage.
void Witch::direct_scene() {
    if (stage == Stage::count_boasts && !exists<dialog>()) {
        shoot_count();
    } else if (stage == Stage::stone_falls && life == 0 && touching<block>(0, 1)) {
        hit_roof();
    } else if (stage == Stage::count_thanks && !exists<dialog>()) {
        create<Skullsmoke>(the_count().position());
        Firework(game(), the_count().position(), colour::lime, colour::lime);
        play(Sound::sound_fire);
        the_count().visible = false;
        enter(Stage::count_gone, 100);
    }
}

void Witch::end_scene_stage() {
    switch (stage) {
        case Stage::count_is_shot:
            stop_music(game());
            // He is hidden rather than destroyed, because start_rain and the closing scene bring
            // the same Dracula back.
            the_count().visible = false;
            hero().pose(Sprite::Escared, hero().frame_speed);
            Talk(game(), 0, 60);
            return enter(Stage::silence, 40);
        // One pixel a frame to the left for 120 frames takes her from 370 to 250 across the view,
        // where the next case stops her.
        case Stage::silence: fly_from({370, 100}, -1); return enter(Stage::flying_in, 120);
        case Stage::flying_in:
            velocity.set_x(0);
            say(*this, witchs_boast());
            return enter(Stage::about_to_dive);
        case Stage::rain:
            // The rain runs on a timer of its own, which the end of the stage does not stop.
            cancel(rains);
            remark({{.text = "Still standing? How very rude.", .automatic = 60},
                    {.text = "Time for a little pick-me-up!", .automatic = 60}});
            return enter(Stage::gloating, 120);
        // No duration is given: healing lasts until heal moves her on to healed.
        case Stage::gloating: cast(); return enter(Stage::healing);
        case Stage::healed:
            remark({{.text = "Good as new! Now for my BIGGEST spell.", .automatic = 60},
                    {.text = "Nothing can stop me!", .automatic = 40}});
            // Runs inside the charging stage and goes off after 120 of its 160 frames, 40 before
            // the stone drops.
            start(charges, 120);
            return enter(Stage::charging, 160);
        case Stage::charging: return drop_stone();
        case Stage::flattened:
            the_count().fly_in(Dracula::State::gloating, {x, view().y - 20});
            // From 20 above the view's top edge, 100 frames at 1 pixel each bring him 80 below it,
            // where the next case makes him hover.
            the_count().velocity.set(0, 1);
            return enter(Stage::count_descends, 100);
        case Stage::count_descends:
            the_count().hover();
            hero().face(1);
            say(*this, counts_thanks(), Hold::lock);
            return enter(Stage::count_thanks);
        case Stage::count_gone: return turn_into_frog();
        case Stage::frog: return call_broom();
        case Stage::frog_leaves: return leave_hat();
        default: return;
    }
}

void Witch::shoot_count() {
    constexpr double speed = 15;
    const Point target = the_count().position();
    play(Sound::sound_zap);
    bolt(position(), direction_between(position(), target), speed);
    // The stage lasts as long as the bolt's flight: 300 pixels at 15 a frame make 20 frames. At
    // least 1 is passed, since 0 is what enter gets when no duration is given.
    enter(Stage::count_is_shot, std::max(1, whole(distance_between(position(), target) / speed)));
}

void Witch::start_rain() {
    start(rains, 1);
    Firework(game(), beside(-40, -2), colour::red, colour::orange);
    play_varied(Sound::sound_zap);
    the_count().fly_in(Dracula::State::hauling_stone, view().at(160, 240));
    // Over the 350 frames of rain this comes to 175 pixels upward, so he hauls the stone up in the
    // background while she attacks.
    the_count().velocity.set(0, -0.5);
    the_count().depth = behind_scenery;
    remark({{.text = "No more weights! Let it RAIN!", .automatic = 60}});
    enter(Stage::rain, 350);
}

void Witch::heal() {
    // Added to what is left: from 0 she goes to 5. She then needs be_crushed to bring her back to
    // 0 before hit_roof can follow.
    life += 5;
    Firework(game(), beside(-40, -2), colour::red, colour::orange);
    play_varied(Sound::sound_zap);
    enter(Stage::healed, 60);
}

void Witch::drop_stone() {
    the_count().halt();
    the_count().visible = false;
    play(Sound::sound_fall);
    // The stone is a Weight with another sprite, created 100 pixels above her.
    Weight& stone = create<Weight>(beside(0, -100));
    stone.sprite = Sprite::s_witchstone;
    stone.depth = -52;
    enter(Stage::stone_falls);
}

void Witch::be_crushed(Weight& stone) {
    life = 0;
    play(Sound::sound_bump3);
    play(Sound::sound_trap);
    play(Sound::sound_monster2, 2);
    stop_music(game());
    snuff_bolts();
    cancel(bobs);
    move_to(beside(10, 10));
    // She takes over the stone's speed, so that both go down together until direct_scene finds her
    // on the roof.
    velocity.set(0, stone.velocity.y());
    Firework(game(), stone.position(), colour::white, colour::white);
    animate_from_start(Sprite::s_witchhit, 0);
    stone.depth = behind_scenery;
    depth = behind_scenery + 1;
}

void Witch::hit_roof() {
    halt();
    animate_from_start(Sprite::s_witchdie, 0.1);
    x -= 10;
    // At falling speed she may stop inside the roof or short of it. The first call lifts her out,
    // the second closes a gap, by up to 16 pixels each, and the picture is then set 2 pixels into
    // the surface.
    move_out_of<block>(heading::up, 16);
    move_to_contact<block>(heading::down, 16);
    y += 2;
    play(Sound::sound_explosion2);
    create<Witchhat>(beside(0, -10));
    Firework(game(), position(), colour::white, colour::yellow);
    enter(Stage::flattened, 120);
}

void Witch::turn_into_frog() {
    Firework(game(), position(), colour::white, colour::green);
    effect(Layer::front, Effect::ring, EffectSize::medium, colour::green, beside(0, -10));
    play(Sound::sound_pop);
    destroy_all<Weight>();
    // She stays on unseen, because her own stages still have to call the broom, carry the frog and
    // leave the hat.
    visible = false;
    Frog& frog = create<Frog>(position());
    frog.face(-1);
    // Without its hopping timer the frog waits where it is until call_broom makes it leap.
    frog.cancel(Frog::hops);
    enter(Stage::frog, 40);
}

void Witch::call_broom() {
    // At 4 pixels a frame, the 100 frames of frog_leaves take the broom from 325 to -75 across the
    // view, out past its left edge.
    Object& broom = create(type_of<Broom>(), {view().x + 325, y - 12});
    broom.velocity.set(-4, -2);
    broom.face(-1);
    play(Sound::sound_witch, 2);  // Her own cry: the frog leaps for the broom without a croak.
    for (Frog& frog : each<Frog>()) frog.leap(-2, -8, false);
    enter(Stage::frog_leaves, 100);
}

/// Her leap falls just short of the broom's top, so she catches hold wherever she touches it, scrambles up onto it
/// and rides off, rather than dropping back onto the roof and vanishing there.
void Witch::carry_frog() {
    constexpr double scramble = 1.5, seat_from_end = 12;
    const Object* broom = first(type_of<Broom>());
    if (!broom) return;
    const Point top{broom->x, broom->box().top};
    for (Frog& frog : each<Frog>()) {
        // The seat is taken once, at the first touch, and kept relative to the broom, so the frog
        // does not jump when it catches hold.
        if (!frog_seat && frog.meets(*broom)) frog_seat = frog.position() - top;
        if (!frog_seat) continue;
        const double reach = broom->box().right - broom->x - seat_from_end;
        // If the broom reaches 40 to the right of its middle, the limit is 28: a frog that caught
        // hold at 34 slides in over 4 frames. One hanging 9 below the top is up in 6.
        approach(frog_seat->x, std::clamp(frog_seat->x, -reach, reach), scramble);
        approach(frog_seat->y, 0, scramble);
        frog.move_to(top + *frog_seat);
        // The broom's speed replaces that of the leap, which would carry the frog off its seat.
        frog.velocity.set(broom->velocity.x(), broom->velocity.y());
        frog.hold_frame(0);
    }
}

void Witch::leave_hat() {
    // The frog may have fallen asleep outside the view, so it is woken before the loop looks for
    // it.
    wake_all<Frog>();
    for (Frog& frog : each<Frog>()) frog.vanish();
    destroy_all<Broom>();
    const Witchhat* hat = first<Witchhat>();
    // The flying hat's x is read before that hat is destroyed; with no hat, her own x serves. The
    // height is fixed, wherever the hat came to rest.
    leave_victim({hat ? hat->x : x, roof_y}, {.sprite = Sprite::s_witchhat, .frame_speed = 0});
    destroy_all<Witchhat>();
    destroy();
}

namespace {
const auto hat_definition = define<Witchhat, Actor>("Witchhat").sprite(Sprite::s_witchhat).depth(12);
}

}  // namespace acornaut
