// One of the time keeper's flying eyes. They turn up all over the planet, watch the hero, and dart off if he comes
// near.
#include "sprites/story/eyebot.h"

#include "core/hero/hero.h"

namespace acornaut {

// Wandering and fleeing share one timer, changes_course. Fleeing restarts it, so the dash runs its
// 20 steps before wander() picks a new course.
class Eyebot final : public Actor {
public:
    bool sound = false;  ///< It ticks, louder the nearer the hero is.

    // Sends the eye back the way it came, a course of 30 becoming 210, after moving it out of the
    // obstacle in that direction.
    template <class Obstacle>
    void turn_back() {
        const double back = velocity.direction() + 180;
        move_out_of<Obstacle>(back, velocity.speed());
        velocity.set_direction(back);
    }

private:
    static constexpr TimerId changes_course = 0;
    static constexpr double shy_range = 60, earshot = 300;

    void on_create() override {
        frame_speed = 0.3;
        frame = looks().between(0, last_frame());
        wander();
    }

    void on_timer(TimerId) override { wander(); }

    void wander() {
        fleeing = false;
        velocity.aim(random().real(0, 360), 0.5);
        start(changes_course, random().real(20, 40));
    }

    void on_step() override {
        face(velocity.x() > 0 ? 1 : -1);
        const double distance = gap_to(hero());
        // fleeing stays set until wander() clears it, so a dash keeps its course instead of being
        // aimed anew on every step.
        if (distance < shy_range && !fleeing) flee(distance);
        if (far_from_view(100)) {
            fall_silent();
            sleep();
        } else if (sound) {
            tick(distance);
        }
    }

    void flee(double distance) {
        fleeing = true;
        const double away = direction_between(hero().position(), position()) + random().real(-10, 10);
        // The nearer the hero, the faster the dash: 60 / 30 = 2 at distance 29, and the full 4
        // from 14 inwards. The + 1 avoids dividing by zero at distance 0.
        velocity.aim(away, std::min(shy_range / (distance + 1), 4.));
        start(changes_course, 20);
    }

    void tick(double distance) const {
        if (distance > earshot) return fall_silent();
        if (!audio().playing(Sound::sound_clock)) audio().loop(Sound::sound_clock);
        // Volume falls in bands of 64: full up to 64, 1/2 up to 128, 1/5 at 300. max() covers
        // distance 0, where ceil() gives 0.
        audio().fade(Sound::sound_clock, 1 / std::max(std::ceil(distance / 64), 1.), 0);
    }

    void fall_silent() const {
        // The clock is stopped by its sound, not by a voice of its own, so a silent eye must not
        // stop the one another eye is playing.
        if (sound) audio().stop(Sound::sound_clock);
    }

    void on_room_end() override { fall_silent(); }

    void on_draw(const Painter& painter) const override {
        painter.sprite(sprite, frame, {whole(x), whole(y)}, style());
    }

    bool fleeing = false;
};

namespace {
const auto definition = define<Eyebot, Actor>("Eyebot")
                            .sprite(Sprite::Eyebot)
                            .depth(15)
                            .touches<block>(&Eyebot::turn_back<block>)
                            .touches<turnblock>(&Eyebot::turn_back<turnblock>)
                            .setting("sound", &Eyebot::sound);
}

}  // namespace acornaut
