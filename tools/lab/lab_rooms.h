#pragma once

#include "platform/rooms/room_files.h"

namespace acornaut::lab {

/// The built rooms, and those that the command line names.
class LabRooms : public RoomFiles {
public:
    LabRooms();

    /// Takes a room's name or a file. A file stands in for the room of its name, or else for the practice room.
    /// With `skipped`, lines that cannot be loaded are left out and their errors are added there.
    Room open(const std::string& name_or_file, std::vector<std::string>* skipped = nullptr);

    /// Starts the hero, and so the view, somewhere else.
    void move_hero(Room room, Point to);

    /// Leaves out the room's objects of a kind, as an enemy that would end a run before what it tries is seen.
    /// Throws if the room has none.
    void leave_out(Room room, const std::string& type);

    /// The names given, or else those of all rooms that have a file.
    std::vector<std::string> or_all(std::vector<std::string> names) const;
};

}  // namespace acornaut::lab
