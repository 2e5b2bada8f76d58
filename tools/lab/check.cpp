// The mistakes in a room that would otherwise only show in play.
#include "lab/check.h"

#include <iostream>

#include "core/actor.h"
#include "core/hero/hero.h"
#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "platform/content_error.h"
#include "platform/settings.h"

namespace acornaut::lab {
namespace {

void require_one(const RoomPlan& plan, TypeId type) {
    if (std::ranges::count(plan.objects, type, &Placement::type) != 1) {
        throw ContentError(plan.file, 1, "a room needs exactly one " + std::string(type->name));
    }
}

/// Null for an object that the room did not place.
const Placement* placement_of(const Object& object, const RoomPlan& plan) {
    // An object is traced back by the point it started from and its type, which may be derived
    // from the placed one. Where several placements fit, the first in the plan is taken.
    const auto found = std::ranges::find_if(plan.objects, [&](const Placement& placement) {
        return placement.at == object.home && object.type()->is_a(placement.type);
    });
    return found == plan.objects.end() ? nullptr : &*found;
}

/// Standing at that point. The hero must be wholly free; others may reach into the ground, but not with their middle.
bool buried_at(const Object& object, Point at, const RoomPlan& plan) {
    // An object that does not overlap even its own box has nothing that could be buried.
    const bool has_a_body = object.overlaps(Shape(object.box()));
    if (!has_a_body) return false;
    // shape takes an offset from where the object is now, not a position: an object at x 100 that
    // is tested at x 96 is shifted by -4.
    const Box box = object.shape(at.x - object.x, at.y - object.y).box();
    // For others than the hero the box shrinks to the single point at its centre.
    const Box must_be_free = object.is<Hero>() ? box : Box::between(box.centre(), box.centre());
    const TypeId solid = type_named("block");
    return std::ranges::any_of(plan.terrain, [&](const TerrainCell& cell) {
        // The far corner is size - 1 from the near one, so that neighbouring cells share no edge.
        // With a size of 16, a cell at 32 would reach to 47 and the next begin at 48.
        constexpr int last = TerrainCell::size - 1;
        return cell.type->is_a(solid) && Box::between(cell.at, cell.at + Point{last, last}).overlaps(must_be_free);
    });
}

// Tests the object's home and not its present position, which may differ once the game has begun.
bool buried(const Object& object, const RoomPlan& plan) { return buried_at(object, object.home, plan); }

// Nullopt means that the setting is absent; one that is present but empty comes back as an empty
// string. The first of several with the same name counts.
std::optional<std::string> setting_of(const Placement& placement, std::string_view name) {
    const auto found = std::ranges::find(placement.settings, name, &std::pair<std::string, std::string>::first);
    if (found == placement.settings.end()) return std::nullopt;
    return found->second;
}

/// The settings that name the kind of thing a switch works, and the kind that it works when a room names none.
struct Aim {
    std::string_view type, setting, otherwise;
};
// A type may have several rows, and inspect_aims tests each by itself. A Scale without an "object"
// setting is tested for a Door_scale.
constexpr Aim aims[]{
    {"Switch", "object", ""},          {"Switch", "object2", ""},   {"Switch", "object3", ""},
    {"Chainswitch", "object", ""},     {"switchblock", "item", ""}, {"Scale", "object", "Door_scale"},
    {"Boiler", "", "Boiler_fountain"},
};

/// A switch that works a kind of thing that the room does not hold does nothing, and a passage within the room must
/// leave the hero standing in it, free of the ground.
void inspect_aims(const Game& game, std::vector<std::string>& mistakes) {
    const RoomPlan& plan = game.plan();
    const auto report = [&](const Placement& placement, const std::string& reason) {
        const auto who = std::string(placement.type->name) + " at " + real_to_text(placement.at.x) + ", " +
                         real_to_text(placement.at.y);
        mistakes.push_back(ContentError(plan.file, placement.line, who + " " + reason).what());
    };
    for (const Placement& placement : plan.objects) {
        for (const Aim& aim : aims) {
            if (placement.type->name != aim.type) continue;
            // The fallback replaces only an absent setting. One that is set but empty stays empty,
            // and the row is then skipped.
            const std::string kind = setting_of(placement, aim.setting).value_or(std::string(aim.otherwise));
            if (kind.empty()) continue;
            const TypeId target = type_named(kind);
            if (std::ranges::none_of(plan.objects, [&](const Placement& other) { return other.type->is_a(target); })) {
                report(placement, "works a " + kind + ", but the room holds none");
            }
        }
        const bool door = placement.type == type_named("Door");
        // A passage with a "level" setting is passed over, since its exit can only be tested here
        // against this room's size and terrain.
        if ((!door && placement.type != type_named("teleportblock")) || setting_of(placement, "level")) continue;
        // Coordinates that are not set fall back to 0 for a Door, but to its own place for a
        // teleportblock. With only xpos 200 set, a teleportblock at 64, 32 leads to 200, 32 and a
        // Door to 200, 0.
        const Point own = door ? Point{} : placement.at;
        const auto coordinate = [&](std::string_view name, double otherwise) {
            const auto value = setting_of(placement, name);
            return value ? setting_as<double>(*value) : otherwise;
        };
        const Point out{coordinate("xpos", own.x), coordinate("ypos", own.y)};
        const Hero& hero = game.hero();
        const Box box = hero.shape(out.x - hero.x, out.y - hero.y).box();
        const bool inside =
            box.left >= 0 && box.top >= 0 && box.right < game.room_width() && box.bottom < game.room_height();
        if (!inside || buried_at(hero, out, plan)) {
            report(placement, "lets the hero out at " + real_to_text(out.x) + ", " + real_to_text(out.y) +
                                  (inside ? ", in solid ground" : ", outside the room"));
        }
    }
}

// Looks at the actors of the running game and reports each at the line of its placement, so the
// game must have begun with this plan.
void inspect(const Game& game, std::vector<std::string>& mistakes) {
    const RoomPlan& plan = game.plan();
    std::map<std::string, const Placement*> remembered;
    for (const Actor& actor : game.each<Actor>()) {
        const Placement* placement = placement_of(actor, plan);
        // Actors that the room did not place have no line to report, and those without a save_id
        // are passed over. The hero is tested even without one.
        if (!placement || (actor.save_id.empty() && !actor.is<Hero>())) continue;
        const auto report = [&](const std::string& reason) {
            const auto who = std::string(placement->type->name) + " at " + real_to_text(placement->at.x) + ", " +
                             real_to_text(placement->at.y);
            mistakes.push_back(ContentError(plan.file, placement->line, who + " " + reason).what());
        };
        if (buried(actor, plan)) report("is buried in solid ground");
        // emplace keeps the entry that is already there and returns it, so later actors are
        // reported against the first. Three with one save_id give two mistakes, both naming the
        // first one's line.
        if (const auto [first, alone] = remembered.emplace(actor.save_id, placement); !alone) {
            report("shares its point, and so its place in the level memory, with the " +
                   std::string(first->second->type->name) + " of line " + std::to_string(first->second->line));
        }
    }
}

}  // namespace

std::vector<std::string> mistakes_in(const std::string& name) {
    std::vector<std::string> mistakes;
    try {
        LabRooms rooms;
        // With the list passed in, lines that cannot be loaded become mistakes and the rest of the
        // room is still examined. Later exceptions end the examination but keep what was
        // collected.
        const Room room = rooms.open(name, &mistakes);
        // Both are required before the game is built, since inspect_aims relies on there being a
        // hero.
        require_one(*rooms.plan_of(room), type_of<console>());
        require_one(*rooms.plan_of(room), type_of<Hero>());
        Game game({&rooms}, 1);
        game.begin(room);
        game.wake_all<Object>();
        inspect(game, mistakes);
        inspect_aims(game, mistakes);
    } catch (const ContentError& error) {
        mistakes.push_back(error.what());
    } catch (const std::exception& error) {
        // Other exceptions carry no file and line as a ContentError does, so the room's name is
        // put in front.
        mistakes.push_back(name + ": " + error.what());
    }
    return mistakes;
}

// Goes through the rooms to the end instead of stopping at the first mistake. A single mistake is
// enough for exit status 1.
int check_command(Arguments& arguments) {
    bool sound = true;
    for (const auto& room : LabRooms().or_all(arguments.operands(0, SIZE_MAX))) {
        for (const auto& mistake : mistakes_in(room)) {
            std::cerr << mistake << '\n';
            sound = false;
        }
    }
    return sound ? 0 : 1;
}

}  // namespace acornaut::lab
