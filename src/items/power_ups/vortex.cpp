// The whirlpool that swallows the room's enemies one by one, and pays for each of them.
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "items/power_ups/power_up.h"
#include "sprites/core/effects.h"
#include "sprites/items/companion.h"

namespace acornaut {

class coinfly;

/// An enemy, or a speck of debris, on its way in.
class Vortex_object final : public Actor {
public:
    // Set by Vortex::draw_in() only after creation, so on_create() cannot use it yet.
    Point centre;
    // An enemy worth 0 coins still holds a value: it gets its firework and sound, and
    // still_swallowing() counts it.
    std::optional<int> coins;  ///< Debris has none.

private:
    static constexpr double first_speed = 10, pull = 3;

    void on_create() override { velocity.aim(heading::right, first_speed); }

    void on_step() override {
        // Speed falls from 10 to 1 in about 180 steps, while the heading turns 5 degrees a step,
        // or two and a half circles in all. The scale follows the speed, so the thing shrinks to a
        // tenth before it goes.
        velocity.aim(velocity.direction() + 5, velocity.speed() - 0.05);
        rotation += 10;
        set_scale(velocity.speed() / first_speed);
        if (below(velocity.speed(), 1)) destroy();
    }

    void on_end_step() override {
        // A second movement on top of the velocity: it draws the circling thing inwards, by whole
        // pixels on each axis. At 45 degrees the 3 become 2 across and 2 down.
        const Point step = polar(direction_between(position(), centre), pull);
        move_to(beside(whole(step.x), whole(step.y)));
    }

    void on_destroy() override {
        if (!coins) return;
        Firework(game(), position(), colour::purple, colour::white);
        play(Sound::sound_coin);
        global().totcoins += *coins;
        for (int coin = 0; coin < *coins; ++coin) create(type_of<coinfly>(), position());
    }
};

// Opens, swallows and closes. `action` governs the size: it grows to 1.5 in about 75 steps, pulses
// while idle, and shrinks to nothing in about 15. The timers run beside that, so the first enemy
// can go in before the vortex is fully open.
class Vortex final : public Actor {
    enum Timer : TimerId { swallows, closes, draws_debris };
    enum class Action { start, idle, destroy };
    static constexpr double full_size = 1.5;

    void on_create() override {
        set_scale(0);
        start(swallows, 20);
        start(draws_debris, 50);
        // The shaking is endless and lasts until on_destroy() removes it.
        if (room() != Room::Menu) Shake(game(), endless);
    }

    void on_timer(TimerId timer) override {
        switch (timer) {
            case swallows: return swallow();
            case draws_debris: return draw_in_debris();
            default: action = Action::destroy;
        }
    }

    void on_step() override {
        rotation = wrap(rotation + 10, 360);
        if (action == Action::start && approach(size, full_size, 0.02)) action = Action::idle;
        if (action == Action::destroy && approach(size, 0, 0.1)) return destroy();
        // The pulse is added only to the scale shown, so `size` itself never drifts. It repeats
        // every 36 steps, with the rotation.
        set_scale(action == Action::idle ? size + 0.05 * sin_degrees(rotation) : size);
        if (action != Action::destroy) swirl();
    }

    // Defined below `item_vortex`, which it destroys.
    void on_destroy() override;

    // Four arms, 50 pixels out, each send wisps off at a right angle to the arm, which makes the
    // ring turn.
    void swirl() const {
        for (const double side : {heading::right, heading::up, heading::left, heading::down}) {
            const bool sideways = side == heading::right || side == heading::left;
            const ParticleLook wisp{.sprite = Sprite::s_glow,
                                    .colour = {sideways ? colour::purple : colour::white, colour::black},
                                    .size = {1, 1.2},
                                    .life = 80,
                                    .alpha = {0, 1},
                                    .direction = side + 90,
                                    .speed = {4, 5},
                                    .acceleration = -0.05f,
                                    .turn = 5,
                                    .wiggle = {.size = 0.1f},
                                    .brood = brood()};
            emit(Layer::rear, wisp, Region::around(position() + polar(side, 50), 2, 2));
        }
    }

    // Takes one enemy every 40 frames. When none is left it looks again every 20 until the last
    // has gone in, then closes 40 frames later. In an empty room it starts to close after about 60
    // frames.
    void swallow() {
        if (enemy* victim = first<enemy>()) {
            // Sprite, place and coins are read before the victim vanishes, and from here on the
            // `Vortex_object` stands in for it.
            draw_in(victim->sprite, seen_at(*victim)).coins = victim->coins;
            victim->vanish_as_killed();
            start(swallows, 40);
        } else if (still_swallowing()) {
            start(swallows, 20);
        } else {
            start(closes, 40);
        }
    }

    /// A captive waits unseen in a corner of the room, and is pulled in from the bubble or the ice block that shows it.
    Point seen_at(const enemy& victim) const {
        const Actor* prison = victim.parked ? find(victim.prison) : nullptr;
        return prison ? prison->position() : victim.position();
    }

    bool still_swallowing() const {
        // Debris does not count. It keeps coming as long as the vortex is open, and waiting for it
        // would put off the closing.
        for (const Vortex_object& thing : each<Vortex_object>()) {
            if (thing.coins) return true;
        }
        return false;
    }

    void draw_in_debris() {
        // Picks a point on the border of the view: one coordinate is free, the other sits at an
        // end. With along 0.5 and side -1, the first form gives a quarter of the width to the
        // right and half the height up from the vortex.
        const double along = looks().real(-1, 1), side = looks().sign();
        const Point edge = looks().one_in(2) ? Point{along, side} : Point{side, along};
        draw_in(looks().pick<SpriteId>({Sprite::s_pixel, Sprite::s_icepixel}),
                beside(edge.x * View::width / 2, edge.y * View::height / 2));
        start(draws_debris, looks().between(20, 60));
    }

    Vortex_object& draw_in(SpriteId look, Point from) const {
        Vortex_object& thing = create<Vortex_object>(from);
        thing.sprite = look;
        thing.centre = position();
        return thing;
    }

    // Marks the wisps as this vortex's own, so that on_destroy() can send off just these.
    std::uint32_t brood() const { return static_cast<std::uint32_t>(id()); }

    Action action = Action::start;
    double size = 0;
};

class item_vortex final : public object_powerup {
public:
    item_vortex() : object_powerup(Kind::vortex, until_ended) {}

private:
    /// It opens in a step, so that one that a load brings back opens in the loaded room.
    void act() override {
        if (!std::exchange(opened, true)) create<Vortex>(hero().beside(0, -50));
        // Checked after the opening, so the first step passes. It also ends the power-up if the
        // vortex is gone for another reason, such as a change of room, which only the power-up
        // outlives.
        if (!exists<Vortex>()) destroy();
    }

    bool opened = false;
};

/// Its power-up goes with it, so that the column does not show it a frame longer. Its wisps rise and fade away, instead
/// of circling on where it was.
void Vortex::on_destroy() {
    game().particles(Layer::rear).send_off(brood(), heading::up);
    Firework(game(), position(), colour::black, colour::purple);
    play(Sound::sound_pop);
    destroy_all<shaker>();
    destroy_all<Vortex_object>();
    destroy_all<item_vortex>();
}

namespace {
const auto object_definition = define<Vortex_object, Actor>("Vortex_object").depth(5);
const auto vortex_definition = define<Vortex, Actor>("Vortex").sprite(Sprite::s_vortex).depth(15);
const auto item_definition = define<item_vortex, object_powerup>("item_vortex");
}  // namespace

}  // namespace acornaut
