// Runs a world on this machine: its window, speakers, controls, save file and clock.
#pragma once

#include "platform/host/controls.h"
#include "platform/host/ini_file.h"
#include "platform/host/notice_board.h"
#include "platform/host/openal_mixer.h"
#include "platform/host/window.h"
#include "platform/rooms/room_files.h"

namespace acornaut::host {

struct HostOptions {
    const char* title;  ///< Of the window, and of the folder that the save file is kept in.
    bool touch_screen = false;
    std::string store_url;  ///< Opened by the rating prompt, unless it is empty.
};

class Host {
public:
    /// Throws if there is no display or no content. Without a sound device the game runs silent.
    explicit Host(HostOptions options);

    Devices devices() { return {&rooms_, mixer_.get(), &save_file_, options_.touch_screen}; }

    /// Until the game quits or its window is closed.
    void run(World& world, Room first);

private:
    /// False once the window is closed.
    bool read_events();
    void step(World& world);
    void draw(const World& world);

    /// What decides which sheets a picture needs, besides what it shows: the room, and the scales it is drawn at.
    struct Drawn {
        long rooms_entered = 0;
        int picture_scale = 0, overlay_scale = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    HostOptions options_;
    std::filesystem::path content_;
    Window window_;
    std::unique_ptr<OpenAlMixer> mixer_;
    IniFile save_file_;
    RoomFiles rooms_;
    Controls controls_;
    NoticeBoard notices_;
    Drawn drawn_;
    double seconds_a_picture_ = 0.001;  ///< A running mean.
};

}  // namespace acornaut::host
