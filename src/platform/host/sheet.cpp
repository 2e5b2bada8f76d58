#include "platform/host/sheet.h"

#include <SDL_image.h>
#include <atomic>
#include <exception>
#include <thread>

#include "platform/content_error.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace acornaut::host {
namespace {

/// Pictures are large, and are decoded on many threads, each of which the C library gives a heap of its own. By
/// default a freed picture raises the size from which memory is mapped apart, so later pictures land in those heaps and
/// an old room's pictures, once freed, linger there: the peak grew with every room entered. Mapped apart, a freed
/// picture goes back to the system at once.
void map_pictures_apart() {
#ifdef __GLIBC__
    static const bool once = mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    static_cast<void>(once);
#endif
}

}  // namespace

Owned<SDL_Surface> load_sheet(const std::filesystem::path& content, const SheetId& id) {
    const auto file = content / sheet_file(id.name, id.scale);
    const Owned<SDL_Surface> stored(IMG_Load(file.string().c_str()));
    if (!stored) throw ContentError(file, std::string("is missing or damaged: ") + IMG_GetError());
    if (stored->w != id.layout.width() * id.scale || stored->h != id.layout.height() * id.scale) {
        throw ContentError(file, "belongs to another version of the game");
    }
    return own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0), "cannot load " + file.string());
}

std::vector<Owned<SDL_Surface>> load_sheets(const std::filesystem::path& content, std::span<const SheetId> ids) {
    std::vector<Owned<SDL_Surface>> loaded(ids.size());
    std::vector<std::exception_ptr> failures(ids.size());
    map_pictures_apart();
    IMG_Init(IMG_INIT_PNG);  // Once, before the decoders run side by side.
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i; (i = next++) < ids.size();) {
            try {
                loaded[i] = load_sheet(content, ids[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        const unsigned threads = std::min<std::size_t>(std::max(2u, std::thread::hardware_concurrency()), ids.size());
        std::vector<std::jthread> decoders;
        for (unsigned i = 1; i < threads; ++i) decoders.emplace_back(decode);
        decode();
    }
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return loaded;
}

}  // namespace acornaut::host
