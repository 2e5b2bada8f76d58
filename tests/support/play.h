// Plays the real game in a small room that a test lays out:
//
//     Play play(TestRoom().place<Spring>({160, 208}, {{"strength", "1.2"}}));
//     play.run(30, Key::right);
//     EXPECT_TRUE(play.until([&] { return play.hero().y < 0; }));
#pragma once

#include <gtest/gtest.h>

#include "core/console/console.h"
#include "core/hero/hero.h"

namespace acornaut {

/// 640 by 240 with a floor at `floor_y` and the hero standing at (96, floor_y), unless it is told otherwise.
class TestRoom {
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;
    static constexpr double floor_y = 208;

    /// Some objects behave differently in some rooms, so it can stand in for any.
    explicit TestRoom(Room stands_for = Room::Level_practice, int width = 640, int height = 240);

    TestRoom& without_floor();
    TestRoom& hero_at(Point at);
    /// Cells of terrain, over a rectangle in pixels.
    template <class T>
    TestRoom& fill(Point corner, int width, int height = 16) {
        return fill(type_of<T>(), corner, width, height);
    }
    /// `T` need only be declared.
    template <class T>
    TestRoom& place(Point at, Settings settings = {}, Point scale = {1, 1}) {
        return place(type_of<T>(), at, std::move(settings), scale);
    }
    TestRoom& fill(TypeId type, Point corner, int width, int height = 16);
    TestRoom& place(TypeId type, Point at, Settings settings = {}, Point scale = {1, 1});

    Room room;
    RoomPlan plan;
};

/// A save file that a test can read, damage and lock.
class MemoryStorage final : public Storage {
public:
    std::optional<IniDocument> file;
    bool writable = true;

    std::optional<IniDocument> read() override { return file; }
    bool write(const IniDocument& document) override;
};

struct PlayOptions {
    std::uint64_t seed = 1;
    bool touch_screen = false;
    std::optional<IniDocument> save_file;
};

class Play {
    class Rooms;
    class Ears;
    std::shared_ptr<Rooms> rooms_;
    std::shared_ptr<Ears> ears_;

public:
    /// Every other room of the game is then a bare floor.
    explicit Play(const TestRoom& room = TestRoom(), const PlayOptions& options = {});
    /// The game's own rooms, from this one on.
    explicit Play(Room room, const PlayOptions& options = {});
    Play(const Play&) = delete;

    MemoryStorage storage;
    Game game;
    Globals& global = game.global;
    Input input;  ///< The fingers and the window that every frame gets.

    Hero& hero() const { return game.hero(); }
    /// The oldest `T`. Throws if there is none.
    template <class T>
    ClassOf<T>& the() const {
        return static_cast<ClassOf<T>&>(the(type_of<T>()));
    }
    Object& the(TypeId type) const;

    /// Keys that were not held in the frame before count as pressed.
    void run(int frames, KeySet held = {});
    /// One frame down, one frame up.
    void tap(KeySet keys);
    /// False if it did not come about in time.
    [[nodiscard]] bool until(const std::function<bool()>& condition, KeySet held = {}, int most_frames = 600);
    /// Presses on through the open dialog.
    void read_dialog();
    /// Reads every dialog, and otherwise holds the keys, until the condition holds. False if it did not in time.
    [[nodiscard]] bool read_until(const std::function<bool()>& condition, KeySet held, int most_frames);
    /// Reads whatever is said, and keeps the hero alive, until the condition holds. False if it did not in time.
    [[nodiscard]] bool talk_until(const std::function<bool()>& condition, int most_frames);
    /// Puts the hero in the air, falling, and the view on him.
    void drop_hero_at(Point at);
    void save();
    /// Kills the hero, and runs until the last save is loaded.
    void die_and_return();

    /// How many times a sound has been started.
    int heard(SoundId sound) const;
    struct Heard {
        double pitch, gain;
    };
    /// Each start of a sound, in order.
    std::vector<Heard> each_heard(SoundId sound) const;

private:
    Play(std::shared_ptr<Rooms> rooms, Room first, const PlayOptions& options);
};

}  // namespace acornaut
