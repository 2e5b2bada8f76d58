/*
 * Runs the fight as a show on timers. next_cue brings up the lights and moves the bear from place
 * to place, while spins ends a pose with a spin, after which he shoots, struts or vanishes. index
 * holds how far the show has got and action what comes next, so both must be right when a timer
 * fires. Once the music stops, stun_turns takes over: he stands frozen and open to one stomp, and
 * then the show starts again or he dies. The jukebox reads the spotlight through lights().
 */
#include "bosses/polarbear/polarbear.h"

#include "bosses/polarbear/beam.h"
#include "bosses/polarbear/jukebox.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "sprites/bosses/dance_floor.h"
#include "sprites/bosses/polarbear.h"
#include "sprites/core/blocks.h"

namespace acornaut {

class pb_tile;

namespace {

constexpr double floor_y = 208, leftmost = 20, rightmost = 300;
constexpr int rig_layer = -10000, lit_hall_layer = 999999;
constexpr Point back_door{312, 70};

constexpr ParticleLook sparkle{.sprite = Sprite::s_discospark,
                               .size = {0.1, 0.3},
                               .life = {20, 30},
                               .alpha = {0.7, 0},
                               .direction = {0, 360},
                               .speed = {1, 2}};

}  // namespace

bool Polarbear::present() const { return sprite != Sprite::s_blank; }

bool Polarbear::lights(double place) const { return spotlight_on() && std::abs(spotx - place) <= 54; }

void Polarbear::on_create() {
    life = 4;
    y -= 10;
    spotx = x;
    world().scenery.tiles(rig_layer).visible = false;
    world().scenery.tiles(lit_hall_layer).visible = false;
    hero().sliplock = true;
}

void Polarbear::appear() {
    index = Show::lights_coming;
    start(next_cue, 50);
}

void Polarbear::stay_beaten() {
    action = Action::done;
    world().scenery.tiles(rig_layer).visible = true;
    world().scenery.tiles(lit_hall_layer).visible = true;
    open_way_out();
}

void Polarbear::on_timer(TimerId timer) {
    if (timer == next_cue) {
        take_cue();
    } else if (timer == spins) {
        spin();
    } else if (life <= 0) {
        animate_from_start(Sprite::s_pb_die, 0.3);
    } else {
        // stun_turns both begins the freeze and ends it, and stunned() tells which is due. A
        // freeze without a stomp runs out after 100 steps and costs him no life.
        stunned() ? recover() : freeze_in_surprise();
    }
}

void Polarbear::on_step() {
    // exchange() marks the shot as fired, so later frames of the same animation do not fire again.
    // The flag is cleared when the animation ends or he freezes; left set, it would block his next
    // shot.
    if (sprite == Sprite::s_pb_shoot && at_least(frame, 3) && !std::exchange(shoot, true)) fire_beam();
    // Looks one pixel beyond the coming step, 4.5 for a strut of 3.5. The short timer replaces
    // what is left of the strut's 60 steps and brings on the spin.
    if (const double step = velocity.x(); step != 0 && touching<block_bossleft>(step + sign(step))) {
        velocity.stop();
        start(spins, 1);
    }
    face_motion();
    // A false light shines at x while he is out of sight. When choose_place() then moves him,
    // toappear holds the light at the old place until he steps into view.
    if (present() || (fake && action != Action::toappear)) spotx = x;
    if (present() && !stunned() && index == Show::dancing) emit(Layer::front, sparkle, box(), 0.5);
}

void Polarbear::on_animation_end() {
    if (sprite == Sprite::s_pb_spin) {
        if (action == Action::shoot) animate_from_start(Sprite::s_pb_shoot, 0.4);
        if (action == Action::disappear) vanish();
        // Must come after the test for disappear: strut() sets that action itself, and he would
        // otherwise vanish in the same call instead of walking.
        if (action == Action::walk) strut();
    } else if (sprite == Sprite::s_pb_shoot) {
        action = Action::disappear;
        shoot = false;
        groove();
        start(spins, rattled() ? 10 : 20);
    } else if (sprite == Sprite::s_pb_hit) {
        hold_frame(0);
    } else if (sprite == Sprite::s_pb_die) {
        fall();
    }
}

// The dance

void Polarbear::take_cue() {
    if (index == Show::lights_coming) {
        switch_rig_on();
    } else if (index == Show::about_to_dance) {
        start_dancing();
    } else if (action == Action::gone) {
        // gone leads to toappear and that to the light. A false light goes back to gone, and fake
        // then rules out a second one before he really appears.
        choose_place();
    } else if (rattled() && !fake && random().one_in(2)) {
        flash_false_light();
    } else {
        step_into_light();
    }
}

void Polarbear::switch_rig_on() {
    y = floor_y;
    sprite = Sprite::s_pb_stand;
    world().scenery.tiles(rig_layer).visible = true;
    for (Object& tile : each(type_of<pb_tile>())) tile.visible = true;
    play(Sound::sound_lighton);
    index = Show::about_to_dance;
    start(next_cue, 100);
}

void Polarbear::start_dancing() {
    index = Show::dancing;
    // His opening dance therefore ends in a vanish, with no shot.
    action = Action::disappear;
    y = floor_y;
    animate(Sprite::s_pb_move2, 0.07);
    if (audio().playing(Sound::music_bossdisco)) {
        play(Sound::sound_lighton);
    } else {
        Music(game(), Sound::music_bossdisco, 0);
    }
    // The dance shortens as he is wounded: 80 steps with 4 lives, 20 with 1.
    start(spins, 20 * life);
}

void Polarbear::spin() {
    velocity.stop();
    face(-toward_hero());  // The spinning and shooting pictures face left.
    animate_from_start(Sprite::s_pb_spin, 0.5);
}

void Polarbear::vanish() {
    play(Sound::sound_speedoff, looks().pick({1.1, 1.2, 1.3}));
    Firework_small(game(), beside(0, -30), colour::white, colour::white);
    sprite = Sprite::s_blank;
    y = 0;
    action = Action::gone;
    start(next_cue, rattled() ? 20 : 40);
}

/// Half the time he turns up beside the jukebox, which is how the hero gets to see it.
void Polarbear::choose_place() {
    const Jukebox* jukebox = first<Jukebox>();
    if (jukebox && random().one_in(2)) {
        const int side = random().sign();
        x = jukebox->x + side * random().real(20, 60);
    } else {
        x = random().between(leftmost, rightmost);
    }
    // Beside a jukebox at 40, an offset of -50 gives -10, which becomes 50 and is still close to
    // it. The same shift works at the right edge, where 330 becomes 270.
    if (x < leftmost) x += 60;
    if (x > rightmost) x -= 60;
    y = floor_y;
    action = Action::toappear;
    start(next_cue, 20);
}

void Polarbear::flash_false_light() {
    fake = true;
    play(Sound::sound_lighton);
    y = 0;
    action = Action::gone;
    start(next_cue, 10);
}

void Polarbear::step_into_light() {
    fake = false;
    play(Sound::sound_burn);
    Firework_small(game(), beside(0, -30), colour::white, colour::white);
    groove();
    // With all 4 lives he only shoots; after the first wound he struts half the time.
    action = life <= 3 && random().one_in(2) ? Action::walk : Action::shoot;
    start(spins, 15 * life);
}

void Polarbear::groove() {
    face(toward_hero());
    animate_from_start(Sprite::s_pb_move1, 0.3);
}

void Polarbear::strut() {
    // Near a side he heads for the middle, since 60 steps at 3.5 carry him up to 210.
    const int way = x < 100 ? 1 : x > 220 ? -1 : random().sign();
    velocity.set_x(way * 3.5);
    animate(Sprite::s_pb_walk, 0.3);
    action = Action::disappear;
    start(spins, 60);
}

void Polarbear::fire_beam() {
    // His pictures face left, so his front is at -facing(). With the hero to the right, spin() has
    // set facing to -1, and the beam starts 35 to the right and flies right.
    auto& beam = create<pb_beam>(beside(-35 * facing(), -34));
    beam.fly(-facing(), rattled() ? 2 : 1.5);
}

// The way to beat him

void Polarbear::freeze_in_surprise() {
    fade_music(game(), 0.2, 0);
    world().scenery.tiles(lit_hall_layer).visible = true;
    action = Action::surprise;
    shoot = false;
    velocity.stop();
    // He may have been out of sight at height 0 when the music stopped.
    y = floor_y;
    face(1);
    animate(Sprite::s_pb_surprise, 0.05);
    // Either timer, if left running, would carry on the dance and replace the frozen pose.
    cancel(next_cue);
    cancel(spins);
    start(stun_turns, 100);
}

void Polarbear::touch_hero(Hero& player) {
    if (action == Action::hit) return;
    if (!player.stomps(*this)) {
        player.hurt();
    } else if (action == Action::surprise) {
        player.bounce_off_head(*this);
        take_stomp();
    } else {
        // Lifted clear of his box before the launch, so that this contact is over. Stomping him
        // outside the freeze costs neither of them anything.
        player.move_to({player.x, box().top - 1});
        player.launch(player.x < x ? -3 : 3, -5);
        player.face_motion();
    }
}

void Polarbear::take_stomp() {
    --life;
    action = Action::hit;
    animate_from_start(Sprite::s_pb_hit, 0.4);
    play(Sound::sound_bump4);
    start(stun_turns, 80);
}

void Polarbear::recover() {
    fade_music(game(), music_gain, 0);
    world().scenery.tiles(lit_hall_layer).visible = false;
    for (Jukebox& jukebox : each<Jukebox>()) jukebox.set_up_again();
    action = Action::none;
    sprite = Sprite::s_blank;
    // The rig is already on, so the next cue goes straight to start_dancing().
    index = Show::about_to_dance;
    start(next_cue, 40);
}

void Polarbear::fall() {
    play(Sound::sound_bump3);
    destroy_all<pb_tile>();
    open_way_out();
    leave_victim(position(), {.sprite = Sprite::s_pb_die, .frame = 3, .frame_speed = 0, .facing = facing()});
    destroy();
}

void Polarbear::open_way_out() const {
    if (block* door = at_point<block>(back_door)) door->destroy();
}

void Polarbear::on_draw(const Painter& painter) const {
    if (action == Action::done) return;
    draw_self(painter);
    if (!stunned()) draw_darkness(painter);
    if (index >= Show::about_to_dance) draw_life(painter, life);
}

void Polarbear::draw_darkness(const Painter& painter) const {
    constexpr double opacity = 0.9, half_cutout = 66;
    if (!spotlight_on()) return painter.veil(colour::black, opacity);
    const double middle = whole(spotx);
    painter.sprite(Sprite::s_spotlight, 0, {middle, 0}, {.alpha = opacity});
    // One rectangle on each side covers the view beyond the cutout: with the light at 160 they
    // begin at 94 and 226 and run outwards for a full view width.
    for (const int side : {-1, 1}) {
        const Point edge{middle + side * half_cutout, 0};
        painter.rectangle(edge, edge + Point{side * View::width, View::height}, colour::black, opacity);
    }
}

namespace {
// Behind the hero, so that the darkness never hides him from the player.
const auto definition =
    define<Polarbear, boss>("Polarbear").sprite(Sprite::s_blank).depth(8).touches<Hero>(&Polarbear::touch_hero);
}  // namespace

}  // namespace acornaut
