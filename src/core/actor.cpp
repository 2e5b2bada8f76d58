/*
 * Finds the side the hero is on, switches the nearest object of a type, and hands level state from
 * a former object to its successor.
 */
#include "core/actor.h"

#include "core/hero/hero.h"

namespace acornaut {

int Actor::toward_hero() const { return hero().x > x ? 1 : -1; }

Actor* Actor::switch_nearest(TypeId type, Point near, int value) const {
    auto* target = static_cast<Actor*>(nearest(type, near));
    if (target) target->active = value;
    return target;
}

void Actor::take_after(const Object& former) {
    const auto& actor = static_cast<const Actor&>(former);
    active = actor.active;
    // Keeps remembered() answering for the same name.
    save_id = actor.save_id;
}

namespace {
const auto definition = define<Actor, Object>("Actor").setting("active", &Actor::active);
}

}  // namespace acornaut
