// What switches open: the trap door, which swings down on its hinge, and the chained door before a passage.
#include "core/terrain/blocks.h"
#include "sprites/world/switches.h"

namespace acornaut {

// Swings by 10 degrees a step between 0 and -90. A switch writes `active`, and the door itself
// sets `at_rest` when a swing is over.
class Trapdoor final : public Actor {
    /// The values of `active`. A switch that sets `shut` on an open door closes it.
    enum Swing { shut, opening, at_rest, closing };
    static constexpr double open_angle = -90, turn = 10;

    void on_step() override {
        if (!body.is_set()) make_solid();
        // On a door that is already closed, `shut` changes nothing, since its rotation is 0. On an
        // open one the closing begins in this same step.
        if (active == shut && about(rotation, open_angle)) active = closing;
        if (active == opening) swing_open();
        if (active == closing) swing_shut();
    }

    void swing_open() {
        // The floor goes before the first turn, so the hero drops at once and not when the door
        // hangs down.
        destroy(body);
        if (about(rotation, open_angle)) {
            active = at_rest;
            return;
        }
        rotation -= turn;
        // Tested after the turn here and before it in `swing_shut`. Both ways it holds five times,
        // for -50 to -90, so the shifts cancel out.
        if (clearing_the_hinge()) ++x;
    }

    void swing_shut() {
        if (about(rotation, 0)) {
            x = home.x;
            // The block is laid at the current position, so `x` has to be home first.
            make_solid();
            active = at_rest;
            return;
        }
        if (clearing_the_hinge()) --x;
        rotation += turn;
    }

    bool clearing_the_hinge() const { return at_most(rotation, -50); }
    void make_solid() { body = lay<block>(*this, position(), 32 * scale_x); }

    Ref<block> body;
};

class Door final : public Actor {
public:
    double xpos = 0, ypos = 0;
    std::optional<Room> level;

private:
    void on_step() override {
        if (active != 1) return;
        // The passage takes over the door's destination before the door goes; a `level` that was
        // not set is handed on empty.
        auto& passage = lay<teleportblock>(*this, beside(4, 48), 32);
        passage.xpos = xpos;
        passage.ypos = ypos;
        passage.level = level;
        destroy();
    }
};

namespace {
const auto trapdoor_definition = define<Trapdoor, Actor>("Trapdoor").sprite(Sprite::Trapdoor).depth(30);
const auto door_definition = define<Door, Actor>("Door")
                                 .sprite(Sprite::Door)
                                 .depth(60)
                                 .setting("xpos", &Door::xpos)
                                 .setting("ypos", &Door::ypos)
                                 .setting("level", &Door::level);
}  // namespace

}  // namespace acornaut
