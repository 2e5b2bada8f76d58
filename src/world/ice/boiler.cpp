// A boiler with two chains to hang from. The left one lights it; the right one puts it out, which freezes its fountain
// into a platform.
#include "sprites/world/ice/boiler.h"

#include "core/effects/remains.h"
#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "world/ice/clank.h"

namespace acornaut {
namespace {

enum class Heat { hot, cold };

// The pixels a chain goes down. With both chains at rest, one is at 0 and the other at 15, and
// they keep that sum while they move.
constexpr double full_pull = 15;

constexpr ParticleLook steam{.sprite = Sprite::s_puff,
                             .colour = {colour::white, colour::light_grey},
                             .size = {0.1, 0.3},
                             .life = {40, 80},
                             .alpha = {0.7, 0},
                             .direction = {80, 110},
                             .speed = {0.2, 0.8},
                             .wiggle = {.size = 0.05, .speed = 0.1, .direction = 0.1}};

// A drop leaves at 4 to 5 pixels a step and loses 0.2 each step, so it peaks after 20 to 25 steps,
// roughly 40 to 62 pixels up, close to where the ice platform lies.
constexpr ParticleLook jet{.sprite = Sprite::s_glow,
                           .colour = {colour::blue, colour::cyan},
                           .size = {1, 1.2},
                           .life = {40, 60},
                           .alpha = {1, 0},
                           .direction = {80, 110},
                           .speed = {4, 5},
                           .gravity = 0.2,
                           .wiggle = {.size = -0.05, .speed = 0.1, .direction = 0.1}};

}  // namespace

// It has no trigger of its own: Boiler::turn writes action, and its next step spouts or freezes to
// match. Whether ice is set tells it if the change has been made yet, so the platform is laid once
// and shattered once.
class Boiler_fountain final : public Actor {
public:
    Heat action = Heat::hot;

private:
    void on_step() override { action == Heat::hot ? spout() : stand_frozen(); }

    void spout() {
        if (ice.is_set()) {
            // Emptying the reference together with the destruction lets the next freeze lay a new
            // platform.
            destroy(std::exchange(ice, {}));
            scatter_chips(*this, Box::between(beside(-10, -64), position()), {.count = 8});
            column_alpha = 0;
        }
        if (!far_from_view(100)) emit(Layer::front, jet, Region::around(position(), 2, 2), 2);
    }

    void stand_frozen() {
        if (!ice.is_set()) ice = lay<owblock_ice>(*this, beside(-22, -60), 48);
        approach(column_alpha, 1, 0.05);
    }

    void on_draw(const Painter& painter) const override {
        painter.sprite(Sprite::s_boilerwater, 0, beside(0, 2), {.alpha = column_alpha});
        draw_self(painter);
    }

    Ref<owblock_ice> ice;
    double column_alpha = 0;
};

/// One of a pair: as it goes down, the other goes up.
class Boiler_chain final : public Actor {
public:
    enum class Action { still, pull, up, done };

    Action action = Action::still;
    Ref<Boiler_chain> buddy;

    double drop() const { return y - home.y; }

    /// Leaves this chain pulled down, and the other one ready.
    void latch() {
        rest_at(full_pull);
        action = Action::done;
        // A chain that is done ignores the hero, so this is what lets the buddy be pulled again.
        find(buddy)->action = Action::still;
    }

private:
    static constexpr Point bar_offset{-7, 5};

    void on_create() override { bar = lay<hangblock>(*this, position() + bar_offset, 0.8 * TerrainCell::size); }

    void on_step() override {
        const bool hero_hangs = hero().attack == attack_hang;
        if (action == Action::still && hero_hangs && meets(hero())) {
            // Only a still chain can be seized; one on its way up must reach the top first. From a
            // standstill, at 0.1 a step, the 15 pixels take about 17 steps.
            set_off(Action::pull, 0, 0.1);
        } else if (action == Action::pull && !hero_hangs) {
            // Contact is not tested once the pull has begun: only letting go sends the chain back,
            // at 1 pixel a step.
            set_off(Action::up, -1, 0);
        } else if (action == Action::pull && at_least(drop(), full_pull)) {
            // Latching also removes the overshoot: a drop of 15.3 becomes 15, and the buddy ends
            // exactly at 0.
            latch();
            play(Sound::sound_click);
        } else if (action == Action::up && at_most(drop(), 0)) {
            rest_at(0);
            action = Action::still;
        }
    }

