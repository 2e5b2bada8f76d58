// The save file: sections of keys with real or text values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_link.h"

namespace acornaut {

/// Keeps its entries in the order in which they were first written.
class IniDocument {
public:
    struct Entry {
        std::string section, key, value;
        bool operator==(const Entry&) const = default;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    bool has_section(std::string_view section) const;
    void erase_section(std::string_view section);

    std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
    /// The fallback also stands in for a value that is no finite number.
    double real(std::string_view section, std::string_view key, double fallback) const;
    void set(std::string_view section, std::string_view key, std::string_view text);
    void set(std::string_view section, std::string_view key, double real);

    bool operator==(const IniDocument&) const = default;

private:
    std::vector<Entry> entries_;
};

/// The shortest text that reads back as exactly this number.
std::string real_to_text(double value);
std::optional<double> text_to_real(std::string_view text);

/// Where the file is kept.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing if there is no file.
    virtual std::optional<IniDocument> read() = 0;
    /// All or nothing: on failure the old file stays whole.
    virtual bool write(const IniDocument& document) = 0;
};

/// The game's access to the file. Without a storage, as in a copy of the game, the file lives in memory.
class SaveFile {
public:
    explicit SaveFile(Storage* storage) : storage_(storage) {}

    std::optional<IniDocument> read();
    [[nodiscard]] bool write(const IniDocument& document);

private:
    DeviceLink<Storage> storage_;
    std::shared_ptr<const IniDocument> last_seen_;
};

}  // namespace acornaut
