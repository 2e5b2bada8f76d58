/*
 * Opens rooms for the lab and changes them before play. Each change copies the room's plan, edits
 * the copy and puts it in place with substitute, so later changes build on earlier ones. Open a
 * room given as a file first, or the changes would apply to the plan it replaces.
 */
#include "lab/lab_rooms.h"

#include <iostream>

#include "core/game.h"
#include "platform/host/content_folder.h"
#include "platform/rooms/room_loader.h"

namespace acornaut::lab {

LabRooms::LabRooms() : RoomFiles(host::find_content_folder() / "rooms") {}

Room LabRooms::open(const std::string& name_or_file, std::vector<std::string>* skipped) {
    const std::filesystem::path given = name_or_file;
    const bool is_file = given.extension() == ".tmx";
    // A file is matched by its name without folder and extension. A name that fits no room is an
    // error, but such a file takes the place of Level_practice.
    const auto named = room_named(is_file ? given.stem().string() : name_or_file);
    if (!named && !is_file) throw std::runtime_error("there is no room " + name_or_file);
    const Room room = named.value_or(Room::Level_practice);
    substitute(room, load_room(is_file ? given : file_of(room), skipped));
    return room;
}

void LabRooms::move_hero(Room room, Point to) {
    RoomPlan plan = *plan_of(room);
    for (Placement& placement : plan.objects) {
        if (placement.type == type_of<Hero>()) placement.at = to;
    }
    // Cleared so that the plan does not keep a view start that belonged to the hero's old place.
    plan.view_start.reset();
    substitute(room, std::move(plan));
}

void LabRooms::leave_out(Room room, const std::string& type) {
    RoomPlan plan = *plan_of(room);
    const TypeId kind = type_named(type);
    // A type that type_named does not find matches nothing, and so ends in the same error as one
    // that the room lacks. Objects of derived types stay.
    if (std::erase_if(plan.objects, [&](const Placement& placement) { return kind && placement.type == kind; }) == 0)
        throw std::runtime_error(std::string(name_of(room)) + " has no " + type);
    substitute(room, std::move(plan));
}

std::vector<std::string> LabRooms::or_all(std::vector<std::string> names) const {
    // Given names are returned unchecked; open refuses those it does not know.
    if (!names.empty()) return names;
    for (const auto name : all_room_names()) {
        if (exists(file_of(*room_named(name)))) {
            names.emplace_back(name);
        } else {
            // Goes to the error stream, to stay out of a command's regular output.
            std::cerr << "note: " << name << " has no file\n";
        }
    }
    return names;
}

}  // namespace acornaut::lab
