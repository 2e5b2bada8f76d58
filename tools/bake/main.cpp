// acornaut-bake: turns content/ into what the game loads. The build runs it.
#include <iostream>

#include "bake/catalogue.h"
#include "bake/proof_sheet.h"
#include "bake/text.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: acornaut-bake all CONTENT BAKED_FOLDER CODE_FOLDER CACHE_FOLDER\n"
    "       acornaut-bake sheet OUT.png FILE.svg... [--only PREFIX] [--zoom N]\n";

// A room file that order.txt leaves out counts 0 and one that it names twice counts 2; both stop
// the bake. The list returned keeps the order of order.txt, not that of the files, and rooms.h and
// catalogue.cpp are made from it.
std::vector<std::string> copy_rooms(const fs::path& content, OutputFolder& baked) {
    const auto order = split(read_file(content / "rooms/order.txt"), "\n");
    for (const auto& file : files_in(content / "rooms", ".tmx")) {
        if (std::ranges::count(order, file.stem().string()) != 1) {
            throw ContentError(file, 1, "a room must be named once in order.txt");
        }
        baked.copy(file, "rooms" / file.filename());
    }
    return order;
}

// OutputFolder holds a mutex, so it can be neither copied nor moved. Taking it by value works
// because main passes temporaries, which are built right in the parameters.
void bake_all(const fs::path& content, OutputFolder baked, OutputFolder code, const Oven& oven) {
    auto drawings = files_in(content / "sprites", ".svg");
    std::ranges::copy(files_in(content / "scenery", ".svg"), std::back_inserter(drawings));

    DrawingLibrary library;
    const auto fonts = bake_fonts(oven, baked);
    const auto sprites = bake_sprites(gather_sprites(drawings, library), library, oven, baked);
    const auto sounds = bake_audio(content, oven, baked);
    const auto rooms = copy_rooms(content, baked);

    for (const auto& file : drawings) {
        // The header mirrors the drawing's place in the content folder: sprites/nut.svg becomes
        // sprites/nut.h in the code folder.
        code.write(file.lexically_relative(content).replace_extension(".h"), sprites_header(library.open(file)));
    }
    code.write("sounds.h", sounds_header(sounds));
    code.write("rooms.h", rooms_header(rooms));
    code.write("catalogue.cpp", catalogue_source(sprites, sounds, rooms, fonts));
    // Sweeping deletes every file that this run did not write, so it has to follow all the writes.
    // An exception above skips it and leaves the output of earlier runs in place.
    baked.sweep();
    code.sweep();
}

void proof(const fs::path& out, std::span<const std::string> words) {
    DrawingLibrary library;
    std::vector<SpriteSource> sprites;
    std::string prefix;
    double zoom = 4;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--only" && i + 1 < words.size()) {
            prefix = words[++i];
        } else if (words[i] == "--zoom" && i + 1 < words.size()) {
            zoom = std::stod(words[++i]);
        } else {
            std::ranges::copy(library.open(words[i]).sprites(), std::back_inserter(sprites));
        }
    }
    // Filtering after the loop lets --only and --zoom stand anywhere among the files. Without
    // --only the prefix stays empty, and every name starts with that.
    std::erase_if(sprites, [&](const SpriteSource& sprite) { return !sprite.name.starts_with(prefix); });
    write_proof_sheet(out, sprites, library, zoom);
}

}  // namespace
}  // namespace acornaut::bake

int main(int count, char** arguments) {
    using namespace acornaut::bake;
    const std::vector<std::string> words(arguments + 1, arguments + count);
    try {
        if (words.size() == 5 && words[0] == "all") {
            bake_all(words[1], OutputFolder(words[2]), OutputFolder(words[3]), Oven(words[4]));
        } else if (words.size() >= 3 && words[0] == "sheet") {
            proof(words[1], std::span(words).subspan(2));
        } else {
            std::cerr << usage;
            // Status 2 means that the words fit neither command; an exception from the work itself
            // gives 1.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
