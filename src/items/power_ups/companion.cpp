// Bovimax, the winged calf who trails the hero and sneezes ice at the enemy nearest to him.
#include "sprites/items/companion.h"

#include "core/contracts/enemy.h"
#include "core/hero/hero.h"
#include "items/power_ups/power_up.h"
#include "sprites/shapes.h"

namespace acornaut {

// These three are needed only as type names, for creating the beam and for telling enemies apart.
class Icebeam;
class Licker;
class Spider;

class Bovimax final : public object_powerup {
public:
    Bovimax() : object_powerup(Kind::bovimax, 1500) {}

private:
    enum Timer : TimerId { searches = 1, wobbles };
    // The cycle is `idle`, `shoot` once a target is found, `shot` once the sneeze frame has
    // passed, then `idle` again.
    enum class Action { idle, shoot, shot };
    static constexpr int search_frames = 20, sneeze_frame = 5;
    static constexpr ParticleLook sparkle{.sprite = Sprite::shape_star,
                                          .colour = colour::magenta,
                                          .size = {0.1, 0.4},
                                          .life = {10, 20},
                                          .alpha = {1, 0},
                                          .direction = {0, 360},
                                          .speed = {1, 2}};

    void begin() override {
        move_to(hero().position());
        effect(Layer::front, Effect::explosion, EffectSize::small, colour::magenta, position());
        start(wobbles, 20);
        idle();
    }

    void on_timer(TimerId timer) override {
        switch (timer) {
            case searches: return search();
            // Rearms itself, giving him a new offset from his perch every 10 to 20 frames.
            case wobbles: wobble = random().inside({0, 0, 10, 10}); return start(wobbles, random().between(10, 20));
            default: object_powerup::on_timer(timer);
        }
    }

    void act() override {
        hover();
        face(hero().facing());
        emit(Layer::rear, sparkle, {beside(-5, -10), beside(5, 5)}, 0.25);
        // At 0.5 frames a step, frame 5 comes about 10 steps into the animation. `sneeze` changes
        // the action, so later frames do not fire again.
        if (action == Action::shoot && at_least(frame, sneeze_frame)) sneeze();
    }

    /// Whatever it was about to shoot stayed behind.
    void on_room_start() override {
        target = {};
        frame_speed = 0.4;
    }

    void on_animation_end() override {
        // The idle animation ends too, and must not restart the search timer each time.
        if (action == Action::shot) idle();
    }

    void on_draw(const Painter& painter) const override {
        draw_self(painter);
        object_powerup::on_draw(painter);
    }

    void idle() {
        action = Action::idle;
        animate_from_start(Sprite::s_bovimax, 0.4);
        start(searches, search_frames);
    }

    void hover() {
        // Without wobble the perch is 30 behind the hero and 30 above; it changes sides when the
        // hero turns.
        const Point perch = hero().beside(-(30 + wobble.x) * hero().facing(), -(30 + wobble.y));
        // The farther off, the faster: a gap of 100 gives 1 + 5 = 6 pixels a step. The cap keeps
        // him from overshooting the perch.
        const double length = std::min<double>(1 + whole(gap_to(hero()) / 20), distance_between(position(), perch));
        const Point step = polar(direction_between(position(), perch), length);
        // He starts inside the hero, and has to be able to leave.
        if (meets(hero()) || !meets(hero(), step.x, step.y)) move_to(position() + step);
    }

    void search() {
        const enemy* nearest_enemy = nearest_quarry(*this, hero().position());
        // Only this one enemy is considered. If it cannot be shot, he waits 20 frames and looks
        // again instead of taking another.
        if (!nearest_enemy || !can_shoot(*nearest_enemy)) return start(searches, search_frames);
        target = nearest_enemy;
        action = Action::shoot;
        animate_from_start(Sprite::s_bovimax2, 0.5);
    }

    bool can_shoot(const enemy& victim) const {
        constexpr int margin = 16;
        const Point seen = victim.position() - view().corner();
        // The victim must be on the side he faces, inside the view, not yet frozen and not
        // resistant to ice. The margin of 16 applies to the left, right and top, but not to the
        // bottom.
        return sign(victim.x - x) == facing() && seen.x > margin && seen.x < View::width - margin && seen.y > margin &&
               seen.y < View::height && !victim.freeze && !victim.resists(Harm::ice);
    }

    void sneeze() {
        // Set before the early return, so that `on_animation_end` brings him back to idle even
        // when there is nothing left to shoot.
        action = Action::shot;
        // Looked up again, since the enemy may have vanished or been frozen since the search.
        const enemy* victim = find(target);
        if (!victim || victim->freeze) return;
        play(Sound::sound_zap);
        Object& beam = create(type_of<Icebeam>(), beside(10 * facing(), 0));
        // Only the direction changes; the beam keeps the speed it was created with.
        beam.head_for(aim_at(*victim), beam.velocity.speed());
    }

    /// A little above its feet, or where a spider on a wall or a ceiling, or a licker hanging down, has its body.
    static Point aim_at(const enemy& victim) {
        if (victim.is<Spider>()) {
            if (victim.rotation == 90) return victim.beside(-15, 0);
            if (victim.rotation == 270) return victim.beside(15, 0);
            if (victim.rotation == 180) return victim.beside(0, 20);
        }
        return victim.beside(0, victim.is<Licker>() ? 60 : -10);
    }

    Action action = Action::idle;
    Ref<enemy> target;
    Point wobble;
};

namespace {
const auto definition = define<Bovimax, object_powerup>("Bovimax").sprite(Sprite::s_bovimax).depth(depths::fade + 1);
}

}  // namespace acornaut
