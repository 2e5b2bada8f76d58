/*
 * Bakes small SVG fragments and checks the key poses, the picture's bounds and colours, the packed
 * sheet, the error texts and the cache. The fixture writes a fragment to a folder of the test's
 * own, opens it through a library, poses its frames and renders them, so the picture tests see a
 * sprite from end to end. The tests of refusals and of the oven call the later stages themselves.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "bake/animation.h"
#include "bake/pictures.h"
#include "bake/pose.h"
#include "bake/raster.h"
#include "bake/text.h"
#include "support/scratch_folder.h"

namespace acornaut::bake {
namespace {

class Bake : public testing::Test {
protected:
    std::filesystem::path draw(const std::string& name, const std::string& body) {
        return folder.write(name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>");
    }

    RenderedSprite render(const std::string& body) {
        // Takes the first sprite of the drawing; at() throws when the body defines none, which
        // fails the test.
        const SpriteSource sprite = library.open(draw("sprite.svg", body)).sprites().at(0);
        return render_frames(pose_frames(sprite, library), sprite.box);
    }

    ScratchFolder folder;
    DrawingLibrary library;
};

TEST_F(Bake, SamplesKeyPoses) {
    // A FramePosition is a frame and the number of frames. A single run reaches its end on the
    // last frame, so frame 3 of 4 is 3/3 of the way and gives 8. A repeating one leaves the end to
    // the next round: 3/4 of 8 is 6. A begin of -1s in a round of 2s adds half a round, and 1.25
    // wraps to 0.25, which gives 2.
    const struct {
        const char* animation;
        FramePosition frame;
        std::vector<double> expected;
    } cases[] = {
        {"<animate values='0;8'/>", {3, 4}, {8}},
        {"<animate values='0;8' repeatCount='indefinite'/>", {3, 4}, {6}},
        {"<animate values='0;8' repeatCount='indefinite' dur='2s' begin='-1s'/>", {3, 4}, {2}},
        {"<animate values='0;8;0' keyTimes='0;.25;1'/>", {1, 5}, {8}},
        {"<animate values='1;2;3' calcMode='discrete' repeatCount='indefinite'/>", {2, 3}, {3}},
        {"<animate values='#000;#ff8000'/>", {1, 3}, {128, 64, 0}},
        {"<animate values='M0 0h-2;M4-4h2'/>", {1, 3}, {2, -2, 0}},
        {"<animateTransform type='scale' values='1;3 5'/>", {1, 3}, {2, 3}},
        {"<animateTransform values='0;2 4' additive='sum'/>", {1, 3}, {9, 1, 2}},
    };
    for (const auto& [animation, frame, expected] : cases) {
        pugi::xml_document document;
        document.load_string(animation);
        // The base value counts only with additive='sum', where its 9 comes before the halfway
        // translation of 1 and 2. The comparison is exact, so the colour row also pins the
        // rounding: half of 255 must give 128.
        EXPECT_EQ(numbers_in(animated_value(document.first_child(), "rotate(9)", frame)), expected) << animation;
    }
}

TEST_F(Bake, PictureHoldsEveryFrameAndIgnoresThePageLayout) {
    draw("parts.svg", R"svg(<defs><linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect id="box" width="2" height="2" fill="url(#paint)"/></defs>)svg");
    // Frame 0 covers x -30 to -28 and y 0 to 2, frame 1 covers x 0 to 2 and y 70 to 72. The
    // picture is their union, 32 by 72, shared by both frames, so its corner is empty in frame 1.
    // The outer translation of 50 must not show in it.
    const auto sprite = render(R"svg(<defs><linearGradient id="paint"><stop stop-color="#00f"/></linearGradient></defs>
        <g transform="translate(50 50)" stroke="none"><g id="s" data-frames="2">
        <use href="parts.svg#box" x="-30" data-frame="0"/><use href="parts.svg#box" y="70" data-frame="1"/></g></g>)svg");

    EXPECT_EQ(sprite.picture.left, -30);
    EXPECT_EQ(sprite.picture.top, 0);
    EXPECT_EQ(sprite.picture.width, 32);
    EXPECT_EQ(sprite.picture.height, 72);
    EXPECT_EQ(sprite.frames[0].at(0, 0), 0xffff0000) << "a borrowed part keeps its own file's gradient";
    EXPECT_EQ(sprite.frames[1].at(0, 0), 0u);
}

TEST_F(Bake, AGlowIsNotClipped) {
    const auto sprite =
        render(R"svg(<filter id="f" x="-3" y="-3" width="7" height="7"><feGaussianBlur stdDeviation="5"/>
        </filter><g id="s"><circle r="5" filter="url(#f)"/></g>)svg");
    // The circle is 10 wide, and its filter region seven times that, from -35 to 35. A box taken
    // from the shape alone would cut the blur off.
    EXPECT_GT(sprite.picture.width, 26);
}

TEST_F(Bake, SheetsLeaveNoSeamOrDarkFringe) {
    const auto sprite = render("<g id='s'><rect width='2' height='2' fill='#fc0'/></g>");
    EXPECT_EQ(pack_sheet(sprite, true).shrunk(master_scale, 1).at(0, 0), 0xffffcc00);

    const auto file = folder.path() / "sheet.png";
    pack_sheet(sprite, false).shrunk(master_scale, 1).write_png(file);
    png_image png{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&png, file.c_str()));
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    pixels.resize(4);
    // The corner pixel has no opacity but must keep the fill, where #fc0 is 255, 204, 0. Were it
    // black, a renderer that blends neighbouring pixels would darken the sprite's edge.
    EXPECT_EQ(pixels, (std::vector<unsigned char>{255, 204, 0, 0}));
}

TEST_F(Bake, RefusesBadDrawingsWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='s'>\n<use href='#gone'/></g>", "bad.svg:3: there is no '#gone'"},
        {"<g id='s'><use href='#s'/></g>", "bad.svg:2: '#s' refers to itself"},
        {"<g id='s' data-frames='3' data-mask='rect 0 0 1 1;rect 0 0 2 2'/>", "bad.svg:2: data-mask must give one"},
        {"<g id='s'>\n<animate values='1;2' keyTimes='0'/></g>", "bad.svg:3: keyTimes and values differ"},
        {"<g id='taken'/>", "bad.svg:2: taken is also drawn in"},
        {"<g>\n</p>", "bad.svg:3: malformed XML"},
    };
    const auto good = draw("good.svg", "<g id='taken'/>");
    for (const auto& [body, expected] : cases) {
        // Each case rewrites bad.svg under the same name, so it needs a library that has not read
        // the earlier one.
        DrawingLibrary fresh;
        OutputFolder out(folder.path() / "out");
        try {
            bake_sprites(gather_sprites({good, draw("bad.svg", body)}, fresh), fresh, Oven(folder.path() / "cache"),
                         out);
            ADD_FAILURE() << "accepted " << body;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(Bake, TheOvenBakesARecipeOnceAndKeepsNoFailure) {
    const Oven oven(folder.path());
    int runs = 0;
    EXPECT_ANY_THROW(oven.result_of("a", [](const auto&) { throw std::runtime_error("burnt"); }));
    // The failed run of "a" must leave nothing behind: "a" then runs once, "b" once, and the last
    // "a" is taken from the oven, which makes two.
    for (const char* recipe : {"a", "b", "a"}) oven.result_of(recipe, [&](const auto&) { ++runs; });
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace acornaut::bake
