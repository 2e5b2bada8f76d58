/*
 * Passes each change of the save file through one gate. edit_save_file() loads the document,
 * starts one without a version afresh, applies the caller's change and writes the result only if
 * it differs. store_lives() and store_graphics() hand it small changes, and check_save_file()
 * hands it an empty one, just to have the version put right.
 */
#include "flow/save/save_file.h"

#include "flow/services.h"

namespace acornaut {
namespace {

constexpr double file_version = 1.2;
constexpr int empty_slot = -1;

constexpr std::string_view mode_names[]{"normal", "time", "yolo"};
constexpr std::string_view graphics_names[]{"low", "med", "high"};

constexpr std::string_view old_file_notice =
    "We found an old save file. This file has been cleared, but your highscores remain. We are sorry for the "
    "inconvenience. Future updates will not have this problem. Also, you can now save in 3 different slots.";

template <class Enum>
Enum named(std::span<const std::string_view> names, std::string_view name, Enum fallback) {
    // The position in the list becomes the enumerator, "yolo" at 2 for one, so the names must
    // stand in the enum's order.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

std::string with_slot(std::string section, int slot) { return slot == 0 ? section : section + std::to_string(slot); }

void start_afresh(IniDocument& file) {
    for (int slot = 0; slot < save_slots; ++slot) {
        file.erase_section(data_section(slot));
        file.erase_section(memory_section(slot));
    }
    // Only the slots' sections are erased; the rest of the file stays. The other two slots need no
    // mark, since missing lives read as empty too.
    file.set(data_section(0), "lives", empty_slot);
    file.set("Version", "version", file_version);
}

}  // namespace

std::string data_section(int slot) { return with_slot("Data", slot); }
std::string memory_section(int slot) { return with_slot("Savegame", slot); }

std::string_view name_of(Mode mode) { return mode_names[static_cast<int>(mode)]; }
Mode mode_named(std::string_view name) { return named(mode_names, name, Mode::normal); }

IniDocument read_save_file(Game& game) { return game.save_file.read().value_or(IniDocument{}); }

bool edit_save_file(Game& game, const std::function<void(IniDocument&)>& change) {
    const auto before = game.save_file.read();
    IniDocument file = before.value_or(IniDocument{});
    // Without its version, a file that had to be made again would be wiped at the next start.
    if (file.real("Version", "version", 0) == 0) start_afresh(file);
    change(file);
    // An unchanged document counts as success without a write. If there was no file, before holds
    // nothing and is never equal, so the new file is written.
    return file == before || game.save_file.write(file);
}

bool slot_is_empty(const IniDocument& file, int slot) {
    return file.real(data_section(slot), "lives", empty_slot) == empty_slot;
}

void store_lives(Game& game, int lives) {
    edit_save_file(game, [lives, slot = game.global.savename](IniDocument& file) {
        // An empty slot would look taken once it had lives.
        if (!slot_is_empty(file, slot)) file.set(data_section(slot), "lives", lives);
    });
}

Graphics check_save_file(Game& game) {
    const auto found = game.save_file.read();
    const bool outdated = found && found->real("Version", "version", 0) == 0;
    // The read above must come first, for the edit puts the version in. A missing file gets one
    // without a notice, and a failed write gives no notice either.
    if (edit_save_file(game, [](IniDocument&) {}) && outdated) game.notices.emplace_back().text = old_file_notice;
    return named(graphics_names, found ? found->text("Graphics", "graphics", "") : "", Graphics::high);
}

void store_graphics(Game& game) {
    const auto name = graphics_names[static_cast<int>(game.global.graphics)];
    edit_save_file(game, [name](IniDocument& file) { file.set("Graphics", "graphics", name); });
}

}  // namespace acornaut
