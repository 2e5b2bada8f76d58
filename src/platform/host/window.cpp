#include "platform/host/window.h"

#include "platform/host/frame.h"
#include "platform/host/gpu_renderer.h"
#include "platform/host/software_renderer.h"

namespace acornaut::host {
namespace {

/// Three times the view, or the largest whole multiple that leaves room for a title bar.
int opening_scale() {
    constexpr int preferred = 3, title_bar = 40;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return preferred;
    return std::clamp(std::min(desktop.w / View::width, (desktop.h - title_bar) / View::height), 1, preferred);
}

/// Without a graphics card, Linux still offers OpenGL, imitated at many times the cost of drawing in software.
bool has_graphics_card() {
    if (SDL_GetPlatform() != std::string_view("Linux")) return true;
    std::error_code error;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, error); });
}

/// SDL's own variable SDL_RENDER_DRIVER overrules the guess.
bool should_accelerate() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver ? driver != std::string_view("software") : has_graphics_card();
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!should_accelerate()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a window");

    // With no display to be had, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

Window::Window(const char* title, const std::filesystem::path& content) {
    const int scale = opening_scale();
    window_ = own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, View::width * scale,
                                   View::height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), View::width, View::height);
    SDL_StopTextInput();
    SDL_DisableScreenSaver();

    constexpr Uint32 wanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    if (Owned<SDL_Renderer> card{should_accelerate() ? SDL_CreateRenderer(window_.get(), -1, wanted) : nullptr}) {
        renderer_ = std::make_unique<GpuRenderer>(content, std::move(card));
    } else {
        renderer_ = std::make_unique<SoftwareRenderer>(content, window_.get());
    }
}

SDL_Point Window::pixels() const {
    SDL_Point size{};
    if (SDL_Renderer* card = SDL_GetRenderer(window_.get())) {
        SDL_GetRendererOutputSize(card, &size.x, &size.y);
    } else {
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    }
    return size;
}

Display Window::display() const {
    Display display = display_for(pixels());
    display.full_screen = full_screen();
    return display;
}

double Window::pixels_per_unit() const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return 1. * pixels().x / width;
}

void Window::toggle_full_screen() {
    SDL_SetWindowFullscreen(window_.get(), full_screen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace acornaut::host
