// The old man on skis. On the summit he meets the hero and invites him down the mountain; on the slope he races ahead.
#include "core/hero/hero.h"
#include "sprites/core/hero.h"
#include "sprites/story/oldman.h"
#include "story/kit/scene.h"

namespace acornaut {

/// He is his own scene, and needs a body for the slope.
class Oldman_ski final : public Body {
public:
    // The "index" setting is cast straight to this enum, so the numbers count: 0 is waiting and 99
    // is downhill. A stage put in between shifts the numbers after it, while downhill keeps its
    // own.
    enum class Stage { waiting, skiing_in, braking, talking, skiing_off, hero_follows, downhill = 99 };

    Stage index = Stage::waiting;

private:
    static constexpr TimerId beat = 0;
    static constexpr double meeting_x = 1408;
    static constexpr int standing_frame = 4;

    void on_create() override { hold_frame(standing_frame); }

    void on_step() override {
        // The race comes before the test for a dead hero, so on the slope he skis on whatever
        // becomes of the hero.
        if (index == Stage::downhill) return race();
        if (hero().dead()) return;
        if (index == Stage::waiting && hero().x > meeting_x) ski_in();
        // No beat runs while he talks. The end of the talk is seen by there being no dialog left
        // in the room, so invite() has to open one as it enters this stage.
        if (index == Stage::talking && !exists<dialog>()) ski_off();
    }

    // One timer drives the whole summit scene, so the stage alone tells which beat has ended. The
    // last line is reached from hero_follows, 40 frames after the hero was sent off.
    void on_timer(TimerId) override {
        if (index == Stage::skiing_in) return brake();
        if (index == Stage::braking) return invite();
        if (index == Stage::skiing_off) return send_hero_after();
        Fade_level(game(), 2, Room::Level_5e);
    }

    void enter(Stage stage, int frames) {
        index = stage;
        start(beat, frames);
    }

    // Friction is taken away so that the speed lasts for the whole stage: at -1 for 100 frames he
    // comes about 100 px to the left. The speed is set first because face_motion() goes by it.
    void glide(double speed) {
        velocity.set_x(speed);
        face_motion();
        friction = 0;
        frame_speed = 0.2;
    }

    void ski_in() {
        Music(game(), Sound::music_fields, 0);
        create<movie>(position());
        hero().take_over();
        hero().velocity.stop();
        hero().pose(Sprite::Estand, 0.4);
        glide(-1);
        enter(Stage::skiing_in, 100);
    }

    void brake() {
        friction = 0.05;
        hold_frame(standing_frame);
        enter(Stage::braking, 30);
    }

    void invite() {
        index = Stage::talking;
        say(*this,
            {{"Ho, young sprout! Fancy meeting you on top of the world.", *this},
             {"Two hundred years old, and never once the last one down!"},
             {"That mole's flying bathtub just went by, with something blue aboard."},
             {"The short cut is straight down, and it is ice all the way."},
             {"Hold right to keep your speed, and one jump will carry you far."},
             {"Slowed down? Hit a spring. Now, follow the shell!"}},
            Hold::lock);
    }

    void ski_off() {
        glide(2);
        enter(Stage::skiing_off, 80);
    }

    void send_hero_after() {
        visible = false;
        velocity.stop();
        hero().velocity.set_x(4);
        hero().face(1);
        hero().animate(Sprite::Ewalk, 0.6);
        enter(Stage::hero_follows, 40);
    }

    /// Leaps gaps, unless a marker lies at the edge, and hops up steps.
    void race() {
        // The step in which he leaves the floor restarts the strip, and on_animation_end() then
        // holds its last frame until he lands.
        if (ground_step() == Footfall::lost_floor) frame = 0;
        if (!grounded() || velocity.x() == 0) return;
        frame_speed = 0.3;
        // A turnblock one pixel below him is the marker that lets him ski over an edge without a
        // leap.
        if (ledge_ahead() && !touching<turnblock>(0, 1)) {
            // The step is felt for 11 frames of travel ahead, so a faster skier hops earlier: at
            // speed 4 that is 44 px. Looking 2 px higher keeps the floor he stands on from
            // counting as a step.
            jump(-7.5);
        } else if (touching<block>(11 * velocity.x(), -2)) {
            jump(-4.5);
        }
    }

    void jump(double speed) {
        velocity.set_y(speed);
        pos = Pos::air;
    }

    void on_end_step() override {
        if (index == Stage::downhill) ride_platform();
    }

    void on_animation_end() override {
        if (!grounded()) hold_last_frame();
    }

    void on_outside_room() override { destroy(); }
};

namespace {
const auto definition = define<Oldman_ski, Body>("Oldman_ski")
                            .sprite(Sprite::Oldman_ski)
                            .depth(5)
                            .setting("index", [](Oldman_ski& skier, std::string_view text) {
                                skier.index = static_cast<Oldman_ski::Stage>(setting_as<int>(text));
                            });
}

}  // namespace acornaut
