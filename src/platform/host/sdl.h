// Ownership and error checks for SDL's C interface.
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace acornaut::host {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Takes what SDL made, or throws with SDL's reason if it made nothing.
template <class T>
Owned<T> own(T* made, const std::string& failure) {
    if (!made) fail(failure);
    return Owned<T>(made);
}

}  // namespace acornaut::host
