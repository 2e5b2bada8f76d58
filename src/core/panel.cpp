#include "core/panel.h"

#include "core/console/console.h"
#include "core/hero/scripts.h"

namespace acornaut {

void Panel::freeze_world() {
    picture_ = world().snapshot(*this);
    const Point place = hero().position();
    const Keyboard& keys = world().keys;
    // A key let go on this very frame counts as well, so that thawing still ends his walk.
    walking_ = keys.held({Key::left, Key::right}) || keys.released({Key::left, Key::right});
    climbing_ = keys.held({Key::up, Key::down}) || keys.released({Key::up, Key::down});
    world().sleep_all_but(*this);
    wake_all<console>();
    controller().pause = true;

    Hero& stand_in = create<Dummy>(place);
    stand_in.move_to(place);
    stand_in.hide();
    stand_in.mask = stand_in.sprite;
    dummy_ = stand_in;
    for (ParticleLayer& layer : world().particle_layers) layer.visible = false;
}

void Panel::thaw_world() {
    if (!has_frozen_world()) return;
    wake_all<Object>();
    controller().pause = false;
    destroy(std::exchange(dummy_, {}));
    for (ParticleLayer& layer : world().particle_layers) layer.visible = true;
    picture_ = {};

    // He slept through whatever keys were let go meanwhile.
    Hero& player = hero();
    if (!player.in_control()) return;
    if (walking_ && !world().keys.held({Key::left, Key::right})) Hero_walkrelease(player);
    if (climbing_ && !world().keys.held({Key::up, Key::down})) stop_climbing(player);
}

namespace {
const auto definition = define<Panel, Actor>("Panel").depth(depths::panel);
}

}  // namespace acornaut
