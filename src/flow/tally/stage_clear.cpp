// The tally at a world's end: its statistics line by line, a score and a verdict, the record, and a spin for a prize.
#include "core/console/console.h"
#include "core/contracts/arena.h"
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "flow/tally/celebration.h"
#include "flow/tally/score.h"
#include "items/trade/jackpot.h"
#include "sprites/flow/tally.h"

namespace acornaut {

// Timer and steps take turns in moving the stages on. The lines are listed by the timer, the score
// is counted up and the verdict falls in on_step, and the timer then leads through the record and
// the roulette to the end. The stamp is a detour before the record, taken for a perfect score.
class stage_clear final : public Celebration {
public:
    stage_clear() : Celebration(verdict_place) {}

private:
    // The order matters: on_draw compares stages with >= to decide what is already visible.
    enum class Stage { listing, counting, verdict_falls, stamp_due, record_due, roulette };
    static constexpr Point verdict_place{160, 80};
    static constexpr int short_pause = 30, long_pause = 50;

    void on_create() override {
        // Comes first because it stops the music; called later, it would cut off the tune started
        // below.
        Celebration::on_create();
        global().music = play(Sound::music_stageclear, 1, music_gain);
        // The counts of the current room are added before the shares are taken. Shares and score
        // are fixed from then on, whatever happens to the counters.
        global().totenemies += controller().enemycount;
        global().totfruit += controller().fruitcount;
        shares_ = shares_of(global());
        realscore = score_of(shares_);
        start(next_stage, long_pause);
    }

    void on_next_stage() override {
        switch (index) {
            case Stage::listing: return list_on();
            // No timer is started here, since on_step takes over and starts it again when the
            // verdict has landed.
            case Stage::counting: index = Stage::verdict_falls; return;
            case Stage::verdict_falls: return;
            // The timer rests while the stamp falls; on_stamp_landed goes on to the record.
            case Stage::stamp_due: return drop_stamp();
            case Stage::record_due:
                keep_record();
                create<Jackpot>(view().at(143, 130)).level = roulette_level_for(realscore);
                index = Stage::roulette;
                // Leaves the jackpot 300 frames before the tally ends.
                return start(next_stage, 300);
            case Stage::roulette: return destroy();
        }
    }

    void list_on() {
        play(Sound::sound_bump3);
        // Five calls show a line each, 30 frames apart. The sixth shows none and starts no timer,
        // and the resting timer is what lets on_step begin to count.
        if (lines_shown_ == shares_.size()) {
            index = Stage::counting;
        } else {
            ++lines_shown_;
            start(next_stage, short_pause);
        }
    }

    void on_step() override {
        Celebration::on_step();
        // Once the count is complete, the timer runs. Counting on during that time would restart
        // it in every frame, and the stage would never end.
        if (index == Stage::counting && !running(next_stage)) count_up();
        if (index == Stage::verdict_falls && approach(verdict_scale_, 1, 1)) {
            play(Sound::sound_fire);
            index = realscore == perfect_score ? Stage::stamp_due : Stage::record_due;
            start(next_stage, long_pause);
        }
    }

    /// Fast at first, slow near the end.
    void count_up() {
        // The gain is 590 to 600 at first, about 345 halfway and still over 90 near the end, so
        // the count cannot stall, and the minimum stops it from overshooting. A score of 0 skips
        // this line, and with it a division by 0.
        if (bar < realscore) bar = std::min(realscore, bar + whole(random().real(590, 600) - 500. * bar / realscore));
        if (bar == realscore) start(next_stage, short_pause);
    }

    void on_stamp_landed() override {
        index = Stage::record_due;
        start(next_stage, long_pause);
    }

    void keep_record() {
        // A record that is only equalled stays as it is. A missing one reads as 0, so a score of 0
        // is not recorded either.
        if (read_save_file(game()).real("Highscore", record_key(), 0) >= realscore) return;
        edit_save_file(game(), [this](IniDocument& file) { file.set("Highscore", record_key(), realscore); });
        announce(game(), "NEW HIGHSCORE!");
        play(Sound::sound_hyperready);
    }

    // Undoes what the victory took away: the hero's control, the closed arena and the camera. The
    // statistics are cleared before the save is ordered, so that the saved run starts the next
    // world from zero.
    void on_destroy() override {
        hero().give_back();
        for (boss_start& arena : each<boss_start>()) arena.open_up();
        controller().hand_camera_back({7, 10}, 20);
        clear_statistics(global());
        save_soon(game());
        if (room() == Room::Level_1d && !global().pc) ask_for_rating_once();
    }

    void ask_for_rating_once() {
        if (read_save_file(game()).real("Review", "review", 0) != 0) return;
        world().notices.push_back(
            {"Thank you for playing! Would you like to rate this application?", "Okay!", "No thanks"});
        // Set as soon as the question has been put, whatever the answer, so it is not asked again.
        edit_save_file(game(), [](IniDocument& file) { file.set("Review", "review", 1); });
    }

    void on_draw(const Painter& room_painter) const override {
        const Painter painter = room_painter.on_screen();
        painter.sprite(Sprite::s_tally_board, 0, {160, 20});
        draw_heading(painter, 28);
        draw_lines(painter);
        if (index >= Stage::counting) draw_bar(painter);
        // The verdict gives way once the stamp is dropped, since both belong at the same place.
        if (index >= Stage::verdict_falls && !stamped()) {
            painter.text(verdict_on(realscore), verdict_place,
                         {.font = Font::font2,
                          .colour = {colour::yellow, colour::white, colour::yellow, colour::white},
                          .scale = {verdict_scale_, verdict_scale_},
                          .rotation = 45});
        }
        draw_stamp(painter);
    }

    void draw_lines(const Painter& painter) const {
        const TextStyle style{.colour = colour::cyan, .across = Align::start};
        for (std::size_t line = 0; line < lines_shown_; ++line) {
            const auto& [label, taken, offered] = shares_[line];
            const double height = 45. + 12 * line;
            painter.text(label, {80, height}, style);
            painter.text(std::to_string(taken) + " / " + std::to_string(offered), {210, height}, style);
        }
    }

    /// From red over yellow to green.
    void draw_bar(const Painter& painter) const {
        const double filled = static_cast<double>(bar) / perfect_score;
        // The full bar is 165 wide; at 25,000 it is 82.5.
        painter.rectangle({77, 113}, {77 + 165 * filled, 124}, bar_colour(bar));
        painter.text(std::to_string(bar), {160, 119}, {.colour = colour::red});
    }

    Stage index = Stage::listing;
    Shares shares_{};
    std::size_t lines_shown_ = 0;
    int realscore = 0;
    int bar = 0;  ///< The score as far as it has been counted up.
    double verdict_scale_ = falling_scale;
};

namespace {
const auto definition = define<stage_clear, Celebration>("stage_clear").depth(depths::fade + 1);
}

}  // namespace acornaut
