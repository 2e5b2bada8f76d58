// The hero's body: water, ground, ice, walls, ladders and bars. A `Dummy` has most of it, but knows no ice.
#include "core/effects/effects.h"
#include "core/hero/scripts.h"
#include "sprites/core/hero.h"

namespace acornaut {
namespace {

constexpr Footing own_footing{.water_gravity = 0.1, .platform_first = true, .move_out = 8, .tops_corners = true};
constexpr Footing puppet_footing{.water_gravity = 0.1, .ride_reach = 32};
constexpr double hanging_height = 19, bar_end_margin = 6, slowest_exit_from_water = -4.5;

const Footing& footing_of(const Hero& hero) { return hero.in_control() ? own_footing : puppet_footing; }

// Gives a thrown hero back to the player. A driven hero keeps his attack and lock, as these belong
// to whoever drives him.
void end_launch(Hero& hero, bool keep_speed) {
    if (!hero.in_control() || hero.attack != attack_launched) return;
    hero.attack = attack_free;
    hero.blocked = blocked_free;
    if (!keep_speed) hero.velocity.set_x(0);
}

void swim(Hero& hero) {
    // Kept from before track_water, because entering and leaving the water are each handled once,
    // on the change.
    const bool was_under = hero.water;
    hero.track_water();
    if (hero.water) {
        if (!was_under) {
            end_launch(hero, false);
            hero.start(Hero::breathes_out, 5);
        }
        // At 0.2 a frame, a full 100 lasts 500 frames. The test for air above 0 lets the drowning
        // timer start only once, on the frame the air runs out.
        if (hero.air > 0 && approach(hero.air, 0, 0.2)) hero.start(Hero::drowns, 30);
    } else if (was_under) {
        if (hero.air < 50) hero.play(Sound::sound_breathe);
        hero.air = 100;
        Splash(hero.game(), hero.position());
        hero.snap();
        // Lifts a weak exit to a useful leap: -1 becomes -4.5, while a faster -6 stays as it is.
        if (hero.velocity.y() < 0) hero.velocity.set_y(std::min(hero.velocity.y(), slowest_exit_from_water));
    }
}

void slide(Hero& hero) {
    const Box body = hero.box();
    const owblock* floor = hero.find(hero.owblock_id);
    // Ice comes from three places: a room where every floor is ice, an icy one-way floor, or ice
    // blocks along the line one pixel under his feet.
    const bool icy = hero.sliplock || (floor && floor->is<owblock_ice>()) ||
                     hero.on_line<block_ice>({body.left, hero.y + 1}, {body.right, hero.y + 1});
    if (icy != hero.slip) {
        // Stepping on ice starts him braking, and walk clears the brake while a direction is held.
        // Stepping off takes all his speed, so no slide goes on over firm ground.
        hero.slip = hero.brake = icy;
        hero.x = whole(hero.x);
        if (!icy) {
            hero.slipspeed = 0;
            hero.velocity.set_x(0);
        }
    }
    if (!hero.slip || !hero.brake) return;
    double speed = hero.velocity.x();
    // Braking from 3 at 0.2 a step takes 15 steps; the brake is released once he stands still.
    if (approach(speed, 0, 0.2)) {
        hero.x = whole(hero.x);
        hero.brake = false;
    }
    hero.velocity.set_x(speed);
}

void stand_or_fall(Hero& hero) {
    const Footfall footfall = hero.find_ground(footing_of(hero));
    if (hero.slip && landed(footfall)) hero.brake = true;
    // The speed at the edge is kept for the flight, where walk and Hero_walkrelease read it back.
    if (hero.slip && footfall == Footfall::lost_floor) hero.slipspeed = hero.velocity.x();
    if (hero.grounded()) {
        // slide must come before end_launch, which needs to know whether the floor he landed on is
        // ice: there a throw keeps its speed, elsewhere it stops dead.
        if (hero.in_control() && hero.velocity.y() >= 0) slide(hero);
        end_launch(hero, hero.slip);
        hero.off1 = hero.off2 = false;
    }
    hero.apply_weight(footing_of(hero));
}

void stop_at_walls(Hero& hero) {
    const double speed = std::abs(hero.velocity.x());
    if (speed <= 0.05) return;
    const int way = sign(hero.velocity.x());
    // The probe reaches one pixel beyond this step, so a speed of 3 looks 4 ahead. On ice it looks
    // at least 2 ahead, however slowly he drifts.
    const double reach = (hero.slip ? std::max(speed, 1.) : speed) + 1;
    const Box body = hero.box();
    const double column = (way > 0 ? body.right : body.left) + way * reach;
    if (!hero.on_line<block>({column, body.top}, {column, body.bottom})) return;

    if (hero.in_control()) {
        // A thrown hero rebounds at half speed, 4 becoming -2, and his fall is untouched. The
        // return skips the contact moves below, which are for a hero who stops at the wall.
        if (hero.attack == attack_launched) return hero.velocity.scale(-0.5, 1);
        hero.slip = hero.brake = false;
    }
    hero.velocity.set_x(0);
    hero.x = whole(hero.x);
    // First up to the wall, then back out of it by at most 2 if he overlaps it.
    hero.move_to_contact<block>(way > 0 ? heading::right : heading::left, reach);
    hero.move_out_of<block>(way > 0 ? heading::left : heading::right, 2);
}

void let_go(Hero& hero) {
    hero.pos = Pos::air;
    hero.attack = attack_free;
}

void climb(Hero& hero) {
    hero.gravity = 0;
    hero.pos = Pos::ground;
    // Running off either end of the ladder drops him into the air with his hands free.
    if (!hero.touching<ladder>()) let_go(hero);
    const double reach = hero.in_control() ? 7 : hero.velocity.y();
    // A one-way floor counts only if he is not already inside it, so he can climb down through one
    // that crosses the ladder.
    const bool floor_below =
        hero.touching<block>(0, reach) || (hero.touching<owblock>(0, reach) && !hero.touching<owblock>());
    if (hero.velocity.y() <= 0 || !floor_below) return;
    hero.velocity.set(0, 0);
    hero.attack = attack_free;
    // Keeps can_grab from catching the same ladder again right after he has stepped off at its
    // foot.
    hero.start(Hero::grab_pause, 5);
}

void hang(Hero& hero) {
    hero.gravity = 0;
    hero.pos = Pos::ground;
    const double speed = hero.velocity.x();
    // The bar is sought 6 beyond his next step: moving at 2, he needs it 8 ahead. At the end a
    // steered hero stops and hangs on, while a driven one lets go and falls.
    if (speed == 0 || hero.touching<hangblock>(speed + sign(speed) * bar_end_margin, -10)) return;
    if (hero.in_control()) {
        hero.velocity.set_x(0);
    } else {
        let_go(hero);
    }
}

/// A bar is laid in pieces side by side; he may take hold anywhere along the whole of it, not only along the piece
/// that he happens to touch first.
std::pair<int, int> ends_of(const Hero& hero, const hangblock& piece) {
    const Box box = piece.box();
    // Each end moves outward while another piece lies one pixel past it. Pieces over 0 to 15 and
    // 16 to 31 give 0 and 31, whichever was touched first.
    int left = box.left, right = box.right;
    while (const hangblock* next = hero.at_point<hangblock>({left - 1., box.top + 0.})) left = next->box().left;
    while (const hangblock* next = hero.at_point<hangblock>({right + 1., box.top + 0.})) right = next->box().right;
    return {left, right};
}

bool can_grab(const Hero& hero) {
    // He may catch hold out of a double jump but not with a load, and not within the pause that
    // follows letting go.
    return (hero.attack == attack_free || hero.attack == attack_roll) && !hero.pickedup &&
           !hero.running(Hero::grab_pause);
}

void take_hold(Hero& hero, HeroAttack hold, Point at) {
    hero.attack = hold;
    hero.move_to(at);
    hero.halt();
    hero.pos = Pos::ground;
    hero.off1 = hero.off2 = hero.slip = hero.brake = false;
    hero.slipspeed = 0;
    // A double jump may have left this timer running; it belongs to the action that the hold
    // replaces.
    hero.cancel(Hero::action_ends);
}

}  // namespace

void step_physics(Hero& hero) {
    // Water comes first, since the weight and the fall limit below depend on it.
    swim(hero);
    const bool holds_on = hero.attack == attack_ladder || hero.attack == attack_hang;
    // On a ladder he must keep his climbing speed, which the ground would take from him.
    if (hero.blocked != blocked_frozen && !holds_on) stand_or_fall(hero);
    // Set before stop_at_walls, which measures his box, so a crouching hero is tested with his
    // crouching shape.
    hero.mask = hero.attack == attack_duck ? Sprite::s_bbox2 : Sprite::s_bbox;
    hero.velocity.cap_fall(hero.water ? 1 : 12);
    stop_at_walls(hero);
    if (hero.attack == attack_ladder) climb(hero);
    if (hero.attack == attack_hang) hang(hero);
}

void end_step_physics(Hero& hero) {
    const bool steered = hero.in_control();
    if ((steered && hero.water) || hero.attack == attack_ladder) {
        hero.dismount();
    } else {
        hero.ride_platform(footing_of(hero));
    }
    const bool was_riding = hero.platformed;
    // A load needs 16 more headroom. When a platform has carried a steered hero into a ceiling, he
    // is also moved 8 down.
    if (hero.attack != attack_hang && hero.bump_head(steered && hero.pickedup ? 16 : 0) && steered && was_riding) {
        hero.y += 8;
    }

    const hangblock* bar = hero.attack == attack_hang ? hero.nearest<hangblock>(hero.beside(0, -10)) : nullptr;
    // His height is taken anew from the bar each time. A steered hero also shares its sideways
    // movement: a bar going from 100 to 103 takes him 3 along.
    if (bar) hero.move_to({hero.x + (steered ? bar->x - bar->previous.x : 0), bar->y + hanging_height});
}

void grab_ladder(Hero& hero, ladder& rungs) {
    const bool in_front = hero.x > rungs.x && hero.x < rungs.x + 16;
    // A steered hero must be well onto the ladder: with its top at 100 his y must be beyond 104,
    // and his head more than 3 above its foot.
    const bool in_height = !hero.in_control() || (hero.y > rungs.y + 4 && hero.box().top < rungs.box().bottom - 3);
    if (can_grab(hero) && !hero.grounded() && in_front && in_height) {
        take_hold(hero, attack_ladder, {rungs.x + 8, whole(hero.y)});
    }
}

void grab_bar(Hero& hero, hangblock& bar) {
    const double fall = hero.velocity.y();
    // Rising, he may catch the bar at any contact. Falling, he must first be low enough: with the
    // bar at 100 and a fall of 5, his y must be beyond 110.
    if (!can_grab(hero) || (fall >= 0 && hero.y <= bar.y + 15 - fall)) return;
    if (!hero.in_control()) {
        // A driven hero who has just let go at a bar's end must not catch it again: he takes hold only where the
        // bar goes on past both his hands, and where he is.
        if (!hero.touching<hangblock>(bar_end_margin, 0) || !hero.touching<hangblock>(-bar_end_margin, 0)) return;
        return take_hold(hero, attack_hang, {hero.x, bar.y + hanging_height});
    }
    const auto [from, to] = ends_of(hero, bar);
    // He is kept 2 inside the ends of the whole bar, so ends at 0 and 31 let him hang from 2 to
    // 29.
    take_hold(hero, attack_hang, {std::clamp(hero.x, from + 2., to - 2.), bar.y + hanging_height});
}

}  // namespace acornaut
