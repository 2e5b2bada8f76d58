#include "platform/host/sheet.h"

#include <atomic>
#include <exception>
#include <png.h>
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
    // Decoded straight into the surface, in the order it keeps, with no copy to convert.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    const auto damaged = [&] { return ContentError(file, std::string("is missing or damaged: ") + png.message); };
    if (!png_image_begin_read_from_file(&png, file.c_str())) throw damaged();
    const int width = id.layout.width() * id.scale, height = id.layout.height() * id.scale;
    if (int(png.width) != width || int(png.height) != height) {
        throw ContentError(file, "belongs to another version of the game");
    }
    png.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                       "cannot load " + file.string());
    if (!png_image_finish_read(&png, nullptr, surface->pixels, surface->pitch, nullptr)) throw damaged();
    return surface;
}

void load_sheets(const std::filesystem::path& content, std::span<const SheetId> ids,
                 const std::function<void(std::size_t, Owned<SDL_Surface>)>& take) {
    std::vector<std::exception_ptr> failures(ids.size());
    map_pictures_apart();
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i; (i = next++) < ids.size();) {
            try {
                take(i, load_sheet(content, ids[i]));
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
}

}  // namespace acornaut::host
