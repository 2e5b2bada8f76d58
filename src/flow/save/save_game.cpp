// Every save goes through this notice. It waits two frames, so that whatever made it has had its say.
#include "core/hero/hero.h"
#include "flow/save/save_file.h"
#include "flow/services.h"

namespace acornaut {

// The same actor writes the save and shows how it went. The timer decides at frame 2 whether to
// write, while the text fades in over about 20 frames, holds for 50 and fades out over 20.
class save_game final : public Actor {
public:
    bool save = false;  ///< Placed in a room, to save once a visit.

private:
    enum Timer : TimerId { writes = 0, hold_ends = 2 };
    enum class Stage { fading_in, holding, fading_out };
    static constexpr double fade_per_frame = 0.05;

    void on_create() override {
        alpha = 0;
        take_save_id();
        start(writes, 2);
    }

    void on_room_start() override {
        // A placed one that has already saved goes before its timer can write.
        if (save && remembered()) destroy();
    }

    void on_timer(TimerId timer) override {
        if (timer == hold_ends) {
            index = Stage::fading_out;
        } else if (hero().dead() || global().health <= 0) {
            // With a dead hero or no health nothing is saved and no text appears.
            destroy();
        } else {
            // Remembered before GameSave(), so that the mark is already set when the file is
            // written.
            if (save) remember();
            notice = GameSave(game()) ? "Game saved" : "Could not save";
        }
    }

    void on_step() override {
        if (index == Stage::fading_in && approach(alpha, 1, fade_per_frame)) {
            index = Stage::holding;
            start(hold_ends, 50);
        } else if (index == Stage::fading_out && approach(alpha, 0, fade_per_frame)) {
            destroy();
        }
    }

    void on_draw(const Painter& painter) const override {
        painter.on_screen().text(notice, {160, 200}, {.colour = colour::cyan, .alpha = alpha});
    }

    Stage index = Stage::fading_in;
    std::string_view notice;
};

// Here save stays false, so nothing is remembered and the next call saves again.
void save_soon(Game& game) { game.create<save_game>(game.view.corner()); }

namespace {
const auto definition = define<save_game, Actor>("save_game").depth(depths::speech).setting("save", &save_game::save);
}

}  // namespace acornaut
