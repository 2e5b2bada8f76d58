// The boss of world 1. She chases the hero on foot, and once wounded dives at him from the arena's top corners.
// Her shell is proof against everything: it takes four stomps on her head.
#include "sprites/bosses/ladybug.h"

#include "bosses/boss.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "core/speech/messages.h"

namespace acornaut {

// on_timer() moves her through her states on a single timer, next_move: appear, walk, rise,
// prepare, attack, and from attack back to prepare or walk. recovers runs apart from it and ends a
// daze. A wound only lowers life; on_step() notices when none is left and hands over to give_up().
class Ladybug final : public boss {
public:
    void touch_hero(Hero& player) {
        if (hit) return;
        // The leeway grows with her own vertical speed, since she can move that far relative to
        // his feet within a step.
        if (!player.lands_on(*this, 5 + std::abs(velocity.y()))) {
            player.hurt();
        } else if (action != Action::appear && action != Action::rise && (player.x - x) * facing() > neck) {
            // At x 100 and facing left, a hero at 90 gives -10 * -1 = 10, which is past the neck.
            // At 95 he gets only 5 and has landed on the shell.
            player.bounce_off_head(*this);
            take_wound();
        } else if (on_foot()) {
            // The shell bounces him without harm to her, and off2 is put back to what it was
            // before the bounce. While she flies, landing on the shell neither bounces nor hurts
            // him.
            const bool own_jump = player.off2;
            player.bounce_off_head(*this);
            player.off2 = own_jump;
        }
    }

    void touch_ground(block& ground) {
        // next_move runs for 5 steps after a dive has met the ground. Testing it keeps the lasting
        // contact from starting the timer afresh.
        const bool lands = on_foot() && !grounded(), ends_dive = action == Action::attack && !running(next_move);
        move_out_of<block>(heading::up, 12);
        if (!lands && !ends_dive) return;
        y = ground.y;
        if (lands) {
            pos = Pos::ground;
            velocity.set_y(0);
        } else {
            velocity.stop();
            start(next_move, 5);
        }
    }

private:
    enum class Action { none, appear, walk, rise, prepare, attack, die };
    enum Timer : TimerId { next_move, recovers };
    static constexpr double neck = 7;  ///< Her head begins so far ahead of her middle.
    static constexpr double walking_speed = 2;
    static constexpr int left = -1, right = 1;

    void on_create() override {
        life = 4;
        face(left);
        hold_frame(0);
    }

    void appear() override {
        action = Action::appear;
        Music(game(), Sound::music_danger, 0);
        velocity.set_x(-walking_speed);
        frame_speed = 0.3;
        start(next_move, 50);
    }

    void on_step() override {
        if (life <= 0 && action != Action::die) give_up();
        if (on_foot()) feel_for_ground();
        if (action == Action::die) {
            flutter_to_the_middle();
        } else if (!hit) {
            if (action == Action::walk) chase();
            if (action == Action::prepare) fly_to_corner();
            // Only the sideways part stops, so the dive goes on downwards until touch_ground()
            // ends it.
            if (action == Action::attack && wall_in_the_way()) velocity.set_x(0);
        }
        // Already while she sleeps: a hero who comes in with a full meter learns what it is for.
        if (global().hyper == hyper_ready) Message(game(), "Triple jump to activate hyper mode!");
    }

    void on_timer(TimerId timer) override {
        // The order matters: hit is still true when recovers fires, and it stays true while she
        // dies, so the test for it comes after both, or she would neither wake nor drop. A
        // next_move that fires during a daze is dropped, because recover() starts a new one.
        if (timer == recovers) return recover();
        if (action == Action::die) return drop_dead();
        if (hit) return;
        switch (action) {
            case Action::appear: action = Action::walk; return;
            case Action::walk: return take_off();
            case Action::rise: action = Action::prepare; return velocity.set_y(0);
            case Action::prepare: return dive();
            default: return follow_up_dive();
        }
    }

    void on_draw(const Painter& painter) const override {
        draw_self(painter);
        if (action != Action::none) draw_life(painter, life);
    }

    // On foot

    bool on_foot() const { return action == Action::appear || action == Action::walk; }

    void feel_for_ground() {
        const owblock* ledge = meets<owblock>(0, 1);
        // An owblock holds her only if she already stands and it is not above her; a block holds
        // her regardless.
        const bool supported = meets<block>(0, 1) || (ledge && grounded() && ledge->y >= y);
        if (!supported) pos = Pos::air;
        gravity = grounded() ? 0 : 0.5;
    }