    void set_off(Action way, double speed, double acceleration) {
        action = way;
        clank(*this);
        slide(y, speed, acceleration);
        // The buddy gets the opposite speed and acceleration from wherever it is, so what one
        // chain gains in depth the other loses.
        Boiler_chain& other = *find(buddy);
        other.slide(other.y, -speed, -acceleration);
    }

    void rest_at(double depth_pulled) {
        slide(home.y + depth_pulled, 0, 0);
        Boiler_chain& other = *find(buddy);
        other.slide(other.home.y + full_pull - depth_pulled, 0, 0);
    }

    /// The bar moves by its own speed, so that the hero finds it in its new place.
    void slide(double from, double speed, double acceleration) {
        Object& handle = *find(bar);
        y = from;
        handle.move_to({handle.x, from + bar_offset.y});
        velocity.set_y(speed);
        handle.velocity = velocity;
        handle.gravity = gravity = acceleration;
    }

    void on_draw(const Painter& painter) const override {
        constexpr int length_at_rest = 34;
        // The part drawn grows with the drop, so the upper end stays put: at rest it starts 34
        // pixels above y, and fully pulled 49 above a y that is 15 lower.
        const int length = length_at_rest + whole(drop());
        painter.sprite_part(sprite, 0, {-9, -length, 18, length + 10}, {whole(x), whole(y)});
    }

    Ref<hangblock> bar;
};

class Boiler final : public Actor {
public:
    Heat action = Heat::hot;
    double xpos = 0, ypos = 0;  ///< It drives the fountain nearest to this point.

private:
    void on_create() override {
        // Without the xpos and ypos settings, the boiler drives the fountain nearest to itself.
        xpos = x;
        ypos = y;
        frame_speed = 0;
    }

    void on_step() override {
        if (!chainl.is_set()) hang_chains();
        if (action == Heat::cold && find(chainl)->action == Boiler_chain::Action::done) {
            turn(Heat::hot);
        } else if (action == Heat::hot && find(chainr)->action == Boiler_chain::Action::done) {
            turn(Heat::cold);
        }
        if (action == Heat::hot && !far_from_view(200)) emit(Layer::front, steam, Region::around(beside(0, -98), 5, 0));
    }

    void hang_chains() {
        auto& left = create<Boiler_chain>(beside(-25, -48));
        auto& right = create<Boiler_chain>(beside(25, -48));
        // latch moves the other chain through buddy, so both links must be made before it is
        // called.
        right.buddy = chainl = left;
        left.buddy = chainr = right;
        (action == Heat::hot ? left : right).latch();
        // latch only places the chains; this brings the fountain and the animation into line with
        // the starting heat.
        turn(action);
    }

    void turn(Heat heat) {
        action = heat;
        // The fountain is looked up anew at each turn. If there is none, only the boiler itself
        // changes.
        if (auto* fountain = nearest<Boiler_fountain>({xpos, ypos})) fountain->action = heat;
        animate_from_start(sprite, heat == Heat::hot ? 0.3 : 0);
    }

    // The burning animation passes through frame 0 once, when it starts, and then repeats from
    // frame 1.
    void on_animation_end() override { frame = 1; }  // Frame 0 is the cold boiler.

    void on_draw(const Painter& painter) const override {
        const Boiler_chain* hot_chain = find(chainl);
        // The left chain's depth as a fraction: at 0 pixels the arrow stands at 10 degrees, at 7.5
        // at 90, and at 15 at 170. It follows the chain and not action, so it swings back if the
        // hero lets go early.
        const double heat = hot_chain ? hot_chain->drop() / full_pull : 0;
        draw_self(painter);
        painter.sprite(Sprite::s_boilerarrow, 0, beside(0, -54), {.rotation = 10 + 160 * heat});
    }

    Ref<Boiler_chain> chainl, chainr;
};

namespace {

const auto fountain_definition =
    define<Boiler_fountain, Actor>("Boiler_fountain").sprite(Sprite::Boiler_fountain).depth(30);
const auto chain_definition = define<Boiler_chain, Actor>("Boiler_chain").sprite(Sprite::Boiler_chain).depth(41);
const auto boiler_definition = define<Boiler, Actor>("Boiler")
                                   .sprite(Sprite::Boiler)
                                   .depth(40)
                                   .setting("action", &Boiler::action, {"hot", "cold"})
                                   .setting("xpos", &Boiler::xpos)
                                   .setting("ypos", &Boiler::ypos);

}  // namespace
}  // namespace acornaut
