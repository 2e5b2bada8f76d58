// The boss of world 2. He storms out of his mushroom house, charges, spins up and hurls his pickaxe, which comes
// back to him. A stomp only makes him duck, but a pickaxe that comes home while he ducks knocks him flat.
#include "bosses/dwarf/dwarf.h"

#include "core/effects/effects.h"
#include "core/presentation.h"
#include "sprites/bosses/dwarf/dwarf.h"
#include "sprites/bosses/dwarf/mushroom_house.h"

namespace acornaut {

// The dwarf

void Dwarf::on_create() {
    life = full_life;
    animate(Sprite::s_dwarf_appear, 0);
}

void Dwarf::on_step() {
    // index lets each part of the entrance happen once. appear() only sets the action, so here he
    // asks the house to open its door, and come_out() later puts him in appear2, which lets
    // step_out() run. With no house found he stays in appear.
    if (action == Action::appear && index == 0) {
        index = 1;
        if (Mushroomhouse* house = first<Mushroomhouse>()) house->open_door();
    } else if (action == Action::appear2 && index == 1) {
        step_out();
    } else if (action == Action::walk) {
        face_motion();
    } else if (action == Action::spin) {
        keep_spinning();
    }
}

void Dwarf::on_timer(TimerId timer) {
    switch (timer) {
        case charges: return charge();
        // One timer serves two states: started by charge() it ends the run, started by spin_up()
        // it ends the spin.
        case stops:
            if (action == Action::walk) return spin_up();
            if (action == Action::spin) return throw_pickaxe();
            return;
        // The duck ran out without a strike, so he is posed as at the end of a throw and can again
        // catch the pickaxe or be stomped.
        case stands_up:
            action = Action::throw_;
            sprite = Sprite::s_dwarf_throw;
            return hold_last_frame();
        case recovers: return life <= 0 ? give_up() : get_up();
        case lies_still:
            leave_victim(position(), {.sprite = Sprite::s_dwarf_die, .frame = 7, .frame_speed = 0, .facing = facing()});
            return destroy();
        default: return;
    }
}

void Dwarf::on_animation_end() {
    switch (action) {
        case Action::appear2: hold_last_frame(); return start(charges, 60);
        case Action::throw_:
        case Action::hit:
        case Action::hit2: return hold_last_frame();
        case Action::die:
            play(Sound::sound_bump3);
            hold_last_frame();
            return start(lies_still, 20);
        default: return;
    }
}

void Dwarf::on_draw(const Painter& painter) const {
    draw_self(painter);
    // Rounds up to the strikes he has left: 40 gives 49 / 10 = 4, and 0 gives 9 / 10 = 0.
    if (action != Action::none && action != Action::appear) draw_life(painter, (life + strike - 1) / strike);
}

void Dwarf::step_out() {
    Music(game(), Sound::music_action, 0);
    if (const Mushroomhouse* house = first<Mushroomhouse>()) move_to(house->position());
    animate_from_start(Sprite::s_dwarf_appear, 0.4);
    index = 2;
}

void Dwarf::charge() {
    action = Action::walk;
    animate_from_start(Sprite::s_dwarf_attack, 0.6);
    velocity.set_x(toward_hero() * (angry() ? 4 : 3));
    face_motion();
    start(stops, 150 + random().between(0, 99));
}

void Dwarf::spin_up() {
    action = Action::spin;
    animate(Sprite::s_dwarf_spin, 0.2);
    frame = 8;
    velocity.stop();
    if (angry()) {
        // Aimed with no speed, so only the direction is settled here. keep_spinning() then builds
        // up the slide by 0.05 a step and gets to 4 after about 80 of the 150 steps.
        velocity.aim(hero().x > x ? heading::right : heading::left, 0);
        start(stops, 150);
    } else {
        start(stops, 100);
    }
}

void Dwarf::keep_spinning() {
    constexpr double fastest_slide = 4, fastest_spin = 3;
    if (angry() && below(velocity.speed(), fastest_slide)) velocity.set_speed(velocity.speed() + 0.05);
    // From 0.2 this gets to about 1.2 in a calm spin of 100 steps and 1.7 in an angry one of 150,
    // so the timer ends the spin before the cap is met.
    if (below(frame_speed, fastest_spin)) frame_speed += 0.01;
    if (frame > 1 && frame < 1.6) play(Sound::sound_swoosh);
}

void Dwarf::throw_pickaxe() {
    play(Sound::sound_swoosh, 0.7);
    Pickaxe& pick = create<Pickaxe>(beside(0, -15));
    const double aim = direction_between(position(), hero().beside(0, -10));
    // The aim is fixed at the throw, so the pickaxe does not follow the hero. Calm, it flies 9 *
    // 60 = 540 out, angry 11 * 50 = 550: the reach is nearly the same, but it is back after about
    // 100 steps instead of 120.
    pick.velocity.aim(aim, angry() ? Pickaxe::angry_speed : Pickaxe::speed);
    pick.start(Pickaxe::turns, angry() ? Pickaxe::angry_flight : Pickaxe::flight);

    action = Action::throw_;
    animate_from_start(Sprite::s_dwarf_throw, 0.5);
    velocity.stop();
    face(toward_hero());
}

void Dwarf::touch_pickaxe(Pickaxe& pick) {
    if (!behind(pick)) return;
    // The pickaxe starts at his own x, where behind() already holds, so that test alone would let
    // him catch it at once. frame_speed is 0 only when the throw animation has ended and is being
    // held.
    if (action == Action::throw_ && frame_speed == 0) return catch_pickaxe(pick);
    if (action == Action::hit) take_strike(pick);
}

void Dwarf::catch_pickaxe(Pickaxe& pick) {
    action = Action::catch_;
    pick.destroy();
    sprite = Sprite::s_dwarf_appear;
    hold_last_frame();
    start(charges, 40);
}

void Dwarf::take_strike(Pickaxe& pick) {
    animate_from_start(Sprite::s_dwarf_hit, 0.5);
    life -= strike;
    thud();
    Hitweapon(game(), position());
    play(Sound::sound_dwarf1);
    effect(Layer::front, Effect::firework, EffectSize::small, colour::white, beside(0, -20));

    pick.velocity.aim(random().pick({80., 100.}), pick.velocity.speed());
    pick.gravity = 0.5;
    pick.start(Pickaxe::vanishes, 120);

    // No longer in hit, so the pickaxe that still overlaps him cannot strike again on the next
    // step.
    action = Action::hit2;
    // Left running, stands_up would put him back into throw_ in the middle of the blow, before
    // recovers fires.
    cancel(stands_up);
    start(recovers, 60);
}

void Dwarf::touch_hero(Hero& player) {
    const bool stompable = action == Action::throw_ || action == Action::hit;
    if (stompable && player.stomps(*this)) {
        player.bounce_off_head(*this);
        // The stomp itself costs him no life; it opens 40 steps in which touch_pickaxe() can
        // strike. Stomped 90 steps after a calm throw, he ducks until about 130, which covers the
        // pickaxe's return near 120.
        action = Action::hit;
        animate_from_start(Sprite::s_dwarf_protect, 0.4);
        start(stands_up, 40);
    } else if (action != Action::hit && action != Action::hit2 && action != Action::die) {
        player.hurt();
    }
}

/// A wall only ever sends him back into the arena: one that he is walking away from must not turn him out of it.
void Dwarf::touch_wall(block_bossleft& wall) {
    if (running(turn_cools) || sign(velocity.x()) != -wall.inward()) return;
    velocity.scale(-1, 1);
    start(turn_cools, 20);
}

void Dwarf::get_up() {
    animate_from_start(Sprite::s_dwarf_appear, 0.4);
    // With index at 1, on_step() would take appear2 for the entrance and move him back to the
    // house.
    index = 2;
    action = Action::appear2;
}

void Dwarf::give_up() {
    fade_music(game(), 0, 4000);
    animate_from_start(Sprite::s_dwarf_die, 0.5);
    action = Action::die;
}

// The pickaxe

void Pickaxe::on_create() {
    velocity.aim(0, speed);
    start(turns, flight);
}

void Pickaxe::on_timer(TimerId timer) {
    if (timer == vanishes) return destroy();
    velocity.set_direction(velocity.direction() + 180);
}

void Pickaxe::touch_hero(Hero& player) { player.hurt(); }

// The house

void Mushroomhouse::open_door() {
    frame_speed = 0.4;
    // 13 steps at 0.4 carry the door through about 5 frames. on_timer() then stops it, and 60
    // steps later sets it to 6 and calls the dwarf out.
    start(door_swings, 13);
    play(Sound::sound_click);
}

void Mushroomhouse::on_timer(TimerId timer) {
    if (timer == door_swings) {
        frame_speed = 0;
        start(door_stands_open, 60);
    } else {
        sindex = 6;
        for (Dwarf& owner : each<Dwarf>()) owner.come_out();
    }
}

void Mushroomhouse::on_step() {
    constexpr double exit_below = 16, exit_right_of = 3376;
    sindex += frame_speed;
    const Hero& player = hero();
    // The position test stays true while the hero is up there, so change_pending() keeps the save
    // from being cleared and the room change from being asked for again on the next step.
    if (player.y < exit_below && player.x > exit_right_of && !player.dead() && !world().change_pending()) {
        global().save.clear();
        world().go_to(Room::Level_2cs1);
    }
}

void Mushroomhouse::on_draw(const Painter& painter) const {
    draw_self(painter);
    painter.sprite(Sprite::s_mushroomdoor, sindex, position(), style());
}

namespace {

const auto dwarf_definition = define<Dwarf, boss>("Dwarf")
                                  .sprite(Sprite::s_dwarf_appear)
                                  .depth(10)
                                  .touches<Hero>(&Dwarf::touch_hero)
                                  .touches<Pickaxe>(&Dwarf::touch_pickaxe)
                                  .touches<block_bossleft>(&Dwarf::touch_wall);
const auto pickaxe_definition =
    define<Pickaxe, Actor>("Pickaxe").sprite(Sprite::Pickaxe).depth(5).touches<Hero>(&Pickaxe::touch_hero);
const auto house_definition = define<Mushroomhouse, Actor>("Mushroomhouse").sprite(Sprite::Mushroomhouse).depth(30);

}  // namespace
}  // namespace acornaut
