// acornaut-lab: the game without a window, for whoever makes content.
#include <iostream>

#include "bake/pictures.h"
#include "bake/proof_sheet.h"
#include "bake/text.h"
#include "lab/commands.h"

namespace acornaut::lab {
namespace {

int sheet_command(Arguments& arguments) {
    const int zoom = arguments.number("--zoom", 4);
    const auto operands = arguments.operands(2, 2);
    bake::DrawingLibrary library;
    auto sprites = bake::gather_sprites(bake::files_in(ACORNAUT_SOURCES, ".svg"), library);
    // A prefix with a slash names drawings instead, by their place under the sprites' folder.
    const std::string folder = std::filesystem::path(ACORNAUT_SOURCES) / "sprites" / "";
    // The empty last part of folder gives it a closing slash, so substr leaves a path such as
    // world/ice/rock.svg, which world/ and world/ice/ both match. Without a slash the operand is
    // held against the sprite's name alone, and an empty one matches every sprite.
    const auto chosen = [&](const bake::SpriteSource& sprite) {
        if (operands[0].find('/') == std::string::npos) return sprite.name.starts_with(operands[0]);
        const std::string drawing = sprite.drawing->path().string();
        return drawing.starts_with(folder) && drawing.substr(folder.size()).starts_with(operands[0]);
    };
    std::erase_if(sprites, [&](const auto& sprite) { return !chosen(sprite); });
    // Tested after the filter and before the drawing, so a mistyped prefix ends in an error and no
    // file is written.
    if (sprites.empty()) throw std::runtime_error("no sprite's name begins with " + operands[0]);
    bake::write_proof_sheet(operands[1], sprites, library, zoom);
    return 0;
}

// One row of the command table. The views own nothing, so name and usage must point at text that
// outlives the table, as string literals do.
struct Command {
    std::string_view name;
    int (*run)(Arguments&);
    std::string_view usage;
};

// Both the lookup in run and the help text go through this table, so a new row makes a command
// callable and documented at once. Names must differ, since the lookup stops at the first match.
// The usage is printed as typed, line breaks and indents included, and has no part in parsing: an
// option changed in a command must be changed here too.
constexpr Command commands[]{
    {"sheet", sheet_command, R"(PREFIX OUT.png [--zoom N]
    Every frame of the sprites whose names begin with PREFIX, with origins and masks. A PREFIX with a slash,
    such as world/ or world/ice/, takes the sprites of the drawings in that folder instead.)"},
    {"map", map_command, R"(ROOM OUT.png [--masks] [--region X,Y,WIDTH,HEIGHT] [--zoom N] [--keys FILE]
    The room in strips, with rulers. Lines that cannot be loaded are reported and left out.
    --masks   outlines terrain, masks and paths, and names the objects
    --keys    draws the hero's trail for those keys (see play), with --seed S)"},
    {"play", play_command, R"(ROOM [--keys FILE] [--frames N] [--seed S] [--trace] [--shot FRAME:OUT.png]...
    A run. A line of FILE is a frame count and the keys held, "12 right+space" or "30 -", of: left right up down
    space shift ctrl enter escape 1 2 3 4. Without --frames it lasts as long as its keys and pictures need.
    A shot shows the notices that the game has put up, such as the rating prompt; nobody answers them.
    --press "30 right; 12 right+space"   the keys, without a file
    --trace                              prints frame,room,x,y,health,lives,money
    --strip FIRST,STEP,COUNT:OUT.png     several shots on one page
    --at X,Y                             starts the hero there
    --save FILE                          keeps the save file there instead of in memory
    --listen OUT.wav                     keeps what the speakers would give out: the game's own mix, limiter and all
    --sounds OUT.csv                     writes each sound's start, stop and fade, with its frame and its time in
                                         the run: frame,ms,event,sound,voice,pitch,gain
    --window WIDTH,HEIGHT  --quality low|med|high  --touch
    --draft                              leaves out the lines of the room that cannot be loaded)"},
    {"pilot", pilot_command, R"(ROUTE... [--seed S] [--record FILE] [--at X,Y] [--without TYPE]...
    Plays routes by keys alone, each on from where the one before left the run, and prints the frames and deaths
    of every room; or says where it stuck, with a picture. --record keeps the keys, for play and map.
    --at starts the hero of the first room there, as where he may have fallen; --without leaves out its objects
    of that type.)"},
    {"check", check_command, R"([ROOM]...
    Builds the rooms, or all rooms, and reports their mistakes.)"},
    {"soak", soak_command, R"([ROOM]... [--frames N] [--seed S] [--jobs N]
    Random keys and touches in the rooms, or in all rooms, N at a time (8 unless told), N frames each, with gifts
    of items and weapons, deaths, pauses, saves and loads. Fails on a crash, a leak, a value that makes no sense,
    objects that pile up, or a hero held for good.)"},
    {"reach", reach_command, R"([ROOM]... [--states N] [--seconds S] [--seed S] [--jobs N] [--shot OUT.png]
      [--used-first] [--without TYPE]... [--at X,Y]...
    Plays the rooms, or all rooms, from their start by search: copies of the game try short moves, and each that
    takes the hero somewhere new goes on, until all is found, or up to N states (a million) or S seconds (60) a room,
    N rooms at a time (3).
    Prints the fruit taken and the enemies beaten of those that the world's tally counts, and the ways out found,
    and lists what was never reached. Fails if anything counted was not. --shot marks on a map of the room where
    he went, and what he took and missed; of several rooms, each room's name goes before the extension.
    --used-first goes on first from what has used the most for good, as switches and chests: quicker where each
    use opens the way to the next, but it may miss what the search finds otherwise where a use can shut a way.
    --without leaves out the room's objects of that type.
    --at plays one room from each place given instead, as a pool that he may have fallen into, until a way out to
    another room is found, and fails where none is: TRAPPED, with "all within reach seen" if the search ran out of
    places to go. Of several places, each place goes before the picture's extension.)"},
    {"saves", saves_command, R"([ROOM]... [--routes FOLDER]
    Saves by playing: at the rooms' openings, at each checkpoint, and wherever the pilot saves on the room's route
    in FOLDER (tests/routes unless told). Then loads each save into a fresh game and plays on, and reports every
    save that does not lead to a game that can go on.)"},
    {"bench", bench_command, R"([ROOM]...
    Measures the rooms, or all rooms, against the budgets.)"},
};

// The name is printed in front of the usage, so a usage text begins with the operands and does not
// repeat the name. A blank line parts the entries.
void print_usage(std::ostream& out) {
    out << "usage: acornaut-lab COMMAND ...\nROOM is a room's name or the path of a .tmx file.\n";
    for (const Command& command : commands) out << '\n' << command.name << ' ' << command.usage << '\n';
}

int run(const std::vector<std::string>& words) {
    // Looked for among all the words and before anything else, so that "map --help" prints the
    // usage instead of failing for want of operands. It also wins where it stands as another
    // option's value.
    if (std::ranges::count(words, "--help") > 0) {
        print_usage(std::cout);
        return 0;
    }
    // Must come before the lookup, since an empty list has no words[0].
    if (words.empty()) throw UsageError("no command");
    // The projection compares the first word with each row's whole name, so "Map" or "ma" finds
    // nothing and gives the end, which must not be dereferenced.
    const auto command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) throw UsageError("unknown command " + words[0]);
    // Leaves out the command's own name. With a single word the range is empty, and the command
    // gets no arguments.
    Arguments arguments({words.begin() + 1, words.end()});
    return command->run(arguments);
}

}  // namespace
}  // namespace acornaut::lab

// Turns the outcome into an exit code: the command's own, 2 for a wrong command line, 1 for other
// standard exceptions. So no words at all print "acornaut-lab: no command (see --help)" and give
// 2, while a sheet prefix that fits no sprite gives 1.
int main(int count, char** words) {
    try {
        // Skips the program's name; count must be at least 1, or the range would run backwards.
        return acornaut::lab::run({words + 1, words + count});
    } catch (const acornaut::lab::UsageError& error) {
        std::cerr << "acornaut-lab: " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
