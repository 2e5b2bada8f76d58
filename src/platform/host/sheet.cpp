#include "platform/host/sheet.h"

#include <SDL_image.h>

#include "platform/content_error.h"

namespace acornaut::host {

Owned<SDL_Surface> load_sheet(const std::filesystem::path& content, const SheetId& id) {
    const auto file = content / sheet_file(id.name, id.scale);
    const Owned<SDL_Surface> stored(IMG_Load(file.string().c_str()));
    if (!stored) throw ContentError(file, std::string("is missing or damaged: ") + IMG_GetError());
    if (stored->w != id.layout.width() * id.scale || stored->h != id.layout.height() * id.scale) {
        throw ContentError(file, "belongs to another version of the game");
    }
    return own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0), "cannot load " + file.string());
}

}  // namespace acornaut::host
