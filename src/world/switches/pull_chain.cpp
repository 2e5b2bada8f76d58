// A chain with a handle. Hang from it until it clicks, and something happens elsewhere.
#include "core/console/console.h"
#include "core/hero/hero.h"
#include "sprites/world/switches.h"

namespace acornaut {

// Only their type ids are needed here, so a declaration will do.
class Painting;
class moving_platform;

class Chainswitch final : public Actor {
public:
    TypeId object = nullptr;  ///< Its target: the one nearest to the point.
    double xpos = 0, ypos = 0;

    void touch_hero(Hero& player) {
        // A chain on its way up cannot be caught again; it has to be home, and `still`, first.
        if (action != Action::still || player.attack != attack_hang) return;
        action = Action::pull;
        gravity = 0.1;
    }

private:
    enum class Action { still, pull, up, done };
    static constexpr double travel = 15, longest_chain = 240, link_length = 7;
    static constexpr Point handle_offset{-7, 5};

    void on_create() override {
        take_save_id();
        // The hero hangs from this separate block, not from the chain itself, so `on_step` has to
        // carry it along.
        thing = lay<hangblock>(*this, position() + handle_offset, 0.8 * TerrainCell::size);
    }

    void on_room_start() override {
        // Calls `fire` and not `click`: the target is switched again and the chain hangs low, but
        // without the sound, the count or the lifts.
        if (remembered()) fire();
    }

    void on_step() override {
        // Letting go is tested before the distance, so he must still be hanging on the step in
        // which the chain has come down 15.
        if (action == Action::pull && hero().attack != attack_hang) {
            action = Action::up;
            gravity = 0;
            velocity.set_y(-1);
        } else if (action == Action::pull && at_least(y, home.y + travel)) {
            click();
        } else if (action == Action::up && at_most(y, home.y)) {
            action = Action::still;
            stop_at(home.y);
        }
        // Comes after the changes above, so that the handle has this step's position, speed and
        // gravity and does not lag behind the chain.
        if (hangblock* handle = find(thing)) {
            handle->move_to(position() + handle_offset);
            handle->velocity = velocity;
            handle->gravity = gravity;
        }
    }

    void on_draw(const Painter& painter) const override {
        const Point handle{whole(x), whole(y)};
        // Links go upwards from the handle, at 7, 14 and so on to 238, which makes 34 at most. The
        // first that would lie in a block ends the chain, so it seems to hang from the ceiling.
        for (double rise = link_length; rise < longest_chain; rise += link_length) {
            const Point link = handle - Point{0, rise};
            if (at_point<block>(link)) break;
            painter.sprite(Sprite::s_chainlink, 0, link);
        }
        painter.sprite(sprite, 0, handle);
    }

    void click() {
        remember();
        play(Sound::sound_click);
        // Raised before the target is switched, and just for this kind of target.
        if (object == type_of<Painting>()) ++controller().enemycount;
        fire();
        if (room() == Room::Level_6d) {
            start_lift({960, 440}, -2);
            start_lift({1040, 420}, 2);
        }
    }

    void fire() {
        action = Action::done;
        // After a pull this takes back what the chain sank beyond 15. For a remembered chain,
        // which starts at home, it is the whole way down.
        stop_at(home.y + travel);
        if (object) switch_nearest(object, {xpos, ypos});
    }

    void stop_at(double height) {
        y = height;
        halt();
    }

    void start_lift(Point near, double speed) const {
        // With no lift to be found, nothing happens.
        if (Object* lift = nearest(type_of<moving_platform>(), near)) lift->velocity.set_y(speed);
    }

    Action action = Action::still;
    Ref<hangblock> thing;  ///< Its handle.
};

namespace {
const auto definition = define<Chainswitch, Actor>("Chainswitch")
                            .sprite(Sprite::Chainswitch)
                            .depth(30)
                            .touches<Hero>(&Chainswitch::touch_hero)
                            .setting("object", &Chainswitch::object)
                            .setting("xpos", &Chainswitch::xpos)
                            .setting("ypos", &Chainswitch::ypos);
}

}  // namespace acornaut
