// The banner that names a new stretch of the story. One that stands in a room also saves the game on arrival.
#include "core/actor.h"
#include "flow/services.h"

namespace acornaut {

// A timer drives the stages one after another, and on_step() moves the band and the two texts
// according to the stage. From creation to the end it takes 10 + 10 + 10 + 10 + 30 + 10 = 80
// frames.
class level_name final : public Actor {
public:
    std::string level = "Level 1", name = "Dididu fields";

private:
    enum class Stage { waiting, opening, label_arrives, title_arrives, holding, leaving };
    static constexpr TimerId next_stage = 0;
    static constexpr double middle = View::width / 2, slide_in = 36, slide_out = 40;

    void on_create() override {
        // on_room_start() asks remembered(), so the id has to be taken here first.
        take_save_id();
        start(next_stage, 10);
    }

    void on_room_start() override {
        if (remembered() || room() == Room::Level_5a) return;  // There the butler saves.
        remember();
        save_soon(game());
    }

    void on_timer(TimerId) override {
        if (index == Stage::leaving) return destroy();
        // The enumerators must stay in playing order. Stage::leaving has returned above, so the
        // cast cannot run past the last one.
        index = Stage{static_cast<int>(index) + 1};
        start(next_stage, index == Stage::holding ? 30 : 10);
    }

    void on_step() override {
        switch (index) {
            case Stage::waiting: break;
            case Stage::opening: approach(ysize, 31, 3); break;
            case Stage::label_arrives: approach(offset, middle, slide_in); break;
            // The title is not held to a target as the label is: ten steps of 36 alone bring it
            // from -200 to 160, so slide_in and the length of this stage belong together. The
            // label meanwhile drifts left by 1 a step.
            case Stage::title_arrives: part(1, slide_in); break;
            case Stage::holding: part(1, 1); break;
            case Stage::leaving:
                part(slide_out, slide_out);
                approach(ysize, 1, 3);
                break;
        }
    }

    void part(double label_leftward, double title_rightward) {
        offset -= label_leftward;
        offset2 += title_rightward;
    }

    void on_draw(const Painter& room_painter) const override {
        if (index == Stage::waiting) return;
        const Painter painter = room_painter.on_screen();
        painter.rectangle({0, 120 - ysize}, {View::width, 120 + ysize}, {colour::magenta, colour::purple}, 0.7);
        painter.text(level, {offset, 110}, {.font = Font::font2, .colour = colour::yellow});
        painter.text(name, {offset2, 130});
    }

    Stage index = Stage::waiting;
    double offset = -200, offset2 = -200;  ///< Where the label and the title are across the view.
    double ysize = 1;                      ///< Half the band's height.
};

void show_level_name(Game& game, std::string_view level, std::string_view name) {
    // The texts are copied into the banner's own strings, so the caller's need not outlive the
    // call.
    auto& banner = game.create<level_name>(game.view.corner());
    banner.level = level;
    banner.name = name;
}

namespace {
const auto definition = define<level_name, Actor>("level_name")
                            .depth(depths::speech)
                            .setting("level", &level_name::level)
                            .setting("name", &level_name::name);
}

}  // namespace acornaut
