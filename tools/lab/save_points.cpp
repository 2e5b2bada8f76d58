// Every place that saves: the room's own start and scenes, and each checkpoint. Each save is made by playing, loaded
// into a fresh game as the title's menu would, and played on, to show that the game can go on from there.
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "flow/save/save_file.h"
#include "flow/services.h"
#include "lab/commands.h"
#include "lab/key_script.h"
#include "lab/lab_rooms.h"
#include "lab/monkey.h"
#include "lab/steering.h"

namespace acornaut::lab {
namespace {

/// Long enough for a room's opening scene to come to its save.
constexpr int frames_of_opening = 90 * WorldState::full_speed;
constexpr int frames_to_reach_flag = 4 * WorldState::full_speed;
/// From the load until he is his own again, or the scene speaks.
constexpr int most_frames_to_go_on = 30 * WorldState::full_speed;
constexpr int frames_played_on = 30 * WorldState::full_speed;
constexpr int longest_hold = 60 * WorldState::full_speed;

/// A save file that keeps every version written.
class KeptFile final : public Storage {
public:
    std::optional<IniDocument> file;
    std::vector<IniDocument> written;

    std::optional<IniDocument> read() override { return file; }
    bool write(const IniDocument& document) override {
        file = document;
        written.push_back(document);
        return true;
    }
};

struct Save {
    std::string made_by;
    IniDocument file;  ///< Empty if the flag was not reached.
    Point flag;
    /// The route's keys after the save, and the room that they led to.
    std::vector<KeySet> rest;
    Room route_ends{};
};

std::string level_of(const IniDocument& file) { return file.text(data_section(0), "level", ""); }
Point position_of(const IniDocument& file) {
    return {file.real(data_section(0), "xpos", 0), file.real(data_section(0), "ypos", 0)};
}

/// Enter now and then, to read on through dialogs; the other keys are the caller's.
Input reading(long frame, KeySet held = {}) { return {.down = frame % 20 == 0 ? held | Key::enter : held}; }

/// The saves that name this room, from its start with nobody at the keys but for reading on.
void saves_of_opening(LabRooms& rooms, Room room, std::vector<Save>& saves) {
    KeptFile file;
    Game game({.rooms = &rooms, .storage = &file}, 1);
    game.begin(room);
    for (int frame = 1; frame <= frames_of_opening && game.rooms_entered() == 1; ++frame) {
        game.advance(reading(frame));
    }
    for (const IniDocument& written : file.written) {
        if (level_of(written) == name_of(room)) saves.push_back({"the opening", written});
    }
}

/// The hero is put down by each checkpoint and walks into it.
void saves_of_flags(LabRooms& rooms, Room room, std::vector<Save>& saves) {
    const TypeId flag = type_named("Checkpoint");
    const RoomPlan plan = *rooms.plan_of(room);
    for (const Placement& placement : plan.objects) {
        if (placement.type != flag) continue;
        const std::string made_by =
            "the checkpoint at " + real_to_text(placement.at.x) + "," + real_to_text(placement.at.y);
        bool found = false;
        for (const auto& [step, keys] :
             {std::pair{Point{-40, -8}, KeySet(Key::right)}, {{40, -8}, Key::left}, {{0, -16}, {}}}) {
            rooms.substitute(room, plan);
            rooms.move_hero(room, placement.at + step);
            KeptFile file;
            Game game({.rooms = &rooms, .storage = &file}, 1);
            game.begin(room);
            const auto saved_here = [&] {
                return std::ranges::any_of(file.written, [&](const auto& written) {
                    return level_of(written) == name_of(room) && std::abs(position_of(written).x - placement.at.x) < 64;
                });
            };
            for (int frame = 1; frame <= frames_to_reach_flag && !saved_here(); ++frame) {
                game.advance(reading(frame, frame > 10 ? keys : KeySet()));
            }
            for (const IniDocument& written : file.written) {
                if (level_of(written) != name_of(room) || std::abs(position_of(written).x - placement.at.x) >= 64)
                    continue;
                saves.push_back({made_by, written});
                found = true;
            }
            if (found) break;
        }
        if (!found) saves.push_back({made_by, {}, placement.at});
    }
    rooms.substitute(room, plan);
}

/// Every save that the pilot makes on the room's route, which it plays by keys; they are played again here, into a
/// file that keeps them all. Saves in the rooms that the route goes on to count too.
void saves_of_route(LabRooms& rooms, Room room, const std::filesystem::path& routes, std::vector<Save>& saves) {
    const auto route = routes / (std::string(name_of(room)) + ".route");
    if (!exists(route)) return;
    const auto keys_file = std::filesystem::temp_directory_path() / ("acornaut-saves-" + std::to_string(getpid()));
    {
        std::ostringstream ignored;
        std::streambuf* const was = std::cout.rdbuf(ignored.rdbuf());
        Arguments arguments({route.string(), "--record", keys_file.string()});
        try {
            pilot_command(arguments);
        } catch (const std::exception&) {
            // A route that sticks still leaves its keys, and its saves up to there are worth a try.
        }
        std::cout.rdbuf(was);
    }
    if (!exists(keys_file)) return;
    const auto keys = read_keys(keys_file);
    std::filesystem::remove(keys_file);
    KeptFile file;
    Game game({.rooms = &rooms, .storage = &file}, 1);
    game.begin(room);
    std::vector<std::size_t> written_by;  ///< The frame after which each save had been written.
    for (std::size_t frame = 0; frame < keys.size(); ++frame) {
        game.advance({.down = keys[frame]});
        written_by.resize(file.written.size(), frame + 1);
    }
    for (std::size_t i = 0; i < file.written.size(); ++i) {
        const IniDocument& written = file.written[i];
        if (level_of(written).empty()) continue;
        const auto seen = std::ranges::find_if(saves, [&](const Save& save) {
            return level_of(save.file) == level_of(written) &&
                   std::hypot(position_of(save.file).x - position_of(written).x,
                              position_of(save.file).y - position_of(written).y) < 32;
        });
        Save& save = seen != saves.end() ? *seen : saves.emplace_back(Save{"the route", written});
        if (save.rest.empty()) {
            save.rest.assign(keys.begin() + static_cast<std::ptrdiff_t>(written_by[i]), keys.end());
            save.route_ends = game.room();
        }
    }
}

/// After a load the route's keys are played again from the save on. The world may not be as it was when the pilot
/// chose them, so where they fall short this is only told, not counted against the save.
std::string rest_of_route(Game& game, const Save& save) {
    if (save.rest.empty()) return "";
    for (const KeySet held : save.rest) {
        game.advance({.down = held});
        if (game.room() == save.route_ends && save.route_ends != room_named(level_of(save.file))) break;
    }
    if (game.room() == save.route_ends) return "; the rest of the route's keys lead on as before";
    return "; the rest of the route's keys, played again, end in " + std::string(name_of(game.room())) + " at " +
           real_to_text(game.hero().x) + "," + real_to_text(game.hero().y) + " instead of " +
           std::string(name_of(save.route_ends));
}

/// Loads the save into a fresh game from the title, and plays on. Empty if it goes on, or else what went wrong;
/// `note` tells how the rest of the route went.
std::string go_on_from(LabRooms& rooms, const Save& save, int& frames_taken, std::string& note) {
    KeptFile file;
    file.file = save.file;
    Game game({.rooms = &rooms, .storage = &file}, 1);
    game.begin(Room::Menu);
    game.advance({});
    GameLoad(game);
    const std::string level = level_of(save.file);
    frames_taken = 0;
    const auto going_on = [&] {
        return name_of(game.room()) == level && (player_steers(game) || game.exists<dialog>());
    };
    while (!going_on()) {
        if (++frames_taken > most_frames_to_go_on) {
            return "after " + std::to_string(most_frames_to_go_on) + " frames the game is in " +
                   std::string(name_of(game.room())) + " with the hero " +
                   (game.hero().in_control() ? "locked" : std::string(game.hero().type()->name));
        }
        game.advance(reading(frames_taken));
    }
    // An opening scene may move him on from where it saved; a checkpoint never does.
    const Point saved = position_of(save.file);
    if (save.made_by.starts_with("the checkpoint") && game.hero().in_control() &&
        std::hypot(game.hero().x - saved.x, game.hero().y - saved.y) > 64) {
        return "the hero is at " + real_to_text(game.hero().x) + "," + real_to_text(game.hero().y) +
               ", not where he saved";
    }
    note = rest_of_route(game, save);
    Monkey monkey(7);
    int held = 0;
    for (int frame = 1; frame <= frames_played_on; ++frame) {
        game.advance(monkey.next_input(game.display));
        held = player_steers(game) || player_is_asked(game) ? 0 : held + 1;
        if (held > longest_hold) return "the hero is held for good in " + std::string(name_of(game.room()));
    }
    return "";
}

}  // namespace

int saves_command(Arguments& arguments) {
    const std::filesystem::path routes = arguments.option("--routes").value_or("tests/routes");
    int failures = 0, count = 0, unreached = 0;
    for (const auto& name : LabRooms().or_all(arguments.operands(0, SIZE_MAX))) {
        LabRooms rooms;
        const Room room = rooms.open(name);
        std::vector<Save> saves;
        saves_of_opening(rooms, room, saves);
        saves_of_flags(rooms, room, saves);
        saves_of_route(rooms, room, routes, saves);
        // A flag that the route has raised is tried after all, by its save on the route, named as the flag's.
        constexpr double raised_within = 64;
        const auto saved_by = [&](const Save& flag) {
            return [&](const Save& save) {
                return level_of(save.file) == name &&
                       std::hypot(position_of(save.file).x - flag.flag.x, position_of(save.file).y - flag.flag.y) <
                           raised_within;
            };
        };
        for (const Save& flag : saves) {
            if (!flag.file.entries().empty()) continue;
            const auto raised = std::ranges::find_if(
                saves, [&](const Save& save) { return save.made_by == "the route" && saved_by(flag)(save); });
            if (raised != saves.end()) raised->made_by = flag.made_by + ", raised on the route,";
        }
        std::erase_if(saves, [&](const Save& flag) {
            return flag.file.entries().empty() && std::ranges::any_of(saves, saved_by(flag));
        });
        for (const Save& save : saves) {
            if (save.file.entries().empty()) {
                // Walking in from either side, or dropping onto it, does not reach every flag.
                std::cout << name << ": " << save.made_by << " is not reached here; its save is left untried\n";
                ++unreached;
                continue;
            }
            ++count;
            int frames = 0;
            std::string trouble, note;
            try {
                trouble = go_on_from(rooms, save, frames, note);
            } catch (const std::exception& error) {
                trouble = error.what();
            }
            const Point at = position_of(save.file);
            std::cout << name << ": " << save.made_by << " saves at " << real_to_text(at.x) << "," << real_to_text(at.y)
                      << ": ";
            if (trouble.empty()) {
                std::cout << "goes on " << frames << " frames after the load" << note << '\n';
            } else {
                ++failures;
                std::cout << "CANNOT GO ON: " << trouble << '\n';
            }
        }
    }
    std::cout << count - failures << " of " << count << " saves go on";
    if (unreached > 0) std::cout << "; " << unreached << " checkpoints left untried";
    std::cout << '\n';
    return failures == 0 ? 0 : 1;
}

}  // namespace acornaut::lab
