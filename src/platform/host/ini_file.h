#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace acornaut::host {

/// The save file on disk.
class IniFile final : public Storage {
public:
    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::optional<IniDocument> read() override;
    bool write(const IniDocument& document) override;

private:
    std::filesystem::path path_;
    bool unreadable_ = false;  ///< The file is there but could not be read, so a write would lose what it holds.
    bool swept_ = false;       ///< The drafts of games killed while saving have been cleared away.
};

}  // namespace acornaut::host
