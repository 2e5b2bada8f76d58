// Plays routes with nothing but the keys. A route's lines are described in docs/content.md.
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/hero/hero.h"
#include "lab/commands.h"
#include "lab/key_script.h"
#include "lab/lab_rooms.h"
#include "lab/pictures.h"
#include "lab/pilot/search.h"
#include "platform/content_error.h"

namespace acornaut::lab {
namespace {

constexpr int patience = 3000;

class Pilot {
public:
    Pilot(const RoomSource& rooms, Room room, int seed) : game({&rooms}, seed) { game.begin(room); }

    Game game;
    KeyFrames pressed;

    /// False if it could not be done.
    bool obey(const std::string& line) {
        std::istringstream words(line);
        std::string verb, rest;
        words >> verb >> std::ws;
        if (verb.empty()) return true;
        if (Point goal; verb == "go" && words >> goal.x >> goal.y) return go(goal);
        std::getline(words, rest);
        if (verb == "press") return press(parse_keys(rest, "route"));
        if (verb == "watch") return watch([this] { return game.hero().in_control(); });
        if (verb == "expect") return watch([&] { return name_of(game.room()) == rest; });
        return false;
    }

private:
    bool press(const KeyFrames& frames) {
        for (const KeySet keys : frames) game.advance({.down = keys});
        pressed.insert(pressed.end(), frames.begin(), frames.end());
        return !game.hero().dead();
    }

    bool go(Point goal) {
        const auto way = find_way(game, goal);
        return way && press(*way);
    }

    /// Reads on through whatever is said.
    bool watch(const std::function<bool()>& over) {
        for (int waited = 0; waited < patience; waited += 6) {
            if (!press({{}, {}, {}})) return false;
            if (over()) return true;
            press({Key::enter, Key::enter, Key::enter});
        }
        return false;
    }
};

KeyFrames fly(const std::filesystem::path& route, int seed) {
    std::ifstream lines(route);
    if (!lines) throw ContentError(route, "cannot be read");
    LabRooms rooms;
    const std::string name = route.stem();
    Pilot pilot(rooms, rooms.open(name), seed);

    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (pilot.obey(line.substr(0, line.find('#')))) continue;
        const auto picture = std::filesystem::temp_directory_path() / (name + "-stuck.png");
        Camera().save_shot(pilot.game, picture);
        const Hero& hero = pilot.game.hero();
        throw ContentError(route, number,
                           "stuck at " + std::to_string(whole(hero.x)) + "," + std::to_string(whole(hero.y)) +
                               "; see " + picture.string());
    }
    std::cout << name << ": " << pilot.pressed.size() << " frames, no deaths, health " << pilot.game.global.health
              << '\n';
    return pilot.pressed;
}

}  // namespace

int pilot_command(Arguments& arguments) {
    const int seed = arguments.number("--seed", 1);
    const auto record = arguments.option("--record");
    for (const auto& route : arguments.operands(1, record ? 1 : SIZE_MAX)) {
        const KeyFrames keys = fly(route, seed);
        if (record && !(std::ofstream(*record) << format_keys(keys) << std::flush))
            throw ContentError(*record, "cannot be written");
    }
    return 0;
}

}  // namespace acornaut::lab
