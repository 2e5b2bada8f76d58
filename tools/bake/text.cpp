/*
 * Cuts text into pieces and numbers, makes digests of it, and reads, writes and lists files. The
 * functions share no state. Writing reads the old file first, to compare it with the new text.
 */
#include "bake/text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <glib.h>
#include <memory>
#include <sstream>

#include "platform/content_error.h"

namespace acornaut::bake {

namespace fs = std::filesystem;

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // After the last separator the search gives npos, which min brings down to the text's end;
        // start then passes the size and the loop stops. From "a, ,b" with "," come "a" and "b".
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        const auto piece = text.substr(start, end - start);
        if (const auto first = piece.find_first_not_of(blanks); first != piece.npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(blanks) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    for (const char* at = text.c_str(); *at;) {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        if (end != at) numbers.push_back(number);
        // strtod leaves end where it began if it finds no number there, so one character is
        // skipped. "M10-5" gives 10 and -5.
        at = end == at ? at + 1 : end;
    }
    return numbers;
}

bool is_identifier(std::string_view name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string fingerprint(std::string_view text) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, text.data(), std::ssize(text)), g_free);
    return digest.get();
}

std::string read_file(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void write_if_changed(const fs::path& path, std::string_view text) {
    // read_file gives empty text for a missing file too, so without the test for existence an
    // empty text would create no file.
    if (fs::exists(path) && read_file(path) == text) return;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // The flush brings a failure to write the buffer into this test; it would go unnoticed if left
    // to the destructor.
    if (!(out << text << std::flush)) throw ContentError(path, "cannot be written");
}

std::vector<fs::path> files_in(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration promises no order, so the list is sorted to be the same from run to run.
    std::ranges::sort(files);
    return files;
}

}  // namespace acornaut::bake
