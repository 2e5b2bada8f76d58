#include "platform/host/host.h"

#include <iostream>
#include <thread>

#include "platform/host/content_folder.h"
#include "platform/host/frame.h"
#include "platform/host/pacer.h"

namespace acornaut::host {
namespace {

using Clock = Pacer::Clock;

double seconds_in(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// Empty if the user has no data folder: the game can then be played, and is told that its saves fail.
std::filesystem::path save_file_for(const char* title) {
    const Owned<char> folder(SDL_GetPrefPath("", title));
    if (folder) return std::filesystem::path(folder.get()) / "data.ini";
    std::cerr << title << ": progress cannot be saved: " << SDL_GetError() << '\n';
    return {};
}

bool asks_for_full_screen(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) &&
           !event.key.repeat;
}

}  // namespace

Host::Host(HostOptions options)
    : options_(std::move(options)),
      content_(find_content_folder()),
      window_(options_.title, content_),
      mixer_(OpenAlMixer::on(alcOpenDevice(nullptr), content_)),
      save_file_(save_file_for(options_.title)),
      rooms_(content_ / "rooms") {}

void Host::run(World& world, Room first) {
    world.display = window_.display();
    world.begin(first);

    Pacer pacer(Clock::now());
    while (read_events() && !world.has_quit()) {
        const auto now = Clock::now();
        step(world);
        if (pacer.count_step(now, world.frames_per_second) && !window_.minimised()) draw(world);
        std::this_thread::sleep_until(pacer.next_step());
    }
}

bool Host::read_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (asks_for_full_screen(event)) {
            window_.toggle_full_screen();
        } else {
            controls_.handle(event, window_.display(), window_.pixels_per_unit());
        }
    }
    return true;
}

void Host::step(World& world) {
    Input input = controls_.take();
    input.display = window_.display();
    input.display.frames_per_second = 1 / seconds_a_picture_;
    if (notices_.answer(input) && !options_.store_url.empty()) SDL_OpenURL(options_.store_url.c_str());
    world.advance(input);
    notices_.take(world.notices);
}

void Host::draw(const World& world) {
    constexpr double weight_of_latest = 0.2;

    Renderer& renderer = window_.renderer();
    const auto start = Clock::now();
    // A new room, or a window resized so far that it wants the sheets of another scale, loads them all at once.
    const Drawn now{world.rooms_entered(), picture_scale(world, world.display),
                    baked_scale_for(world.display.picture_size.y / View::height)};
    if (drawn_ != now) preload_frame(world, world.display, renderer);
    draw_frame(world, world.display, renderer);
    notices_.draw(renderer, world.display);
    seconds_a_picture_ = std::lerp(seconds_a_picture_, seconds_in(Clock::now() - start), weight_of_latest);
    renderer.present();

    // After the first picture, so that what two rooms or two scales share is not loaded again.
    const Drawn before = std::exchange(drawn_, now);
    if (before != now) {
        renderer.trim_sheets(before.rooms_entered == now.rooms_entered ? Trim::keeping_the_scale_left
                                                                       : Trim::to_the_latest);
    }
}

}  // namespace acornaut::host