    void walk_for_a_while(double bonus_speed) {
        action = Action::walk;
        // This outlasts the walk: later flights and dives add it too, so after a bonus of 1.5 she
        // dives at 7.5.
        extra = bonus_speed;
        animate(Sprite::s_ladybug, 0.3);
        start(next_move, 80);
    }

    void chase() {
        constexpr double turning_distance = 32;
        face_motion();
        const double away = hero().x - x;
        // Within 32 of him, or while he is in the air, she keeps her direction, so a hero who
        // jumps over her is not followed until he lands.
        const bool turns_to_him = hero().grounded() && (away >= turning_distance || away < -turning_distance);
        velocity.set_x((turns_to_him ? sign(away) : facing()) * (walking_speed + extra));
        if (wall_in_the_way()) velocity.scale(-1, 1);
    }

    /// A wall that she is leaving does not count, or she would be trapped in it.
    bool wall_in_the_way() const {
        const block_bossleft* wall = meets<block_bossleft>(velocity.x());
        return wall && sign(velocity.x()) == -wall->inward();
    }

    // In the air

    void take_off() {
        action = Action::rise;
        corner = random().sign();
        friction = gravity = 0;
        velocity.set(0, -3);
        animate(Sprite::s_ladybugfly, 0.8);
        play(Sound::sound_helicopter);
        start(next_move, 30);
    }

    void fly_to_corner() {
        sprite = Sprite::s_ladybugfly;
        const Point perch = view().at(corner == left ? 50 : View::width - 50, 80);
        const bool there = step_straight<block>(perch, (corner == left ? 2 : 3) + extra);
        face(there ? -corner : corner);
        // This runs on each step at the perch, and a timer that was restarted each time would not
        // get to fire.
        if (there && !running(next_move)) start(next_move, 40);
    }

    void dive() {
        action = Action::attack;
        sprite = Sprite::s_ladybugfly2;
        face(-corner);
        // Aims at where he is now, at the height of her home; the dive does not follow him
        // afterwards.
        head_for({hero().x, home.y}, 6 + extra);
        play(Sound::sound_airattack);
    }

    void follow_up_dive() {
        if (random().one_in(2) && life <= 2) return walk_for_a_while(0.5);
        action = Action::prepare;
        corner = -corner;
    }

    // Wounds

    void take_wound() {
        --life;
        hit = true;
        thud();
        start(recovers, 60);
        if (on_foot()) {
            sprite = Sprite::s_ladybughit;
            friction = 0.1;
        } else {
            sprite = Sprite::s_ladybughit2;
            velocity.set(0, -1);
            y -= 4;
        }
    }

    void recover() {
        hit = false;
        // The wounds from 4 to 3 and from 2 to 1 send her up. The one from 3 to 2 sets her walking
        // at 2 + 1.5 = 3.5, and if she was in the air, feel_for_ground() gives her the gravity
        // that brings her down.
        life == 2 ? walk_for_a_while(1.5) : take_off();
    }

    void give_up() {
        action = Action::die;
        hit = true;
        // A leftover next_move would fire in die and call drop_dead() before she got to the
        // middle.
        cancel(next_move);
        cancel(recovers);
        halt();
        animate(Sprite::s_ladybughit2, 0.5);
        fade_music(game(), 0, 6000);
    }

    void flutter_to_the_middle() {
        // Once she has arrived, next_move runs and holds her there for 40 steps, until on_timer()
        // calls drop_dead().
        if (running(next_move)) return;
        const Point middle = view().at(160, 100);
        step_straight<block>(middle, 1);
        if (at_most(std::abs(x - middle.x), 1) && y <= middle.y + 10) start(next_move, 40);
    }

    void drop_dead() {
        leave_victim(position(), {.sprite = Sprite::s_ladybugdie, .frame_speed = 0.4, .facing = facing()});
        destroy();
    }

    Action action = Action::none;
    bool hit = false;   ///< Dazed: she neither steers, nor hurts, nor can be stomped.
    double extra = 0;   ///< Added to all her speeds.
    int corner = left;  ///< The one that she dives from.
};

namespace {
const auto definition = define<Ladybug, boss>("Ladybug")
                            .sprite(Sprite::s_ladybug)
                            .depth(10)
                            .touches<Hero>(&Ladybug::touch_hero)
                            .touches<block>(&Ladybug::touch_ground);
}

}  // namespace acornaut
