// The screen after the last life. The slot gets a fresh set, unless the game was played with only one.
#include "core/hero/hero.h"
#include "flow/save/save_file.h"

namespace acornaut {

class gameover final : public Actor {
    static constexpr TimerId restarts = 0;
    static constexpr int fresh_lives = 3;

    void on_create() override { start(restarts, 150); }

    void on_step() override {
        if (std::exchange(hushed_, true)) return;
        audio().stop_all();
        hero().take_over();
        hero().hide();
    }

    void on_timer(TimerId) override {
        if (global().mode != Mode::yolo) store_lives(game(), fresh_lives);
        world().restart();
    }

    void on_draw(const Painter& painter) const override {
        painter.on_screen().text("GAME OVER", {160, 120}, {.font = Font::font2, .colour = colour::yellow});
    }

    bool hushed_ = false;
};

namespace {
const auto definition = define<gameover, Actor>("gameover");
}

}  // namespace acornaut
