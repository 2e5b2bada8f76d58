/*
 * Looks in two places relative to the program and takes the first that holds a pictures folder.
 */
#include "platform/host/content_folder.h"

#include "platform/content_error.h"
#include "platform/host/sdl.h"

namespace acornaut::host {

std::filesystem::path find_content_folder() {
    const std::filesystem::path program_folder = own(SDL_GetBasePath(), "cannot tell where the program is").get();
    for (const auto& folder : {program_folder / "content", program_folder / "../share/acornaut"}) {
        // Resolves the dots by text alone: bin/../share/acornaut becomes share/acornaut.
        if (is_directory(folder / "pictures")) return folder.lexically_normal();
    }
    throw ContentError(program_folder / "content", "the game's pictures, sounds and rooms are missing");
}

}  // namespace acornaut::host
