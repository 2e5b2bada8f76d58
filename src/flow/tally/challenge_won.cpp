// A world is won in the Time Trial or with one life: it is recorded and stamped, and the game goes back to its title.
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "flow/save/save_file.h"
#include "flow/tally/celebration.h"

namespace acornaut {

// The `next_stage` timer carries it from stage to stage, with one exception: after the stamp is
// dropped no timer runs, and the landing starts the last wait of 200 frames.
class stage_clear2 final : public Celebration {
public:
    stage_clear2() : Celebration({160, 130}) {}

private:
    enum class Stage { starting, mode_shown, stamped, fading };

    bool time_trial() const { return global().mode == Mode::time; }

    void on_create() override {
        Celebration::on_create();
        start(next_stage, 1);
    }

    void on_next_stage() override {
        if (index == Stage::starting) {
            index = Stage::mode_shown;
            // Recorded in the first stage, so the win counts even if the player leaves during the
            // celebration. World 3 in the Time Trial sets "level3" to 1 under "Time".
            edit_save_file(game(),
                           [this](IniDocument& file) { file.set(time_trial() ? "Time" : "Yolo", record_key(), 1); });
            play(Sound::sound_fire);
            Firework(game(), view().at(160, 50), colour::orange, colour::red);
            start(next_stage, 50);
        } else if (index == Stage::mode_shown) {
            index = Stage::stamped;
            drop_stamp();
        } else {
            index = Stage::fading;
            // A veil that is still about is used again. A new one has to begin at 0, or the room
            // would go dark at a stroke.
            if (!exists<fade_in>()) create<fade_in>(view().corner()).alpha = 0;
            fade(game(), fade_in::Action::leave, 3);
        }
    }

    void on_stamp_landed() override { start(next_stage, 200); }

    void on_step() override {
        // Keeps the stamp falling and pulsing. Without this call on_stamp_landed would never come
        // and the stages would stop at `stamped`.
        Celebration::on_step();
        const fade_in* veil = first<fade_in>();
        // The stage is tested as well, because a veil from an earlier fade may be there before
        // this one has begun.
        if (index == Stage::fading && veil && at_least(veil->alpha, 1)) world().restart();
    }

    void on_draw(const Painter& painter) const override {
        draw_heading(painter, 50);
        if (index == Stage::starting) return;
        painter.on_screen().text(
            time_trial() ? "Time Trial" : "YOLO", {160, 70},
            {.font = Font::font2, .colour = {colour::yellow, colour::red, colour::yellow, colour::red}});
        draw_stamp(painter);
    }

    Stage index = Stage::starting;
};

namespace {
// Behind the veil, so that it fades with the room.
const auto definition = define<stage_clear2, Celebration>("stage_clear2").depth(depths::fade + 1);
}  // namespace

}  // namespace acornaut
