// The mistakes in a room that would otherwise only show in play.
#include "lab/check.h"

#include <iostream>

#include "core/actor.h"
#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "platform/content_error.h"

namespace acornaut::lab {
namespace {

void require_one(const RoomPlan& plan, TypeId type) {
    if (std::ranges::count(plan.objects, type, &Placement::type) != 1) {
        throw ContentError(plan.file, 1, "a room needs exactly one " + std::string(type->name));
    }
}

/// Null for an object that the room did not place.
const Placement* placement_of(const Object& object, const RoomPlan& plan) {
    const auto found = std::ranges::find_if(plan.objects, [&](const Placement& placement) {
        return placement.at == object.home && object.type()->is_a(placement.type);
    });
    return found == plan.objects.end() ? nullptr : &*found;
}

/// Where it was placed. The hero must be wholly free; others may reach into the ground, but not with their middle.
bool buried(const Object& object, const RoomPlan& plan) {
    const bool has_a_body = object.overlaps(Shape(object.box()));
    if (!has_a_body) return false;
    const Box box = object.shape(object.home.x - object.x, object.home.y - object.y).box();
    const Box must_be_free = object.is<Hero>() ? box : Box::between(box.centre(), box.centre());
    const TypeId solid = type_named("block");
    return std::ranges::any_of(plan.terrain, [&](const TerrainCell& cell) {
        constexpr int last = TerrainCell::size - 1;
        return cell.type->is_a(solid) && Box::between(cell.at, cell.at + Point{last, last}).overlaps(must_be_free);
    });
}

void inspect(const Game& game, std::vector<std::string>& mistakes) {
    const RoomPlan& plan = game.plan();
    std::map<std::string, const Placement*> remembered;
    for (const Actor& actor : game.each<Actor>()) {
        const Placement* placement = placement_of(actor, plan);
        if (!placement || (actor.save_id.empty() && !actor.is<Hero>())) continue;
        const auto report = [&](const std::string& reason) {
            const auto who = std::string(placement->type->name) + " at " + real_to_text(placement->at.x) + ", " +
                             real_to_text(placement->at.y);
            mistakes.push_back(ContentError(plan.file, placement->line, who + " " + reason).what());
        };
        if (buried(actor, plan)) report("is buried in solid ground");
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
        const Room room = rooms.open(name, &mistakes);
        require_one(*rooms.plan_of(room), type_of<console>());
        require_one(*rooms.plan_of(room), type_of<Hero>());
        Game game({&rooms}, 1);
        game.begin(room);
        game.wake_all<Object>();
        inspect(game, mistakes);
    } catch (const ContentError& error) {
        mistakes.push_back(error.what());
    } catch (const std::exception& error) {
        mistakes.push_back(name + ": " + error.what());
    }
    return mistakes;
}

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
