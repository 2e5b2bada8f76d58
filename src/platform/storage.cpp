/*
 * Holds the save data as a flat list of entries, converts numbers to and from text, and passes
 * whole documents between the game and its storage. A section exists only through its entries, so
 * erasing them erases it. SaveFile remembers the last document read or written, and that memory is
 * the file itself when there is no storage.
 */
#include "platform/storage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace acornaut {
namespace {

auto find_entry(auto& entries, std::string_view section, std::string_view key) {
    return std::ranges::find_if(entries,
                                [&](const auto& entry) { return entry.section == section && entry.key == key; });
}

}  // namespace

bool IniDocument::has_section(std::string_view section) const {
    return std::ranges::count(entries_, section, &Entry::section) > 0;
}

void IniDocument::erase_section(std::string_view section) {
    std::erase_if(entries_, [section](const Entry& entry) { return entry.section == section; });
}

std::string IniDocument::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const auto entry = find_entry(entries_, section, key);
    return entry == entries_.end() ? std::string(fallback) : entry->value;
}

double IniDocument::real(std::string_view section, std::string_view key, double fallback) const {
    return text_to_real(text(section, key, "")).value_or(fallback);
}

// Replacing in place keeps the entry's position and leaves one entry for each pair of section and
// key, which find_entry relies on by stopping at the first match.
void IniDocument::set(std::string_view section, std::string_view key, std::string_view text) {
    if (const auto entry = find_entry(entries_, section, key); entry != entries_.end()) {
        entry->value = text;
    } else {
        entries_.push_back({std::string(section), std::string(key), std::string(text)});
    }
}

void IniDocument::set(std::string_view section, std::string_view key, double real) {
    set(section, key, real_to_text(real));
}

std::string real_to_text(double value) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room. No terminator is written; ptr marks the end.
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

std::optional<double> text_to_real(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters as well as "inf" and "nan", which std::from_chars would accept.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<IniDocument> SaveFile::read() {
    if (storage_) {
        auto document = storage_->read();
        // A storage without a file also clears what was remembered, so an older document cannot
        // come back.
        last_seen_ = document ? std::make_shared<const IniDocument>(std::move(*document)) : nullptr;
    }
    return last_seen_ ? std::optional(*last_seen_) : std::nullopt;
}

bool SaveFile::write(const IniDocument& document) {
    // The storage goes first: if it fails, last_seen_ still holds the earlier document.
    if (storage_ && !storage_->write(document)) return false;
    last_seen_ = std::make_shared<const IniDocument>(document);
    return true;
}

}  // namespace acornaut
