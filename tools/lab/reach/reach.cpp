// Shows by play that a room's counted fruit and enemies are within a player's reach.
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

/// The picture's file for one of several rooms: the room's name goes before the extension.
std::filesystem::path picture_for(std::filesystem::path shot, const std::string& room, bool several) {
    if (!several) return shot;
    const auto extension = shot.extension();
    return shot.replace_filename(shot.stem().string() + "-" + room).replace_extension(extension);
}

/// Prints what was reached, and says whether it was all that the room counts.
bool reach(const std::string& name, Limits limits, int seed, const std::optional<std::filesystem::path>& shot) {
    LabRooms rooms;
    const Room room = rooms.open(name);
    Game game({&rooms}, seed);
    game.begin(room);
    game.advance({});  // Scenes begin in their first step.
    if (room > Room::Level_1b) game.global.weapons[0] = {Kind::acorns, acorns_carried};
    Explorer explorer(game, limits);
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
    std::cout << "fruit " << tally(true) << ", enemies " << tally(false) << "; " << explorer.states << " states in "
              << real_to_text(std::round(explorer.seconds * 10) / 10) << " s, "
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

}  // namespace

int reach_command(Arguments& arguments) {
    const Limits limits{arguments.number("--states", 1000000), static_cast<double>(arguments.number("--seconds", 60))};
    const int seed = arguments.number("--seed", 1), jobs = arguments.number("--jobs", 3);
    const auto shot = arguments.option("--shot");
    const auto rooms = LabRooms().or_all(arguments.operands(0, SIZE_MAX));
    const auto failed = work_apart(rooms, jobs, [&](const std::string& room) {
        try {
            const auto picture = shot ? std::optional(picture_for(*shot, room, rooms.size() > 1)) : std::nullopt;
            return reach(room, limits, seed, picture);
        } catch (const std::exception& error) {
            std::cout << "FAILED: " << error.what() << '\n';
            return false;
        }
    });
    return report_rooms(rooms, failed, "have all that they count in reach", "not");
}

}  // namespace acornaut::lab
