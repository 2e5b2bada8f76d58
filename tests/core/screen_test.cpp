// What lies over the picture: the HUD under the fades, the touch pad and the hint that shares the foot of the view.
#include "core/presentation.h"
#include "sprites/core/hud.h"
#include "sprites/core/touch_pad.h"
#include "support/play.h"

namespace acornaut {

// Declared here because inside the unnamed namespace it would be a different type.
class skip_cinematic;

namespace {

/// Keeps each picture and line of text that is drawn.
struct Drawing final : Canvas {
    struct Picture {
        SpriteId sprite;
        double alpha;
    };
    std::vector<Picture> pictures;
    std::vector<std::vector<Glyph>> texts;

    void clear(Colour) override {}
    // Kept in the order of drawing. Pictures drawn only in part go unrecorded, so alpha_of gives 0
    // for them too.
    void sprite(SpriteId sprite, int, Point, const Style& style) override { pictures.push_back({sprite, style.alpha}); }
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph> glyphs, bool, const Style&) override {
        // A span does not own its glyphs, so they are copied to outlast the call.
        texts.emplace_back(glyphs.begin(), glyphs.end());
    }
    void triangles(std::span<const Vertex>, bool) override {}

    /// 0 if it is not drawn.
    double alpha_of(SpriteId sprite) const {
        const auto found = std::ranges::find(pictures, sprite, &Picture::sprite);
        return found == pictures.end() ? 0 : found->alpha;
    }
};

// There are two separate drawings: the HUD and the hint are looked for in this one, the touch pad
// in that of overlay_of.
Drawing view_of(const Play& play) {
    Drawing drawing;
    play.game.draw(drawing, play.game.view.corner(), {View::width, View::height});
    return drawing;
}

Drawing overlay_of(const Play& play) {
    Drawing drawing;
    play.game.draw_overlay(drawing);
    return drawing;
}

/// The frame of the hearts stands for the whole HUD.
double hud_opacity(const Play& play) { return view_of(play).alpha_of(Sprite::s_health); }

TEST(Screen, TheHudFadesWithThePictureAndStaysClearInARoomThatRestsDim) {
    Play clearing(TestRoom().place<fade_in>({0, 0}));
    clearing.run(20);
    EXPECT_NEAR(hud_opacity(clearing), 0.5, 0.03) << "halfway out of the black that opens the room";
    clearing.run(40);
    EXPECT_EQ(hud_opacity(clearing), 1);
    // Full black is reached within 31 frames, so 15 is about halfway.
    fade(clearing.game, fade_in::Action::black_out);
    clearing.run(15);
    EXPECT_NEAR(hud_opacity(clearing), 0.5, 0.04) << "halfway to black";
    clearing.run(16);
    EXPECT_EQ(hud_opacity(clearing), 0) << "a black screen shows no HUD";

    Play dim(TestRoom().place<fade_in>({0, 0}, {{"number", "0.7"}}));
    dim.run(60);
    EXPECT_EQ(hud_opacity(dim), 1) << "the room is dim, not the HUD";
    // The room rests at 0.7 of black, so only 0.3 is left to go. The whole way takes about 30
    // frames, this part about 10, and the HUD is halfway after 5.
    fade(dim.game, fade_in::Action::black_out);
    dim.run(5);
    EXPECT_NEAR(hud_opacity(dim), 0.5, 0.06) << "it goes with the rest of the way to black";
    dim.run(5);
    EXPECT_EQ(hud_opacity(dim), 0);
}

TEST(Screen, TheTouchPadIsOnlyDrawnWhereItSteers) {
    Play playing(TestRoom(), {.touch_screen = true});
    playing.run(2);
    EXPECT_GT(overlay_of(playing).alpha_of(Sprite::s_gamepad), 0);
    // Escape opens the pause menu. The button has to be gone at once, while the pad itself is
    // looked for 12 frames later.
    playing.tap(Key::escape);
    EXPECT_EQ(overlay_of(playing).alpha_of(Sprite::s_buttonb), 0) << "not over the pause menu's veil";
    playing.run(12);
    EXPECT_EQ(overlay_of(playing).alpha_of(Sprite::s_gamepad), 0);

    Play over(TestRoom(Room::Level_go), {.touch_screen = true});
    over.run(2);
    EXPECT_EQ(overlay_of(over).alpha_of(Sprite::s_gamepad), 0) << "not over GAME OVER";
}

TEST(Screen, TheSkipHintStaysClearOfThePadInAnyWindow) {
    struct Case {
        Display window;
        bool lifted;
    };
    // Each picture is 4 to 3. At 700 by 700 it is 525 high, which leaves (700 - 525) / 2 = 87.5
    // above and below, too little to keep the pad off the hint's usual place.
    const Case cases[]{
        {{.size = {1280, 720}, .picture_corner = {160, 0}, .picture_size = {960, 720}}, false},
        {{.size = {700, 700}, .picture_corner = {0, 87.5}, .picture_size = {700, 525}}, true},
        {{.size = {1024, 768}, .picture_corner = {0, 0}, .picture_size = {1024, 768}}, false},
        {{.size = {600, 900}, .picture_corner = {0, 225}, .picture_size = {600, 450}}, false},  // Below the picture.
    };
    for (const Case& test : cases) {
        const std::string size =
            std::to_string(whole(test.window.size.x)) + "x" + std::to_string(whole(test.window.size.y));
        Play play(TestRoom().place<skip_cinematic>({0, 0}), {.touch_screen = true});
        // Set before the first frame, so that the frames and the drawing after them all work with
        // this window.
        play.input.display = test.window;
        play.run(130);  // Into the hint's fade.

        const auto texts = view_of(play).texts;
        // The hint is known by its first letter, P. The lookup needs at least one glyph in each
        // text, for it reads the front one.
        const auto found = std::ranges::find(texts, 'P', [](const auto& glyphs) { return glyphs.front().character; });
        ASSERT_NE(found, texts.end()) << size;
        const auto& hint = *found;
        const double height = metrics_of(Font::font0).line_height;
        // Reaches from the first pen position to the last, widened by 8 for the last letter and
        // one line high, which fits a hint on a single line.
        const Box covered = Box::between(hint.front().pen, hint.back().pen + Point{8, height});
        for (const Box& control : play.game.controller().pad_in_view()) {
            EXPECT_FALSE(covered.overlaps(control)) << size;
        }
        EXPECT_EQ(hint.front().pen.y < 230 - height, test.lifted) << size << ": at its place unless something is there";
    }
}

}  // namespace
}  // namespace acornaut
