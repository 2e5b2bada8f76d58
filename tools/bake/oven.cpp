/*
 * Keeps two kinds of folder: output folders, which note each file written so that a sweep can drop
 * the rest, and the cache, where a finished result is a folder named by its recipe's fingerprint.
 */
#include "bake/oven.h"

#include <random>

#include "bake/text.h"
#include "platform/content_error.h"

namespace acornaut::bake {

namespace fs = std::filesystem;

void OutputFolder::write(const fs::path& name, std::string_view bytes) {
    // Done outside the lock, so that threads can write different files at once; the mutex guards
    // only the set.
    write_if_changed(root_ / name, bytes);
    const std::scoped_lock lock(mutex_);
    written_.insert(root_ / name);
}

void OutputFolder::copy(const fs::path& from, const fs::path& name) {
    if (!fs::exists(from)) throw ContentError(from, "is missing");
    write(name, read_file(from));
}

void OutputFolder::sweep() const {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file() && !written_.contains(entry.path())) fs::remove(entry.path());
    }
}

Oven::Oven(fs::path cache) : cache_(std::move(cache)) { fs::create_directories(cache_); }

fs::path Oven::result_of(std::string_view recipe, const std::function<void(const fs::path&)>& bake) const {
    const fs::path result = cache_ / fingerprint(recipe);
    if (fs::exists(result)) return result;

    // A result appears whole or not at all, even if this run is killed or another bakes the same thing.
    const fs::path unfinished = result.string() + "." + std::to_string(std::random_device()());
    fs::create_directory(unfinished);
    try {
        bake(unfinished);
    } catch (...) {
        fs::remove_all(unfinished);
        throw;
    }
    std::error_code another_was_faster;
    // If another run has already put a filled folder there, the rename fails and that result
    // serves. The next line clears this copy, or finds nothing to remove after a successful
    // rename.
    fs::rename(unfinished, result, another_was_faster);
    fs::remove_all(unfinished);
    return result;
}

}  // namespace acornaut::bake
