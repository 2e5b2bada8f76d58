// A sabre-tooth cat: it sniffs about, roars when it sees the hero, charges and pounces. On ice it skids after landing.
#include "sprites/enemies/snow/sabre.h"

#include "enemies/creature.h"

namespace acornaut {

// Goes from `sniff` through `alert` to `run`, with `brake` only after a landing on ice. behave()
// takes its ground step first and then picks at most one change of action, so a landing is dealt
// with before another pounce. Both timers end in on_behaviour_timer(), which starts a run at the
// hero: `charges` after a roar or a skid, `turns_back` after a landing on other ground. While
// `turns_back` runs it cannot pounce.
class Sabre final : public Creature {
    enum class Action { sniff, alert, run, brake };
    enum Timer : TimerId { charges = 2, turns_back = 3 };

    static constexpr int full_life = 20;
    static constexpr double sniffing_speed = 0.5, charging_speed = 4;

    void set_up() override {
        life = full_life;
        coins = 3;
        sniff(1);
    }

    void behave() override {
        const bool lands = landed(ground_step());
        if (action == Action::sniff && notices_hero()) {
            roar();
        } else if (action == Action::run && lands) {
            touch_down();
        } else if (action == Action::run && can_pounce()) {
            pounce();
        } else if (action == Action::brake && velocity.x() == 0) {
            // Left on, friction would wear down the speed of the next charge.
            friction = 0;
            action = Action::alert;
            start(charges, 1);
        }
        turn_at_walls();
        // A skid may carry it over the edge.
        if (action != Action::brake) turn_at_ledges();
        look(velocity.x());
        velocity.cap_fall(fall_cap);
        if (far_from_view(100)) lose_interest();
    }

    void behave_after_moving() override {
        ride_and_bump();
        if (action == Action::run && !grounded()) frame = velocity.y() > 0 ? 5 : 3;
    }

    void on_behaviour_timer(TimerId) override {
        action = Action::run;
        animate(Sprite::s_sabre_run, 0.6);
        velocity.set_x(toward_hero() * charging_speed);
    }

    /// Its pictures face left.
    void look(double way) { face(-way); }

    void sniff(int way) {
        action = Action::sniff;
        animate(Sprite::s_sabre_sniff, 0.4);
        velocity.set_x(way * sniffing_speed);
    }

    bool notices_hero() const {
        // Once it has lost life it notices him at any distance.
        return life < full_life || (std::abs(hero().x - x) < 100 && std::abs(hero().y - y) < 64);
    }

    void roar() {
        action = Action::alert;
        velocity.set_x(0);
        look(toward_hero());
        animate_from_start(Sprite::s_sabre_alert, 0);
        play(Sound::sound_monster2, 1.5);
        start(charges, 30);
    }

    bool can_pounce() const { return grounded() && !running(turns_back) && std::abs(hero().x - x) < 32; }

    void pounce() {
        play(Sound::sound_monster, 1.5);
        // A charge at 4 becomes a leap at 5; touch_down() brings it back to 4, or lets it skid.
        velocity.set(velocity.x() + sign(velocity.x()), -4);
        pos = Pos::air;
    }

    bool on_ice() const {
        const owblock* floor = find(owblock_id);
        // An icy ledge is known by the stored id, solid ice by a line one pixel below its feet,
        // across the whole width of its box.
        return (floor && floor->is<owblock_ice>()) || on_line<block_ice>({box().left, y + 1}, {box().right, y + 1});
    }

    void touch_down() {
        if (on_ice()) {
            action = Action::brake;
            // From a leap's speed of 5 the skid lasts about 25 steps.
            friction = 0.2;
            sprite = Sprite::s_sabre_brake;
            // A turn still due would break off the skid into a run with the friction still on.
            cancel(turns_back);
        } else {
            velocity.set_x(sign(velocity.x()) * charging_speed);
            start(turns_back, 20);
        }
    }

    void lose_interest() {
        if (action == Action::run || action == Action::alert) sniff(-1);
        // Either timer, if left, would set it charging whatever its action.
        cancel(charges);
        cancel(turns_back);
        sleep();
    }

    void on_stomped() override {
        Creature::on_stomped();
        velocity.set_y(-2);
    }

    Corpse corpse() const override {
        const double skid = action == Action::brake ? velocity.x() : 0;
        return {.sprite = Sprite::s_sabre_die, .frame_speed = 0.3, .facing = facing(), .speed = {skid, 0}};
    }

    Action action = Action::sniff;
};

namespace {
const auto definition = define<Sabre, Creature>("Sabre").sprite(Sprite::s_sabre_sniff);
}

}  // namespace acornaut
