// Shows by play that a room's counted fruit and enemies are within a player's reach, or that from a place in it, as
// a pool that he fell into, he can go on out of it.
#include <iostream>

#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "lab/pictures.h"
#include "lab/reach/explorer.h"
#include "lab/workers.h"

namespace acornaut::lab {
namespace {

/// Acorns, as a player carries them from the chest in Level_1b on.
constexpr int acorns_carried = 99;

std::string place(Point at) { return std::to_string(whole(at.x)) + "," + std::to_string(whole(at.y)); }

void save_picture(const Game& start, const Explorer& explorer, const std::filesystem::path& out) {
    MapOptions options;
    for (const auto& [x, y] : explorer.cells) options.marks.push_back({{x * 16. + 8, y * 16. + 8}, colour::white, 2});
    for (const Counted& one : explorer.counted) {
        options.marks.push_back(
            {one.at, one.reached ? colour::lime : colour::red, one.reached ? 6. : 12., one.reached ? "" : one.name});
    }
    save_map(start, out, options);
}

/// The picture's file for one of several rooms or places: the room's name, or the place, goes before the extension.
std::filesystem::path picture_for(std::filesystem::path shot, const std::string& which, bool several) {
    if (!several) return shot;
    const auto extension = shot.extension();
    return shot.replace_filename(shot.stem().string() + "-" + which).replace_extension(extension);
}

/// The game at the room's start, or with the hero put somewhere else, armed as a player would be by then.
Game starting_game(LabRooms& rooms, const std::string& name, int seed, std::optional<Point> at,
                   const std::vector<std::string>& left_out) {
    const Room room = rooms.open(name);
    if (at) rooms.move_hero(room, *at);
    for (const auto& type : left_out) rooms.leave_out(room, type);
    Game game({&rooms}, seed);
    game.begin(room);
    game.advance({});  // Scenes begin in their first step.
    if (room > Room::Level_1b) game.global.weapons[0] = {Kind::acorns, acorns_carried};
    return game;
}

std::string searched(const Explorer& explorer) {
    return std::to_string(explorer.states) + " states in " + real_to_text(std::round(explorer.seconds * 10) / 10) +
           " s";
}

/// Prints what was reached, and says whether it was all that the room counts.
bool reach(const std::string& name, const std::vector<std::string>& left_out, Limits limits, Order order, int seed,
           const std::optional<std::filesystem::path>& shot) {
    LabRooms rooms;
    const Game game = starting_game(rooms, name, seed, std::nullopt, left_out);
    Explorer explorer(game, limits, Seek::tally, order);
    explorer.run();

    const auto tally = [&](bool fruit) {
        long reached = 0, all = 0;
        for (const Counted& one : explorer.counted) {
            if (one.fruit != fruit) continue;
            ++all;
            reached += one.reached;
        }
        return std::to_string(reached) + " / " + std::to_string(all);
    };
    std::cout << "fruit " << tally(true) << ", enemies " << tally(false) << "; " << searched(explorer) << ", "
              << (explorer.exhausted                                         ? "all within reach seen"
                  : std::ranges::all_of(explorer.counted, &Counted::reached) ? "all found"
                                                                             : "stopped short");
    for (const auto& [to, count] : explorer.exits) std::cout << "; way out to " << name_of(to);
    std::cout << '\n';
    if (explorer.more_fruit || explorer.more_enemies) {
        std::cout << "  counted in play besides: " << explorer.more_fruit << " fruit (" << explorer.more_fruit_taken
                  << " taken), " << explorer.more_enemies << " enemies\n";
    }
    bool all = true;
    for (const Counted& one : explorer.counted) {
        if (one.reached) continue;
        all = false;
        std::cout << "  " << (one.fruit ? "fruit not reached: " : "enemy not beaten: ") << one.name << " at "
                  << place(one.at) << '\n';
    }
    if (shot) save_picture(game, explorer, *shot);
    return all;
}

/// From somewhere in the room, as a pool that he has fallen into, looks for a way out to another room: says
/// whether he can go on from there.
bool way_on(const std::string& name, Point at, const std::vector<std::string>& left_out, Limits limits, int seed,
            const std::optional<std::filesystem::path>& shot) {
    LabRooms rooms;
    const Game game = starting_game(rooms, name, seed, at, left_out);
    Explorer explorer(game, limits, Seek::way_out);
    explorer.run();
    const bool found = explorer.found_way_out();
    std::cout << (found ? "a way on" : "TRAPPED") << "; " << searched(explorer)
              << (found || !explorer.exhausted ? "" : ", all within reach seen");
    for (const auto& [to, count] : explorer.exits) std::cout << "; way out to " << name_of(to);
    std::cout << '\n';
    if (shot) save_picture(game, explorer, *shot);
    return found;
}

}  // namespace

int reach_command(Arguments& arguments) {
    const Limits limits{arguments.number("--states", 1000000), static_cast<double>(arguments.number("--seconds", 60))};
    const int seed = arguments.number("--seed", 1), jobs = arguments.number("--jobs", 3);
    const auto shot = arguments.option("--shot");
    const auto left_out = arguments.repeated_option("--without");
    const Order order = arguments.flag("--used-first") ? Order::used_first : Order::oldest;
    std::vector<Point> starts;
    for (const auto& text : arguments.repeated_option("--at")) {
        const auto numbers = Arguments({"--at", text}).numbers("--at", 2);
        starts.push_back({double(numbers[0]), double(numbers[1])});
    }
    if (!starts.empty()) {
        const std::string room = arguments.operands(1, 1)[0];
        std::vector<std::string> places;
        for (const Point at : starts) places.push_back(room + " from " + place(at));
        const auto failed = work_apart(places, jobs, [&](const std::string& label) {
            const Point at = starts[std::ranges::find(places, label) - places.begin()];
            try {
                const auto picture =
                    shot ? std::optional(picture_for(*shot, place(at), starts.size() > 1)) : std::nullopt;
                return way_on(room, at, left_out, limits, seed, picture);
            } catch (const std::exception& error) {
                std::cout << "FAILED: " << error.what() << '\n';
                return false;
            }
        });
        return report_rooms(places, failed, "lead on out of the room", "trapped", "places");
    }
    const auto rooms = LabRooms().or_all(arguments.operands(0, SIZE_MAX));
    const auto failed = work_apart(rooms, jobs, [&](const std::string& room) {
        try {
            const auto picture = shot ? std::optional(picture_for(*shot, room, rooms.size() > 1)) : std::nullopt;
            return reach(room, left_out, limits, order, seed, picture);
        } catch (const std::exception& error) {
            std::cout << "FAILED: " << error.what() << '\n';
            return false;
        }
    });
    return report_rooms(rooms, failed, "have all that they count in reach", "not");
}

}  // namespace acornaut::lab
