/*
 * Builds the host, then a game on its devices with a fresh random number, and runs it from the
 * menu; a standard exception on the way is printed and gives exit status 1.
 */
#include <iostream>
#include <random>

#include "core/game.h"
#include "platform/host/host.h"

#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool touch_screen = true;
#else
constexpr bool touch_screen = ACORNAUT_TOUCH;
#endif

int main(int, char**) {
    using namespace acornaut;
    try {
        host::Host host({.title = "Acornaut", .touch_screen = touch_screen, .store_url = ACORNAUT_STORE_URL});
        Game game(host.devices(), std::random_device()());
        host.run(game, Room::Menu);
    } catch (const std::exception& error) {
        std::cerr << "Acornaut: " << error.what() << '\n';
        return 1;
    }
}
