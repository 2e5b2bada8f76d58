// The arena: when the hero walks in, the camera rolls onto it, two walls close it, and the boss wakes.
#include "bosses/boss.h"
#include "core/console/console.h"
#include "core/contracts/enemy.h"
#include "core/presentation.h"

namespace acornaut {
namespace {

constexpr TimerId boss_wakes = 0;
constexpr double roll_speed = 2;
constexpr double view_height_over_floor = 208;
constexpr double deadly_depth = 32;
constexpr double follow_margin = 140;

}  // namespace

void boss_start::on_create() { take_save_id(); }

// Once the win is remembered the room skips the whole sequence: the `end` action keeps on_step
// from closing in, only the left wall is rebuilt, and a boss is parked before its stay_beaten
// runs.
void boss_start::on_room_start() {
    if (!remembered()) return;
    action = Action::end;
    view().x = x;
    wb1 = create<block_bossleft>(beside(0, -200));
    for (boss& beaten : each<boss>()) {
        beaten.move_to({});
        beaten.stay_beaten();
    }
}

void boss_start::on_step() {
    Hero& player = hero();
    if (player.dead()) return;

    const bool inside = player.x > x && player.x < x + View::width && player.y > y - 160 && player.y < y + 17;
    if (action == Action::none && inside) close_in();
    if (action == Action::roll) roll_camera();

    const block_bossleft* left_wall = find(wb1);
    const bool left_behind = action == Action::roll && left_wall && player.x < left_wall->x;
    // The left wall travels with the camera during the roll, so a hero who lags behind it would be
    // shut out; he dies instead. In the fight, being more than 32 below this object's y kills too.
    if (left_behind || (fight_is_on() && player.y > y + deadly_depth)) player.kill();
    if (controller().viewlock) view().margin.x = player.x < x + follow_margin ? 0 : follow_margin;
}

void boss_start::close_in() {
    destroy_all<enemy>();
    fade_music(game(), 0, 4000);
    controller().viewlock = true;
    action = Action::roll;
    raise_walls(view().corner());
}

void boss_start::raise_walls(Point corner) {
    wb1 = create<block_bossleft>(corner);
    wb2 = create<block_bossright>(corner + Point{View::width, 0});
}

void boss_start::roll_camera() {
    View& camera = view();
    // At 2 a step a gap of 7 shrinks to 5, 3 and 1. Only 1 is under 3, so the rest is closed in
    // one jump, and the 50 frames until the boss wakes begin.
    if (std::abs(camera.x - x) < 3) {
        // Only across: the walls keep the height that the last step of the roll gave them.
        camera.x = x;
        if (Object* wall = find(wb1)) wall->move_to({x, wall->y});
        if (Object* wall = find(wb2)) wall->move_to({x + View::width, wall->y});
        action = Action::ready;
        start(boss_wakes, 50);
        return;
    }
    approach(camera.x, x, roll_speed);
    if (Object* wall = find(wb1)) wall->move_to(camera.corner());
    if (Object* wall = find(wb2)) wall->move_to(camera.at(View::width, 0));
    // Height changes by 1 a step and only while the roll across lasts: a camera 100 away across
    // gets 49 such steps, and any height still missing then stays missing.
    if (const double rest = y - view_height_over_floor; std::abs(camera.y - rest) > 1) approach(camera.y, rest, 1);
}

void boss_start::on_timer(TimerId) {
    wake_all<boss>();
    if (boss* opponent = nearest<boss>(position())) opponent->appear();
}

// Only the right wall goes, so the way back stays shut. Remembering the win is what sends the next
// visit down the short branch of on_room_start.
void boss_start::open_up() {
    destroy(wb2);
    remember();
    action = Action::end;
}

namespace {
const auto definition = define<boss_start, Actor>("boss_start");
}

}  // namespace acornaut
