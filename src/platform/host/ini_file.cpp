#include "platform/host/ini_file.h"

// Values are bytes to us: without this SimpleIni asks for a converter that is not packaged with it.
#define SI_NO_CONVERSION
// Debian's copy of the header holds back the function bodies unless it is asked.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace acornaut::host {
namespace {

namespace fs = std::filesystem;

using Ini = CSimpleIniCaseA;

/// An INI file trims blanks and ends a value at the line's end, so every value is quoted and its breaks escaped.
std::string in_quotes(std::string_view value) {
    std::string text = "\"";
    for (const char c : value) text += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return text + '"';
}

std::string out_of_quotes(std::string_view text) {
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::string(text);
    std::string value;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const bool escape = text[i] == '\\' && std::string_view("\\nr").find(text[i + 1]) != text.npos;
        const char c = text[escape ? ++i : i];
        value += escape && c == 'n' ? '\n' : escape && c == 'r' ? '\r' : c;
    }
    return value;
}

Ini::TNamesDepend in_file_order(Ini::TNamesDepend names) {
    names.sort(Ini::Entry::LoadOrder());
    return names;
}

fs::path draft_of(const fs::path& path, pid_t writer) { return path.string() + "." + std::to_string(writer) + ".new"; }

/// A game killed while it saved leaves its draft behind; the file it was to replace is still whole.
void sweep_abandoned_drafts(const fs::path& path) {
    if (path.empty()) return;
    std::error_code error;
    const std::string prefix = path.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new")) continue;
        const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (number.empty() || number.find_first_not_of("0123456789") != number.npos || number.size() > 9) continue;
        const auto writer = static_cast<pid_t>(std::stol(number));
        if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
    }
}

/// The old file stays whole until the new one is on the disk.
bool replace_file(const fs::path& path, const std::string& text) {
    const fs::path draft = draft_of(path, getpid());
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace

std::optional<IniDocument> IniFile::read() {
    if (!std::exchange(swept_, true)) sweep_abandoned_drafts(path_);
    Ini ini;
    std::error_code error;
    const bool missing = fs::status(path_, error).type() == fs::file_type::not_found;
    unreadable_ = !missing && (!fs::is_regular_file(path_, error) || ini.LoadFile(path_.c_str()) < 0);
    if (missing || unreadable_) return {};

    IniDocument document;
    Ini::TNamesDepend sections, keys;
    ini.GetAllSections(sections);
    for (const auto& section : in_file_order(sections)) {
        ini.GetAllKeys(section.pItem, keys);
        for (const auto& key : in_file_order(keys)) {
            document.set(section.pItem, key.pItem, out_of_quotes(ini.GetValue(section.pItem, key.pItem, "")));
        }
    }
    return document;
}

bool IniFile::write(const IniDocument& document) {
    Ini ini;
    ini.SetSpaces(false);
    for (const auto& [section, key, value] : document.entries()) {
        ini.SetValue(section.c_str(), key.c_str(), in_quotes(value).c_str());
    }
    std::string text;
    return !path_.empty() && !unreadable_ && ini.Save(text) >= 0 && replace_file(path_, text);
}

}  // namespace acornaut::host
