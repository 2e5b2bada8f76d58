// Hooks on pulleys: a zip line and a lift. Each sets off when the hero hangs from it, swings out at the end of its run,
// and goes back once he is far away.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/world/hook.h"

namespace acornaut {

class Hook : public Actor {
public:
    void on_step() final {
        if (!hblock.is_set()) {
            hblock = lay<hangblock>(*this, position(), 0.7 * TerrainCell::size);
            rest();
        }
        if (action == Action::idle && grabbed()) set_off();
        if (action == Action::ride) travel();
        if (action == Action::swing) swing();
        find(hblock)->move_to(bar_place() + Point{-6, bar_drop});
        const bool finished = action == Action::done || (action == Action::swing && !swings_out_first());
        if (finished && left_behind() && comes_back()) {
            rest();
            Firework(game(), position(), colour::black, colour::dark_grey);
        }
    }

    void on_draw(const Painter& painter) const override {
        const Point top = rope_top(), hook = rope_end();
        const double lean = direction_between(hook, top) - heading::up;
        painter.sprite(Sprite::s_rope, 0, top,
                       {.scale = {1, distance_between(top, hook) / rope_length}, .rotation = lean});
        painter.sprite(Sprite::s_pulley, 0, top + Point{0, -4});
        painter.sprite(sprite, 0, hook);
    }

protected:
    enum class Action { idle, ride, swing, done };

    static constexpr double rope_length = 32, bar_drop = 13;

    virtual Point resting_place() const = 0;
    /// Gives it its pull.
    virtual void start_ride() = 0;
    /// Every step of the ride, which it ends with `arrive`.
    virtual void travel() = 0;
    /// Where the hook would be if it hung straight over its bar.
    virtual Point bar_place() const = 0;
    virtual bool comes_back() const { return true; }
    /// Whether its swing at the end of the run must die away before it may go back.
    virtual bool swings_out_first() const { return true; }

    void arrive(double reach, double phase) {
        play(Sound::sound_trap);
        play(Sound::sound_chain);
        halt();
        action = Action::swing;
        sin_offset = reach;
        index = phase;
    }

    /// How far the hook has swung or trailed from where it would hang at rest.
    Point sway() const {
        const double lean = action == Action::swing ? sin_offset * sin_degrees(index) : -7 * velocity.x();
        return polar(heading::down + lean, rope_length) - Point{0, rope_length};
    }
    /// The bar lags a little behind a trailing or lightly swinging hook.
    Point damped_sway() const { return {sway().x / 1.2, sway().y}; }

    Action action = Action::idle;

private:
    Point rope_top() const { return {x, home.y - rope_length}; }
    Point rope_end() const { return position() + sway(); }

    bool grabbed() const {
        const Hero& rider = hero();
        return rider.attack == attack_hang && std::abs(rider.x - x) < 10 &&
               std::abs(rider.y - 19 - (y + bar_drop)) < 10;
    }

    bool left_behind() const {
        const bool far = std::abs(hero().x - x) > View::width || std::abs(hero().y - y) > View::height;
        return far && global().health > 0;
    }

    void set_off() {
        play(Sound::sound_chain, 0.7);
        play(Sound::sound_speedoff, 0.4);
        action = Action::ride;
        start_ride();
    }

    void swing() {
        index += 10;
        if (approach(sin_offset, 0, 0.5)) action = Action::done;
    }

    void rest() {
        action = Action::idle;
        move_to(resting_place());
    }

    Ref<hangblock> hblock;
    double sin_offset = 0, index = 0;  ///< The reach and the phase of its swing, in degrees.
};

class Hook_horiz final : public Hook {
public:
    enum class Dir { left, right };

    Dir dir = Dir::left;
    double strength = 1;  ///< Scales the time of the ride.

    void on_draw(const Painter& painter) const override {
        constexpr Colour steel = Colour::hex(0xc3cce2), shade = Colour::hex(0x2b1b2e);
        const Point from = home + Point{-10 * way(), -42}, to = from + Point{(run_length() + 20) * way(), 0};
        painter.line(from, to, 2, shade, shade);
        painter.line(from, to, 1, steel, steel);
        for (const Point anchor : {from, to}) painter.disc(anchor, 3, steel, shade);
        Hook::on_draw(painter);
    }

private:
    static constexpr TimerId ride_ends = 0;
    static constexpr double pull = 0.2, cruising_speed = 8;

    int way() const { return dir == Dir::left ? -1 : 1; }
    int ride_frames() const { return whole(80 * strength); }

    double run_length() const {
        const int ramp = std::min(ride_frames(), whole(cruising_speed / pull) + 1);
        return pull * ramp * ((ramp + 1) / 2.0 + ride_frames() - ramp);
    }

    Point resting_place() const override { return home; }
    Point bar_place() const override { return position() + (action == Action::swing ? sway() : damped_sway()); }

    void start_ride() override {
        start(ride_ends, ride_frames());
        gravity_direction = dir == Dir::left ? heading::left : heading::right;
        gravity = pull;
    }

    void travel() override {
        if (above(velocity.speed(), cruising_speed)) gravity = 0;
        if (!running(ride_ends)) arrive(50, dir == Dir::left ? 120 : 300);
    }
};

/// Is placed at the top of its run.
class Hook_vert final : public Hook {
public:
    double height = 160;

private:
    static constexpr double pull = 0.4, cruising_speed = 10;

    Point resting_place() const override { return home + Point{0, height}; }
    /// On the way up the bar goes ahead to where the hook will be, so that the hero does not trail it.
    Point bar_place() const override { return position() + damped_sway() + Point{0, velocity.y() - gravity}; }
    bool comes_back() const override { return room() != Room::Level_6c || x <= 2200; }
    /// A lift that he has left far behind drops back down at once, even while it still swings at the top.
    bool swings_out_first() const override { return false; }

    void start_ride() override {
        gravity_direction = heading::up;
        gravity = pull;
    }

    void travel() override {
        if (above(velocity.speed(), cruising_speed)) gravity = 0;
        if (velocity.y() >= 0 || y > home.y) return;
        y = home.y;
        arrive(30, 0);
    }
};

namespace {
const auto definition = define<Hook, Actor>("Hook").depth(30);
const auto zip_definition = define<Hook_horiz, Hook>("Hook_horiz")
                                .sprite(Sprite::Hook_horiz)
                                .setting("dir", &Hook_horiz::dir, {"left", "right"})
                                .setting("strength", &Hook_horiz::strength);
const auto lift_definition =
    define<Hook_vert, Hook>("Hook_vert").sprite(Sprite::Hook_vert).setting("height", &Hook_vert::height);
}  // namespace

}  // namespace acornaut
