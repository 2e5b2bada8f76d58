#include "story/mountains/speeder.h"

#include "sprites/bosses/bolton_machine.h"
#include "sprites/core/effects.h"
#include "sprites/core/hero.h"
#include "sprites/story/bolton.h"
#include "sprites/story/boss.h"
#include "sprites/story/speeder.h"

namespace acornaut {

class Laserbeam;

namespace {

constexpr int bob_frames = 10, volley_frames = 10;
constexpr double gives_up_at = 4600, halts_at = 5000;

constexpr ParticleLook exhaust{.sprite = Sprite::s_flare,
                               .colour = mix(colour::orange, colour::dark_grey),
                               .size = {0.5, 1},
                               .life = {15, 25},
                               .alpha = {1, 0},
                               .direction = {110, 250},
                               .speed = {3, 5}};

const auto definition = define<Boss_speeder, Cutscene>("Boss_speeder")
                            .sprite(Sprite::Boss_speeder)
                            .depth(4)
                            .touches<Hero>(&Boss_speeder::run_over);

}  // namespace

void Boss_speeder::on_create() {
    boss_sprite = Sprite::s_speederboss;
    frame_speed = 0.5;
}

void Boss_speeder::set_up() {
    hero().sliplock = true;
    henchman = create<npc>(position());
    if (room() == Room::Level_5f) return join_hunt();
    if (room() == Room::Level_5g) {
        stop_music(game());
        cannon_length = 1;
        return enter(Chase::waiting);
    }
    velocity.set_y(1);
    start(bobs, bob_frames - 1);
    launch_descent();
}

void Boss_speeder::direct() {
    if (index < Chase::hunting) return direct_arrival();
    if (index >= Chase::waiting) return direct_crash();
    if (index == Chase::hunting) x > gives_up_at ? climb_away() : pursue();
}

void Boss_speeder::on_side_timer(TimerId timer) {
    if (timer == ground_leaps) {
        leap_ground();
    } else if (timer == bobs) {
        velocity.scale(1, -1);
        start(bobs, bob_frames);
    } else if (index >= Chase::sinking) {
        Explode_small(game(), looks().inside(Box::between(beside(-20, -20), beside(30, 20))));
        start(fires, looks().real(10, 30));
    } else if (!hero().dead()) {
        fire();
    }
}

void Boss_speeder::on_end_step() {
    emit(Layer::rear, exhaust, {beside(-75, -25), beside(-70, 25)}, 2);
    if (index >= Chase::sinking) trail_smoke();
    bolton_frame = wrap(bolton_frame + 0.3, 4);
    if (npc* mark = find(henchman)) mark->move_to(beside(-20, -30));
}

void Boss_speeder::run_over(Hero& player) const {
    if (index < Chase::overheating) player.kill();
}

void Boss_speeder::start_film(double hero_speed) const {
    create<movie>(position());
    hero().take_over();
    hero().pose(Sprite::Eskate, 0.4);
    hero().face(1);
    hero().velocity.set_x(hero_speed);
}

void Boss_speeder::join_hunt() {
    hero().sprite = Sprite::Eskate;
    hero().velocity.set_x(skating_speed);
    Music(game(), Sound::music_mountains, 0);
    x = -200;
    cannon_length = 1;
    start(fires, 50);
    enter(Chase::hunting);
}

/// It makes for a place over the hero, and dives at him if he comes near.
void Boss_speeder::pursue() {
    if (gap_to(hero()) <= 50) {
        head_for(hero().position(), 8);
    } else {
        head_for(hero().beside(-10, -80), 6);
    }
}

/// Aims behind a hero who moves, so only one who dawdles is hit.
void Boss_speeder::fire() {
    const Point speed = hero().velocity.step();
    const Point mark = hero().beside(-2 * speed.x - std::abs(speed.y), 2 * std::abs(speed.y));
    play(Sound::sound_zap, looks().pick({1.5, 1.6, 1.7}));
    create(type_of<debris>(), beside(30, 25));
    // Aimed from the muzzle itself: aimed from the hull's centre, the shot ran parallel to the sight line, 35 px
    // ahead of its mark, and never hit a hero who stood still.
    const Point muzzle = beside(38, 25);
    create(type_of<Laserbeam>(), muzzle).velocity.aim(direction_between(muzzle, mark), 15);
    x -= 7;
    start(fires, volley_frames);
}

void Boss_speeder::climb_away() {
    cancel(fires);
    velocity.set(3, -6);
    if (x <= halts_at) return;
    velocity.stop();
    enter(Chase::left_behind);
}

void Boss_speeder::on_draw(const Painter& painter) const {
    // The crew and the cannon ride the hull: as the wreck tips over they tip with it, and they are as charred.
    const auto aboard = [&](Point offset) { return position() + rotated(offset, rotation); };
    const Style crew{.tint = tint, .rotation = rotation};
    painter.sprite(Sprite::s_boltonhead, bolton_frame, aboard({-30, -37}), crew);
    painter.sprite(boss_sprite, boss_index, aboard({22, 10}), crew);
    painter.sprite(Sprite::s_boltoncannon, 0, aboard({20, 20}),
                   {.tint = cannon_blend, .scale = {1, cannon_length}, .rotation = rotation});
    draw_self(painter);
}

}  // namespace acornaut
