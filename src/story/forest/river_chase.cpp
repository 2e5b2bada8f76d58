// Along the river, the Destroyer hunts the hero. At the far bank its dropped wreckage blows up under him, and he and
// the crystal are thrown into the water that carries them down to the caves of world 3.
#include "bosses/chase/destroyer.h"
#include "sprites/bosses/destroyer.h"
#include "sprites/core/hero.h"
#include "story/fields/crystal.h"
#include "story/kit/scene.h"

namespace acornaut {

class Bigfish;

enum class RiverStage { saving, chase, leap, thrown, drifting };

class cs_destrchase final : public Scene<RiverStage> {
    using enum RiverStage;
    static constexpr Point wreckage{2544, 440};
    static constexpr double far_bank = 2512, bank_height = 448, channel = 544, falls = 2720;

    void on_create() override { take_save_id(); }

    void set_up() override {
        save_once();
        Destroyer& robot = create<Destroyer>({-100, -100});
        robot.active = 1;
        robot.start(Destroyer::fires, 120);
        destroyer = robot;
        enter(chase);
    }

    void direct() override {
        if (index == chase && hero().x > far_bank && at_most(hero().y, bank_height)) return leap_for_the_bank();
        if (index < thrown) return;
        steer_crystal();
        Hero& tumbler = hero();
        if (index == thrown && tumbler.y > channel && tumbler.velocity.x() < 0) {
            // The stream has him: it carries him off toward the falls.
            tumbler.blocked = blocked_frozen;
            tumbler.gravity = 0;
            tumbler.velocity.set(4, 0);
            enter(drifting, 60);
        }
    }

    /// He runs on by himself, and the robot gives up the chase.
    void leap_for_the_bank() {
        Hero& runner = hero();
        const double rise = runner.velocity.y();
        const SpriteId look = runner.sprite;
        runner.take_over();
        runner.blocked = blocked_pose;
        runner.sprite = look;
        runner.velocity.set(3, rise);
        if (Destroyer* robot = find(destroyer)) {
            robot->cancel(Destroyer::fires);
            robot->active = 0;
            robot->velocity.set(2, -3);
        }
        enter(leap, 5);
    }

    void on_beat() override {
        if (index == leap) return blow_up();
        forget_counts();
        Fade_level(game(), 1, Room::Level_3a);
    }

    void blow_up() {
        Explode(game(), wreckage);
        Hero& victim = hero();
        victim.blocked = blocked_pose;
        victim.animate(Sprite::Ecrawl, 0.7);
        victim.velocity.set(-2, -3.5);
        victim.pos = Pos::air;
        wake_all<Bigfish>();
        destroy_all<Bigfish>();
        Crystalitem& crystal = create<Crystalitem>(victim.position());
        crystal.velocity.set(-2, -2);
        crystal.gravity = 0.5;
        this->crystal = crystal;
        enter(thrown);
    }

    /// Over the edge of the falls it drops again, and in the channel below it is carried along.
    void steer_crystal() {
        Crystalitem* stone = find(crystal);
        if (!stone) return;
        if (stone->x > falls && stone->gravity == 0) {
            stone->gravity = 0.5;
            stone->velocity.set_x(2);
        } else if (stone->y > channel && stone->velocity.x() < 0) {
            stone->gravity = 0;
            stone->velocity.set(4, 0);
        }
    }

    /// World 3 starts from nothing: whatever was counted here belongs to no world.
    void forget_counts() const {
        controller().enemycount = 0;
        Globals& counts = global();
        counts.statcoins = counts.totcoins = counts.statkills = counts.totfruit = counts.totenemies = 0;
    }

    void on_draw(const Painter& painter) const override {
        if (index < thrown) painter.sprite(Sprite::s_destroyerbody, 0, wreckage);
    }

    Ref<Destroyer> destroyer;
    Ref<Crystalitem> crystal;
};

namespace {
const auto definition = define<cs_destrchase, Cutscene>("cs_destrchase").depth(20);
}

}  // namespace acornaut
