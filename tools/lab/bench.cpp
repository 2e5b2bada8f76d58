// Measures the game against its budgets, in processor time so that a busy machine changes the figures little; a room
// change in the wall's time, since pictures are decoded side by side.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <ranges>
#include <sys/resource.h>

#include "core/game.h"
#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "lab/monkey.h"
#include "platform/host/content_folder.h"
#include "platform/host/frame.h"
#include "platform/host/software_renderer.h"

namespace acornaut::lab {
namespace {

constexpr int frames_played = 1800, frames_between_pictures = 30, lengthening = 10, runners_up = 4;
/// The window that the budget for the processor in play is set for.
constexpr SDL_Point window_size{640, 480};

/// The wall's time, for work that other threads help with.
double wall_milliseconds_for(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double milliseconds_for(auto work) {
    const auto now = [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

struct Cost {
    double mean = 0, worst = 0;
    int samples = 0;

    void add(double milliseconds) {
        mean += (milliseconds - mean) / ++samples;
        worst = std::max(worst, milliseconds);
    }
};

struct RoomCosts {
    std::string name;
    double entering = 0;
    Cost step, picture;
};

/// Random play in one room, begun again whenever it is left. Frames that build a room do not count as steps.
void play(const RoomSource& rooms, Room room, host::Renderer* renderer, RoomCosts& costs) {
    constexpr int settling_frames = 2;  // Until then everything in the room is awake.
    const Display window = host::display_for(window_size);
    Monkey monkey(1);
    std::optional<Game> game;
    for (int frame = 0; frame < frames_played; ++frame) {
        if (!game || game->change_pending()) {
            game.emplace(Devices{&rooms}, 1).begin(room);
            // The window's size is taken in then too, as the game takes it at its first step.
            for (int i = 0; i < settling_frames && !game->change_pending(); ++i) game->advance({.display = window});
        }
        if (game->change_pending()) return;
        const Input input{.down = monkey.next_keys().without(Key::escape), .display = window};
        costs.step.add(milliseconds_for([&] { game->advance(input); }));
        if (!renderer || frame % frames_between_pictures != 0) continue;
        host::draw_frame(*game, input.display, *renderer);  // Loads whatever is new.
        costs.picture.add(milliseconds_for([&] { host::draw_frame(*game, input.display, *renderer); }));
    }
}

RoomCosts measure(const std::string& name) {
    RoomCosts costs{name};
    LabRooms rooms;
    host::SoftwareRenderer renderer(host::find_content_folder());
    Room room{};
    costs.entering = wall_milliseconds_for([&] {
        room = rooms.open(name);
        Game game({&rooms}, 1);
        game.begin(room);
        game.advance({});
        host::preload_frame(game, game.display, renderer);  // As the window does.
        host::draw_frame(game, game.display, renderer);
    });
    play(rooms, room, &renderer, costs);
    return costs;
}

/// The room laid end to end: its terrain, and everything in it that has a body but the hero.
double step_in_longer_copy(const std::string& name) {
    LabRooms rooms;
    const Room room = rooms.open(name);
    const RoomPlan original = *rooms.plan_of(room);
    RoomPlan longer = original;
    longer.width *= lengthening;
    for (int copy = 1; copy < lengthening; ++copy) {
        const Point shift{copy * original.width, 0};
        for (const TerrainCell& cell : original.terrain) longer.terrain.push_back({cell.type, cell.at + shift});
        for (const Placement& placement : original.objects) {
            const bool has_a_body = placement.type->traits->sprite && placement.type != type_of<Hero>();
            if (has_a_body) longer.objects.emplace_back(placement).at = placement.at + shift;
        }
    }
    rooms.substitute(room, std::move(longer));
    RoomCosts costs;
    play(rooms, room, nullptr, costs);
    return costs.step.mean;
}

double peak_mebibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.;
}

void report(const char* what, const std::string& where, double measured, double budget, const char* unit) {
    std::printf("%-34s %9.2f of %6.1f %-5s %-5s %s\n", what, measured, budget, unit, measured <= budget ? "ok" : "OVER",
                where.c_str());
}

}  // namespace

int bench_command(Arguments& arguments) {
    std::vector<RoomCosts> all;
    std::printf("%-20s %10s %10s %10s %10s\n", "room", "step us", "worst us", "enter ms", "draw ms");
    for (const auto& name : LabRooms().or_all(arguments.operands(0, SIZE_MAX))) {
        const RoomCosts& room = all.emplace_back(measure(name));
        std::printf("%-20s %10.1f %10.1f %10.1f %10.2f\n", name.c_str(), room.step.mean * 1000, room.step.worst * 1000,
                    room.entering, room.picture.mean);
    }
    if (all.empty()) throw std::runtime_error("there are no rooms");

    const auto report_dearest = [&](const char* what, auto cost, double budget, const char* unit) {
        const RoomCosts& room = *std::ranges::max_element(all, {}, cost);
        report(what, room.name, cost(room), budget, unit);
        return room;
    };
    std::printf("\n");
    const auto busiest = report_dearest(
        "mean step", [](const auto& room) { return room.step.mean * 1000; }, 50, "us");
    report_dearest(
        "worst step", [](const auto& room) { return room.step.worst; }, 1, "ms");
    report_dearest(
        "changing room, with pictures", [](const auto& room) { return room.entering; }, 100, "ms");
    report_dearest(
        "drawing 640 by 480 without a card", [](const auto& room) { return room.picture.mean; }, 6, "ms");
    report("peak memory", "", peak_mebibytes(), 100, "MiB");
    report("step in a room ten times as long", busiest.name, step_in_longer_copy(busiest.name) / busiest.step.mean, 1.5,
           "times");

    // The busiest room changes from run to run among a few, so the others near the top are measured too.
    std::ranges::sort(all, std::greater{}, [](const RoomCosts& room) { return room.step.mean; });
    for (const RoomCosts& room : all | std::views::drop(1) | std::views::take(runners_up)) {
        report("  the same, a room nearly as busy", room.name, step_in_longer_copy(room.name) / room.step.mean, 1.5,
               "times");
    }
    return 0;
}

}  // namespace acornaut::lab
