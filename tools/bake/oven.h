#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace acornaut::bake {

/// A folder that the bake owns. Files are only touched when their bytes change. Safe to share between threads.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

    void write(const std::filesystem::path& name, std::string_view bytes);
    void copy(const std::filesystem::path& from, const std::filesystem::path& name);

    /// Removes what earlier runs wrote and this one did not.
    void sweep() const;

private:
    std::filesystem::path root_;
    std::mutex mutex_;
    std::set<std::filesystem::path> written_;
};

/// Keeps the results of slow work under a digest of everything that went into it, so that nothing is baked twice.
/// Several builds may use one cache at once.
class Oven {
public:
    explicit Oven(std::filesystem::path cache);

    /// The folder that holds the result of the recipe. If there is none yet, `bake` fills the folder it is given.
    std::filesystem::path result_of(std::string_view recipe,
                                    const std::function<void(const std::filesystem::path&)>& bake) const;

private:
    std::filesystem::path cache_;
};

}  // namespace acornaut::bake
