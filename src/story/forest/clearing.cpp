// The clearing before the old man's hut. The first time, the hero walks in at the door. When he comes back out, the
// villains' Destroyer is there: it sets the hut on fire, and he runs for the river.
#include "bosses/chase/destroyer.h"
#include "story/forest/hut_smoke.h"

namespace acornaut {

class Laserbeam;
class Oneup;

// The order counts: direct lights the second fire from burning onward by comparing stages.
enum class ClearingStage { visit, arriving, laser_flies, burning, fleeing, leaving };

class cs_level2 final : public Scene<ClearingStage> {
    using enum ClearingStage;
    static constexpr TimerId robot_bobs = 1;
    static constexpr int burn_damage_layer = 999996;
    static constexpr Box doorway{320, 230, 340, 258};
    static constexpr Point laser_from{112, 160}, laser_to{240, 254};

    static constexpr ParticleLook flames{.sprite = Sprite::s_puff,
                                         .colour = mix(colour::red, colour::yellow),
                                         .size = {0.2, 0.4},
                                         .life = {40, 60},
                                         .alpha = {1, 0},
                                         .direction = {80, 110},
                                         .speed = {0.5, 1},
                                         .wiggle = {.size = 0.1, .direction = 0.5}};

    void set_up() override {
        // Reading the flag also clears it. The hut's scene sets it when its room ends, so one stay
        // in the hut brings one attack, and a start without it is a quiet visit.
        if (!std::exchange(global().memory, false)) return welcome();
        wake_all<Oneup>();
        destroy_all<Oneup>();
        Destroyer& robot = create<Destroyer>({2, 210});
        robot.velocity.set(1, 1);
        destroyer = robot;
        // With 40 steps between the later turns, a first turn after 20 centres the bobbing on the
        // starting height: from 210 down to 230, up to 190, and down again.
        start(robot_bobs, 20);
        create<movie>(position());
        Hero& puppet = hero();
        puppet.take_over();
        puppet.freeze();
        puppet.gravity = 0;
        puppet.move_to({336, 256});
        puppet.face(-1);
        enter(arriving, 60);
    }

    void welcome() {
        world().scenery.tiles(burn_damage_layer).visible = false;
        Music(game(), Sound::music_mystery, 500);
    }

    void direct() override {
        if (index == visit) {
            emit(Layer::front, hut_smoke({0.4, 1}), Region({295, 145}, {335, 145}, Region::Form::line));
            const Hero& guest = hero();
            const bool at_door =
                guest.x > doorway.left && guest.x < doorway.right && guest.y > doorway.top && guest.y < doorway.bottom;
            // He may stand in the doorway for several steps, so a pending change must keep the
            // save from being cleared and the room from being asked for again.
            if (at_door && !world().change_pending()) {
                global().save.clear();
                world().go_to(Room::Level_2cs2);
            }
            return;
        }
        // This fire burns through the whole attack. The next one lies around the point where the
        // laser is aimed, (240, 254), and waits for the stage after the shot.
        emit(Layer::rear, flames, Region({345, 170}, {361, 178}));
        if (index >= burning) emit(Layer::rear, flames, Region({235, 250}, {251, 258}));
    }

    void on_beat() override {
        switch (index) {
            case arriving: {
                Object& laser = create(type_of<Laserbeam>(), laser_from);
                // The way is about 159 long, so at 12 a step the beam needs some 13 steps and
                // arrives well within the 25 of laser_flies.
                laser.velocity.aim(direction_between(laser_from, laser_to), 12);
                play(Sound::sound_zap);
                return enter(laser_flies, 25);
            }
            case laser_flies:
                Music(game(), Sound::music_villains, 0);
                Talk(game(), 0, 80);
                return enter(burning, 140);
            case burning:
                hero().blocked = blocked_free;
                hero().velocity.set_x(3);
                hero().face(1);
                // The robot is looked up anew at each use, as it may be gone by then.
                if (Destroyer* robot = find(destroyer)) robot->velocity.set_x(2);
                return enter(fleeing, 40);
            case fleeing:
                if (Destroyer* robot = find(destroyer)) robot->start(Destroyer::fires, 1);
                hero().pos = Pos::air;
                hero().velocity.set_y(-7.5);
                Fade_level(game(), 1.5, Room::Level_2cs3);
                // Without frames no beat is started, so this stage lasts until the fade changes
                // the room.
                return enter(leaving);
            default: return;
        }
    }

    void on_side_timer(TimerId) override {
        // Only the vertical speed flips, so its sideways flight goes on.
        if (Destroyer* robot = find(destroyer)) robot->velocity.scale(1, -1);
        start(robot_bobs, 40);
    }

    Ref<Destroyer> destroyer;
};

namespace {
const auto definition = define<cs_level2, Cutscene>("cs_level2");
}

}  // namespace acornaut
