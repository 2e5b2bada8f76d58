#pragma once

#include "platform/host/renderer.h"
#include "platform/input.h"

namespace acornaut::host {

/// The game's window, with the renderer that suits the machine. Throws if there is no display.
class Window {
public:
    Window(const char* title, const std::filesystem::path& content);

    Renderer& renderer() const { return *renderer_; }
    Display display() const;
    double pixels_per_unit() const;
    bool minimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }
    void toggle_full_screen();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    bool full_screen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN; }
    SDL_Point pixels() const;

    Video video_;
    Owned<SDL_Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace acornaut::host
