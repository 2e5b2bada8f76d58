// A raccoon who robs the hero instead of hurting him, and runs. Catch him before he is out of sight, and the loot
// comes back.
#include "sprites/enemies/snow/thief.h"

#include "enemies/creature.h"
#include "items/services.h"

namespace acornaut {

// He alternates between idling and walking on the change_pace timer until the hero touches him.
// The touch calls steal(), which fills stolenitem and stolenamount from an item slot or the first
// weapon slot. If that yields nothing the hero is hurt, otherwise run_off() starts the flight. A
// fleeing thief jumps what is in his way, and once far out of view he vanishes with the loot.
// Capture and destruction both go through drop_loot(), which empties stolenitem as it pays out, so
// the loot is returned once however many of these paths run.
class Thief final : public Creature {
    enum class Action { idle, walk, run };

    static constexpr double walking_speed = 2, fleeing_speed = 2.5;
    static constexpr double high_jump = -6.5, low_jump = -5;
    static constexpr int armful = 10;
    static constexpr TimerId change_pace = 0;

    void set_up() override {
        coins = 2;
        frame_speed = 0.1;
        start(change_pace, 1);
    }

    // Running never gets here, because run_off() cancels the timer. A late change of pace would
    // stop him in his flight.
    void on_behaviour_timer(TimerId) override { action == Action::idle ? sneak() : loiter(); }

    void sneak() {
        action = Action::walk;
        animate(Sprite::s_thief_walk, 0.5);
        // The direction is chosen once for each walk, so he does not follow a hero who jumps over
        // him.
        velocity.set_x(toward_hero() * walking_speed);
        start(change_pace, random().real(40, 80));
    }

    void loiter() {
        action = Action::idle;
        animate(Sprite::s_thief, 0.1);
        velocity.set_x(0);
        face(1);
        start(change_pace, random().real(30, 60));
    }

    void behave() override {
        if (action == Action::run && far_from_view(100)) return escape();
        walk();
        if (action == Action::run) {
            jump_obstacles();
        } else if (turn_at_ledges()) {
            face_motion();
        }
    }

    void behave_after_moving() override { ride_and_bump(); }

    void jump_obstacles() {
        if (!grounded()) return;
        const double look_ahead = 12 * velocity.x();
        // At 2.5 a step he looks 30 ahead. What he would still hit when raised by 20 needs the
        // high jump, as does a ledge. The tall case must be tested first, since a tall wall would
        // pass the low test too.
        if (ledge_ahead() || touching<block>(look_ahead, -20)) {
            velocity.set_y(high_jump);
        } else if (touching<block>(look_ahead, -2)) {
            velocity.set_y(low_jump);
        }
    }

    void escape() {
        // Must be cleared before he goes, so that no drop_loot() can still hand the loot back.
        stolenitem = Kind::none;
        vanish();
    }

    void touch_hero(Hero& player) override {
        if (player.stomps(*this)) return Creature::touch_hero(player);
        // A thief already running ignores the touch, otherwise a second theft would overwrite the
        // loot he carries.
        if (player.hit || action == Action::run) return;
        steal();
        if (stolenitem == Kind::none) {
            player.hurt();
        } else {
            run_off();
        }
    }

    void steal() {
        ItemSlots& items = global().items;
        const auto item = std::ranges::find_if(items, [](Kind kind) { return kind != Kind::no_item; });
        const bool armed = global().weapon().kind != Kind::none;
        // An unarmed hero with an item loses the item for certain, an armed one loses it half the
        // time. Empty item slots hold no_item, while weapon slots and stolenitem use none.
        if (item == items.end() || (armed && random().one_in(2))) return steal_ammunition();
        stolenitem = std::exchange(*item, Kind::no_item);
        stolenamount = 1;
    }

    void steal_ammunition() {
        WeaponSlot& slot = global().weapons.front();
        stolenitem = slot.kind;
        // Of 25 rounds he takes 10 and leaves 15. Of 6 he takes all, and the emptied slot makes
        // the weapons be rearranged. With no weapon, stolenitem stays none and touch_hero() hurts
        // the hero instead.
        stolenamount = std::min(slot.ammunition, armful);
        slot.ammunition -= stolenamount;
        if (slot.kind != Kind::none && slot.ammunition == 0) Weapons_arrange(game(), 0);
    }

    void run_off() {
        play(Sound::sound_itemlose);
        cancel(change_pace);
        action = Action::run;
        animate(Sprite::s_thief_run, 0.5);
        velocity.set_x(random().sign() * fleeing_speed);
    }

    // Shared by the icon and the bubble, so the loot appears where it was shown: 12 left of and 12
    // above the centre of the disc.
    Point loot_corner() const { return beside(-12, -52); }

    void drop_loot() {
        if (stolenitem == Kind::none) return;
        leave_in_bubble(game(), std::exchange(stolenitem, Kind::none), stolenamount, loot_corner());
    }

    void before_capture(Harm) override { drop_loot(); }

    void on_captured() override {
        drop_loot();
        action = Action::idle;
    }

    void on_destroy() override {
        drop_loot();
        Creature::on_destroy();
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_thief_die, .frame_speed = 0.3, .facing = facing(), .speed = {velocity.x(), -3}};
    }

    void leave_remains() override { leave_corpse(*this, beside(0, -8), corpse()); }

    /// He blinks by his opacity, so that the loot over his head stays in sight.
    void on_step() override {
        Creature::on_step();
        visible = true;
        // While he is hit this flips between 1 and 0 on each step.
        alpha = hit ? 1 - alpha : 1;
    }

    void on_draw(const Painter& painter) const override {
        if (stolenitem != Kind::none) {
            painter.disc(beside(0, -40), 17, colour::grey, colour::white, 0.5);
            painter.circle(beside(0, -40), 17, colour::black, 0.5);
            painter.sprite(icon_of(stolenitem), 0, loot_corner());
        }
        draw_self(painter);
    }

    Action action = Action::idle;
    Kind stolenitem = Kind::none;
    int stolenamount = 0;
};

namespace {
const auto definition = define<Thief, Creature>("Thief").sprite(Sprite::s_thief);
}

}  // namespace acornaut
