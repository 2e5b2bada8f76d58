/*
 * Tests what the host does around the game: keeping values in ini files, timing steps, gathering
 * keys, answering notices, and drawing and caching pictures in software. Drawing is checked on
 * small surfaces in memory whose pixels are compared with expected colours, with places worked out
 * separately, or with a second drawing done another way. Where two surfaces are compared, both
 * must start from the same background, and a further check makes sure that something was drawn.
 * Files that a test writes go to a scratch folder, while game pictures come from the real content
 * folder.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <numbers>

#include "platform/content_error.h"
#include "platform/host/content_folder.h"
#include "platform/host/controls.h"
#include "platform/host/ini_file.h"
#include "platform/host/notice_board.h"
#include "platform/host/pacer.h"
#include "platform/host/raster.h"
#include "platform/host/software_renderer.h"
#include "platform/painter.h"
#include "support/scratch_folder.h"

namespace acornaut::host {
namespace {

using namespace std::chrono_literals;

TEST(IniFile, ValuesComeBackExactlyAndForeignEntriesAreKept) {
    const ScratchFolder folder;
    IniFile file(folder.write("data.ini", "[Other]\nkey = plain\n"));
    auto document = file.read().value();
    EXPECT_EQ(document.text("Other", "key", ""), "plain");
    // Leading spaces, quotes, a line break, what looks like a section header, a backslash before
    // an n and a backslash at the very end: written as they stand, these would be trimmed, split
    // or misread on the way back.
    document.set("Data", "save", "  32 160 \"a\"\n[Data1]\\n\\");
    // The sum is 0.30000000000000004 as a double, so a file that kept fewer than 17 digits would
    // give back 0.3, which is another number.
    document.set("Data", "xpos", 0.1 + 0.2);
    ASSERT_TRUE(file.write(document));
    // Whole documents are compared, so the foreign entry under Other has to survive the writing as
    // well.
    EXPECT_EQ(file.read(), document);
}

TEST(IniFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const ScratchFolder folder;
    // The folder nowhere does not exist, so the file cannot even be created.
    EXPECT_FALSE(IniFile(folder.path() / "nowhere/data.ini").write({}));
    // A directory now stands where the file belongs, so the write has to fail although the folder
    // around it can be written to.
    std::filesystem::create_directory(folder.path() / "data.ini");
    EXPECT_FALSE(IniFile(folder.path() / "data.ini").write({}));
    // One entry is the directory made above; a half-written or temporary file left by either
    // attempt would make it more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Pacer, LateWakingDoesNotSlowTheGameAndAStallIsNotRacedAfter) {
    const Pacer::Clock::time_point start;
    Pacer pacer(start);
    // Each step is counted 5 ms after it was due. If the next were reckoned from the waking
    // instead of from the schedule, 300 steps would end 1.5 s late.
    for (int step = 0; step < 300; ++step) EXPECT_TRUE(pacer.count_step(pacer.next_step() + 5ms, 30));
    // 300 steps at 30 a second make 10 s; the millisecond allows for a thirtieth of a second not
    // being a whole number of clock ticks.
    EXPECT_LT(abs(pacer.next_step() - (start + 10s)), 1ms);

    int hurried = 0;
    // The clock stands still at 60 s while the schedule is at 10 s, so the loop counts the steps
    // that are taken at once to catch up.
    for (const auto now = start + 60s; pacer.next_step() <= now; ++hurried) pacer.count_step(now, 30);
    // Making up the whole 50 s would take about 1500 steps; the pacer must drop all but a bounded
    // few of them.
    EXPECT_EQ(hurried, 1 + Pacer::most_steps_behind);
}

TEST(Controls, ABriefTapCountsOnceAndLosingFocusLetsGo) {
    Controls controls;
    const auto key = [&](Uint32 type, SDL_Scancode code) {
        controls.handle({.key = {.type = type, .keysym = {code}}}, {});
    };
    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    // Space went down and up again before anyone asked, and must still be reported; otherwise a
    // tap shorter than a frame would be lost.
    EXPECT_EQ(controls.take().tapped, (KeySet{Key::space, Key::left}));
    // Taking the input uses up the taps but not the held keys: left has not been released, so it
    // stays down without counting as tapped again.
    const Input next = controls.take();
    EXPECT_EQ(next.down, Key::left);
    EXPECT_TRUE(next.tapped.empty());
    // No key-up for left is sent here. The loss of focus alone must release it, or the hero would
    // go on walking while the window is in the background.
    controls.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, {});
    EXPECT_TRUE(controls.take().down.empty());
}

TEST(NoticeBoard, TakesOnlyThePressThatAnswersIt) {
    NoticeBoard board;
    std::vector<Notice> notices{{"Hello"}, {"Rate it?", "Yes", "No"}};
    board.take(notices);
    // Enter is held as well as tapped, and right is held beside it, to see which keys the notice
    // takes for itself.
    Input input{.down = {Key::enter, Key::right}, .tapped = Key::enter};
    EXPECT_FALSE(board.answer(input));
    // Enter has to vanish from both sets, or the press that closes a notice would also act in the
    // game; right has nothing to do with the notice and passes through.
    EXPECT_EQ(input.down | input.tapped, Key::right);
    input = {.tapped = Key::enter};
    // The second notice offers a choice, and here answer() gives true where the plain greeting
    // gave false.
    EXPECT_TRUE(board.answer(input));
    // Both notices have been answered by now, so this press belongs to the game and must be left
    // in the input.
    input = {.tapped = Key::enter};
    board.answer(input);
    EXPECT_EQ(input.tapped, Key::enter);
}

TEST(SoftwareRenderer, TilesAndTrianglesLeaveNoSeamsAtAnyScale) {
    SoftwareRenderer renderer(find_content_folder());
    Random random;
    // The fractional 0.5 and 0.37 keep edges from falling neatly on whole pixels, which is where
    // rounding could open a seam.
    const Painter painter(renderer, {0.5, 0.37}, {100, 40}, random);
    // Gathers the different colours in the picture. It reads width times height pixels in one run,
    // which needs rows without padding between them, and masks off the top byte, which is no part
    // of the colour.
    const auto colours = [&] {
        const auto* pixels = static_cast<const Uint32*>(renderer.target().pixels);
        std::set<Uint32> seen;
        for (const Uint32 pixel : std::span(pixels, renderer.target().w * renderer.target().h))
            seen.insert(pixel & 0xffffff);
        return seen;
    };
    for (const int scale : baked_scales) {
        renderer.begin_picture({100, 40}, scale);
        // Blue lies under the tiles so that a pixel they fail to cover gives itself away.
        renderer.clear(colour::blue);
        painter.sprite(sprite_named("fields_fill"), 0, {0, 0});
        // The mirrored copy runs the other way from its place, so its edges are rounded from the
        // opposite side; they must meet their neighbours all the same.
        painter.sprite(sprite_named("fields_fill"), 0, {128, 0}, {.scale = {-1, 1}});
        // Red is in the third byte and blue in the lowest, so a pixel of bare background fails
        // this.
        for (const Uint32 colour : colours()) ASSERT_GT(colour >> 16, colour & 255) << "soil is redder than blue";

        renderer.clear(colour::white);
        // The farthest corner, (0, 40), is about 54 from the centre, so a disc of radius 90 covers
        // the whole picture. At half strength, a pixel painted by two triangles would be darker
        // and one missed by both would stay white, so a single colour proves that the triangles
        // meet exactly.
        painter.disc({50.3, 20}, 90, colour::black, colour::black, 0.5);
        EXPECT_EQ(colours().size(), 1);
    }
}

TEST(Rasterise, ClearSolidAndPartlyClearPixelsKeepTheirPlacesWhereverTheRowIsCutOrMirrored) {
    // Clear, solid red, half-clear green, solid blue, and clear again although white.
    const std::array<Uint32, 5> pixels{0x00000000, 0xffff0000, 0x8000ff00, 0xff0000ff, 0x00ffffff};
    auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, 5, 1, 32, SDL_PIXELFORMAT_ARGB8888), "no surface");
    std::memcpy(picture->pixels, pixels.data(), sizeof pixels);
    const RasterSheet sheet(std::move(picture));
    const auto target = own(SDL_CreateRGBSurfaceWithFormat(0, 6, 1, 32, SDL_PIXELFORMAT_RGB888), "no surface");

    // Over grey, the half-clear green gives 0x20 from the background in each channel and adds 0x80
    // to green, making 0x20a020. A magenta tint takes away all the green of the picture, which
    // leaves only the dimmed background, 0x202020.
    constexpr Uint32 grey = 0x404040, red = 0xff0000, green = 0x20a020, blue = 0x0000ff, dark = 0x202020;
    const Colour magenta{255, 0, 255};
    struct Case {
        int left;
        bool mirrored;
        Colour tint;
        bool additive;
        std::array<Uint32, 6> row;
    };
    // Cut two pixels at the left, the row begins with its third pixel, green. When added, solid
    // red gives 0xff4040, since red stops at 0xff instead of overflowing, and half-clear green
    // gives 0x40 + 0x80 = 0xc0.
    const Case cases[]{
        {0, false, colour::white, false, {grey, red, green, blue, grey, grey}},
        {-2, false, colour::white, false, {green, blue, grey, grey, grey, grey}},
        {3, false, colour::white, false, {grey, grey, grey, grey, red, green}},
        {0, true, colour::white, false, {grey, blue, green, red, grey, grey}},
        {-2, true, colour::white, false, {green, red, grey, grey, grey, grey}},
        {0, false, magenta, false, {grey, red, dark, blue, grey, grey}},
        {1, true, magenta, false, {grey, grey, blue, dark, red, grey}},
        {0, false, colour::white, true, {grey, 0xff4040, 0x40c040, 0x4040ff, grey, grey}},
    };
    for (const Case& example : cases) {
        SDL_FillRect(target.get(), nullptr, grey);
        // A negative width mirrors the picture, and the corner moves five to the right to make up
        // for it, so both ways cover the same pixels. With left at 1 the mirrored corner is at 6,
        // and red, the second pixel, lands at 4.
        const double width = example.mirrored ? -5 : 5;
        rasterise(sheet,
                  {.source = {0, 0, 5, 1},
                   .corner = {example.left + (example.mirrored ? 5. : 0.), 0},
                   .across = {width, 0},
                   .down = {0, 1},
                   .colours = example.tint,
                   .alpha = 1,
                   .additive = example.additive},
                  *target);
        std::array<Uint32, 6> row;
        // The top byte of this surface format is unused and may hold anything, so it is dropped
        // before comparing.
        std::ranges::transform(std::span(static_cast<const Uint32*>(target->pixels), 6), row.begin(),
                               [](Uint32 pixel) { return pixel & 0xffffff; });
        EXPECT_EQ(row, example.row) << "from " << example.left << (example.mirrored ? ", mirrored" : "");
    }
}

/// The sheet's four by four pixels at its corner, untinted, laid out from `corner` along `across` and `down`.
void draw_turned(const RasterSheet& sheet, Point corner, Point across, Point down, SDL_Surface& target) {
    rasterise(sheet,
              {.source = {0, 0, 4, 4},
               .corner = corner,
               .across = across,
               .down = down,
               .colours = colour::white,
               .alpha = 1,
               .additive = false},
              target);
}

TEST(Rasterise, ATurnedPictureLandsPixelForPixelWhereItsCentresFall) {
    // Four by four solid pixels, each its own colour, and a gutter.
    auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_ARGB8888), "no surface");
    // The pixels are numbered 1 to 16 within the four by four, and 16 times 0x0f is 0xf0, so no
    // channel carries into the next. The gutter is filled as well, so a read beyond the source
    // brings in a wrong colour rather than nothing.
    const auto colour_at = [](int column, int row) { return Uint32(0xff000000 | (row * 4 + column + 1) * 0x0f0b07); };
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The pitch counts bytes and may include padding, so it is divided by four to step by
            // rows of pixels.
            static_cast<Uint32*>(picture->pixels)[row * picture->pitch / 4 + column] = colour_at(column, row);
        }
    }
    const RasterSheet sheet(std::move(picture));
    const auto target = own(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888), "no surface");

    struct Case {
        Point corner, across, down;
        // Tells which pixel of the picture has to be found at a given pixel of the target.
        SDL_Point (*source_of)(int x, int y);
    };
    const Case cases[]{
        {{4, 0},
         {0, 4},
         {-4, 0},
         [](int x, int y) {
             // The centre of target pixel (0, 0) is (0.5, 0.5), an eighth along across and seven
             // eighths along down, which is column 0, row 3: the lower left pixel comes to the
             // upper left.
             return SDL_Point{y, 3 - x};
         }},  // A quarter turn clockwise.
        {{0, 4},
         {0, -4},
         {4, 0},
         [](int x, int y) {
             // Here target pixel (0, 0) is seven eighths along across and an eighth along down, so
             // it takes column 3, row 0.
             return SDL_Point{3 - y, x};
         }},  // And back.
    };
    for (const Case& example : cases) {
        SDL_FillRect(target.get(), nullptr, 0);
        draw_turned(sheet, example.corner, example.across, example.down, *target);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const SDL_Point from = example.source_of(x, y);
                EXPECT_EQ(static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] & 0xffffff,
                          colour_at(from.x, from.y) & 0xffffff)
                    << "at " << x << ", " << y << " across " << example.across.y;
            }
        }
    }
}

TEST(Rasterise, ATurnedOrMirroredPictureCoversJustThePixelsWhoseCentresFallInsideItWhereverItIsCut) {
    // Four by four of one colour, and a clear gutter that no pixel may take any of.
    constexpr Uint32 colour = 0xffc08040, background = 0x123456;
    auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_ARGB8888), "no surface");
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The gutter is clear black here, so blending any of it in would weaken or darken the
            // one colour at the edges.
            static_cast<Uint32*>(picture->pixels)[row * picture->pitch / 4 + column] =
                row < 4 && column < 4 ? colour : 0;
        }
    }
    const RasterSheet sheet(std::move(picture));
    const auto target = own(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888), "no surface");

    struct Case {
        const char* what;
        Point corner, across, down;
    };
    const Case cases[]{
        {"a quarter turn cut at the left", {3.3, -0.7}, {0, 6.2}, {-6.2, 0}},
        {"a quarter turn cut at the right and bottom", {9.6, 2.2}, {0, 6.2}, {-6.2, 0}},
        {"a mirrored turn cut at the top", {0.4, -3.1}, {0, 9.5}, {5.3, 0}},
        {"a mirrored turn cut at the bottom", {1.2, 6.1}, {0, -4.3}, {-3.3, 0}},
        {"a slant cut at the left", {-2.3, 1.1}, {5.2, 3}, {-3, 5.2}},
        {"a mirrored slant cut at the right", {4.7, 0.6}, {5.2, 3}, {3, -5.2}},
    };
    for (const Case& example : cases) {
        SDL_FillRect(target.get(), nullptr, background);
        draw_turned(sheet, example.corner, example.across, example.down, *target);
        const Point a = example.across, d = example.down;
        // Twice the signed area of a triangle on the two sides. It is negative for a mirrored
        // picture, and dividing by it below sets the signs of u and v right for both kinds.
        const double area = a.x * d.y - a.y * d.x;
        int covered = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const Point from = Point{x + 0.5, y + 0.5} - example.corner;
                // Solves centre = corner + u * across + v * down. In the first case pixel (2, 3)
                // has its centre at (2.5, 3.5), which is (-0.8, 4.2) from the corner; the area is
                // 38.44, so u is about 0.68 and v about 0.13, inside.
                const double u = (from.x * d.y - from.y * d.x) / area, v = (a.x * from.y - a.y * from.x) / area;
                // The distance to the nearest edge as a share of the picture's side: positive
                // inside, negative outside.
                const double margin = std::min({u, v, 1 - u, 1 - v});
                if (std::abs(margin) < 0.01) continue;  // On the edge, either is right.
                const Uint32 pixel = static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] & 0xffffff;
                EXPECT_EQ(pixel, margin > 0 ? colour & 0xffffff : background)
                    << example.what << ", at " << x << ", " << y;
                covered += margin > 0;
            }
        }
        // Together with the next line this makes sure that each case has pixels both inside and
        // outside among the 64, so that neither half of the comparison goes untested.
        EXPECT_GT(covered, 3) << example.what;
        EXPECT_LT(covered, 60) << example.what;
    }
}

TEST(Rasterise, TurnedAndStretchedPicturesComeOutTheSameWhenWorkedOutSeveralPixelsAtATime) {
    // A white shape that fades out, as smoke is, and a coloured picture of clear, solid and partly clear pixels; each
    // 23 by 17, away from the corner of a sheet whose width is no power of two, in a clear gutter. The shape is not
    // yet clear at its edges, where places outside it are clamped in.
    const SDL_Rect source{5, 3, 23, 17};
    // Builds a sheet with the picture at source and clear pixels around it; colour_at is asked
    // with places counted from the picture's own corner.
    const auto sheet_of = [&](auto colour_at) {
        auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, 37, 22, 32, SDL_PIXELFORMAT_ARGB8888), "no surface");
        for (int row = 0; row < 22; ++row) {
            for (int column = 0; column < 37; ++column) {
                const int x = column - source.x, y = row - source.y;
                static_cast<Uint32*>(picture->pixels)[row * picture->pitch / 4 + column] =
                    x >= 0 && x < source.w && y >= 0 && y < source.h ? colour_at(x, y) : 0;
            }
        }
        return RasterSheet(std::move(picture));
    };
    const RasterSheet white = sheet_of([](int column, int row) {
        // The fade is 255 in the middle and falls by 13 a column and 15 a row. Halfway down the
        // left edge it is still 255 - 11 * 13 = 112, so a place clamped wrongly there would show.
        const int fade = std::max(0, 255 - (std::abs(column - 11) * 13 + std::abs(row - 8) * 15));
        return Uint32(fade) << 24 | 0xffffff;
    });
    const RasterSheet coloured = sheet_of([](int column, int row) {
        // A step of one column moves three places on in the list, so clear, solid and partly clear
        // pixels stand side by side and get worked out together.
        const Uint32 alphas[]{0, 255, 90, 255, 200, 0, 255};
        return alphas[(column * 3 + row) % 7] << 24 | ((column * 0x0b1d07 + row * 0x17030b) & 0xffffff);
    });
    // Both kinds of sheet have to be recognised, or the loops below would not cover what they seem
    // to. The clear black gutter must not keep the first from counting as white.
    ASSERT_TRUE(white.white);
    ASSERT_FALSE(coloured.white);

    struct Shape {
        const char* what;
        Point corner, across, down;
    };
    const Shape shapes[]{
        {"upright, enlarged", {3.3, 2.6}, {51.7, 0}, {0, 38.2}},
        {"upright, shrunk and mirrored, cut at the left and top", {9.2, -1.4}, {-15.1, 0}, {0, 12.3}},
        {"a slight turn, enlarged and cut at the right", {12.5, 1.2}, {49.8, 4.4}, {-3.2, 36.1}},
        {"a third of a turn, shrunk", {30.1, 5.7}, {-9.4, 16.3}, {-12.1, -7}},
        {"a quarter turn, mirrored and cut at the bottom", {4, 20}, {0, 30}, {40, 0}},
        {"a steep slant, shrunk to a sliver", {20.2, 10.1}, {3.3, 11.9}, {-1.1, 0.8}},
    };
    const Corners tints[]{colour::white, Colour{96, 96, 96}, Colour{255, 128, 32}};
    const auto target_of = [] {
        auto target = own(SDL_CreateRGBSurfaceWithFormat(0, 48, 32, 32, SDL_PIXELFORMAT_RGB888), "no surface");
        auto* pixels = static_cast<Uint32*>(target->pixels);
        // A background that varies from pixel to pixel shows a blend that reads the wrong target
        // pixel, which one flat colour would hide.
        for (int i = 0; i < 48 * 32; ++i) pixels[i] = Uint32(i * 0x2f1b3 & 0xffffff);
        return target;
    };
    const auto untouched = target_of(), quick = target_of(), slow = target_of();
    const std::size_t bytes = std::size_t(quick->pitch) * quick->h;
    for (const RasterSheet* sheet : {&white, &coloured}) {
        for (const Shape& shape : shapes) {
            for (const Corners& tint : tints) {
                for (const double alpha : {1., 0.45}) {
                    for (const bool additive : {false, true}) {
                        const Stamp stamp{source, shape.corner, shape.across, shape.down, tint, alpha, additive};
                        // The targets are not cleared between stamps: each stamp lands on the
                        // result of those before. That works as long as both are equal beforehand,
                        // so the first difference has to end the test.
                        rasterise(*sheet, stamp, *quick);
                        rasterise(*sheet, stamp, *slow, Batching::off);
                        ASSERT_EQ(std::memcmp(quick->pixels, slow->pixels, bytes), 0)
                            << shape.what << (sheet == &white ? ", white" : ", coloured") << ", tint "
                            << int(tint.colours[0].g) << ", alpha " << alpha << (additive ? ", added" : "");
                    }
                }
            }
        }
        // Two targets that were never drawn on would be equal too.
        EXPECT_NE(std::memcmp(quick->pixels, untouched->pixels, bytes), 0);
    }
}

TEST(Rasterise, AStampThatMayTakeAnyTurnIsRoundedOnlyByAFewStepsAndPixels) {
    // A soft white blob, brighter toward its right and lower edges so that a wrong turn or mirror shows, 20 by 14 in a
    // clear gutter.
    const SDL_Rect source{1, 1, 20, 14};
    auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, 24, 18, 32, SDL_PIXELFORMAT_ARGB8888), "no surface");
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 24; ++column) {
            // The pixel's centre as a share of the source, from 0 at the left or top edge to 1 at
            // the right or bottom.
            const double x = (column - source.x + 0.5) / source.w, y = (row - source.y + 0.5) / source.h;
            const double inside = std::max(0., 1 - std::hypot(x - 0.5, y - 0.5) * 2);
            const bool in_source = x > 0 && x < 1 && y > 0 && y < 1;
            // Without the last factor the blob would look alike under mirrors and half turns. With
            // it, places a quarter and three quarters across at mid-height have an opacity of
            // about 60 and 92.
            static_cast<Uint32*>(picture->pixels)[row * picture->pitch / 4 + column] =
                Uint32(in_source ? 255 * inside * (0.2 + 0.5 * x + 0.3 * y) : 0) << 24 | 0xffffff;
        }
    }
    const RasterSheet sheet(std::move(picture));
    const auto target_of = [] {
        auto target = own(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888), "no surface");
        SDL_FillRect(target.get(), nullptr, 0x406080);
        return target;
    };
    const auto untouched = target_of(), rounded = target_of(), again = target_of(), exact = target_of();
    const std::size_t bytes = std::size_t(exact->pitch) * exact->h;
    // Gives the surface byte by byte, so that the differences below are measured for one channel
    // at a time.
    const auto pixels = [](const SDL_Surface& surface) {
        return std::span(static_cast<const std::uint8_t*>(surface.pixels), std::size_t(surface.pitch) * surface.h);
    };

    // Turned by whole steps of a 32nd of a turn, where only the size and place are rounded.
    const auto turned = [](double degrees, double width, double height) {
        // The side down is along turned by a further quarter, so the two are at right angles; a
        // negative height turns it round and mirrors the picture.
        const double angle = degrees * std::numbers::pi / 180;
        const Point along{std::cos(angle), std::sin(angle)};
        return std::pair(along * width, Point{-along.y, along.x} * height);
    };
    struct Shape {
        const char* what;
        Point corner;
        std::pair<Point, Point> across_and_down;
    };
    // One step is 11.25 degrees, so these angles are 4, 9, 17, 8 and 24 steps, and the turn itself
    // adds no rounding error.
    const Shape shapes[]{
        {"an eighth of a turn, enlarged", {20.3, 2.7}, turned(45, 40.6, 28.3)},
        {"past a quarter turn, mirrored", {40.1, 20.2}, turned(101.25, 30.2, -21.4)},
        {"upside down, cut at the top", {45.4, 20.2}, turned(191.25, 36.7, 25.5)},
        {"a quarter turn, mirrored and cut at the left", {-12.3, 6.1}, turned(90, 36.7, -25.5)},
        {"three quarters of a turn, cut at the right and bottom", {50.6, 50.1}, turned(270, 39.6, 27.7)},
    };
    for (const Shape& shape : shapes) {
        const auto [across, down] = shape.across_and_down;
        // Seen for the first time, it is drawn the exact way; it is kept to be rounded from the second time on.
        Stamp first{source, shape.corner, across, down, colour::white, 0.8, false};
        SDL_FillRect(exact.get(), nullptr, 0x406080);
        SDL_FillRect(rounded.get(), nullptr, 0x406080);
        rasterise(sheet, first, *exact);
        // Nothing but this flag differs between the two drawings, so the comparison is between the
        // exact way and the first sight of a stamp that may be rounded.
        first.any_turn = true;
        rasterise(sheet, first, *rounded);
        EXPECT_EQ(std::memcmp(rounded->pixels, exact->pixels, bytes), 0) << shape.what << ", seen for the first time";
        for (const Colour tint : {colour::white, Colour{40, 40, 40}}) {
            for (const bool additive : {false, true}) {
                Stamp stamp{source, shape.corner, across, down, tint, 0.8, additive};
                for (SDL_Surface* target : {exact.get(), rounded.get(), again.get()}) {
                    SDL_FillRect(target, nullptr, 0x406080);
                }
                rasterise(sheet, stamp, *exact);
                stamp.any_turn = true;
                rasterise(sheet, stamp, *rounded);
                // The stamp has been seen before the loop, so both of these drawings should be
                // rounded ones and agree to the byte, whatever the tint or the way of blending.
                rasterise(sheet, stamp, *again);
                const std::string what =
                    std::string(shape.what) + (tint.g == 40 ? ", tinted" : "") + (additive ? ", added" : "");
                ASSERT_EQ(std::memcmp(rounded->pixels, again->pixels, bytes), 0) << what << ": kept, then drawn again";
                ASSERT_NE(std::memcmp(rounded->pixels, untouched->pixels, bytes), 0) << what;
                int worst = 0, total = 0;
                for (std::size_t i = 0; i < bytes; ++i) {
                    // The bytes are widened to int before the subtraction, so a negative
                    // difference does not wrap round.
                    const int off = std::abs(pixels(*rounded)[i] - pixels(*exact)[i]);
                    worst = std::max(worst, off);
                    total += off;
                }
                // The limit on the worst byte catches a misplaced patch, while the limit on the
                // total catches a small error spread widely. The total counts untouched background
                // too.
                EXPECT_LE(worst, 12) << what;
                EXPECT_LE(total, int(bytes)) << what << ": off by more than one a channel on the whole";
            }
        }
    }

    // A sheared stamp is no picture turned and stretched: it is drawn the exact way, the second time too.
    Stamp sheared{source, {10.2, 4.4}, {30.5, 8.1}, {-2.2, 20.3}, colour::white, 1, false};
    SDL_FillRect(exact.get(), nullptr, 0x406080);
    rasterise(sheet, sheared, *exact);
    sheared.any_turn = true;
    // The second time is the one that matters, since that is when a stamp of a fitting shape would
    // be rounded.
    for (int time = 0; time < 2; ++time) {
        SDL_FillRect(rounded.get(), nullptr, 0x406080);
        rasterise(sheet, sheared, *rounded);
        EXPECT_EQ(std::memcmp(rounded->pixels, exact->pixels, bytes), 0) << "drawn " << time + 1 << " times";
    }
}

TEST(SheetCache, AWindowResizedBackToTheScaleItLeftLoadsNothingAndNeverHoldsThreeScales) {
    int prepared = 0;
    // An int stands in for the prepared sheet, so the counter tells how often the cache had to
    // load one.
    SheetCache<int> cache(find_content_folder(), [&](Owned<SDL_Surface>) { return ++prepared; });
    const SpriteId coin = sprite_named("s_coin");
    const auto draw_at = [&](int scale, Trim trim) {
        const SheetId sheet{coin->name, scale, {coin->picture.width, coin->picture.height, coin->frames}};
        // The sheet is preloaded in one picture and fetched in the next, so a sheet loaded ahead
        // must still be there when it is wanted.
        cache.next_picture();
        cache.preload({&sheet, 1});
        cache.next_picture();
        cache.get(sheet);
        cache.trim(trim);
    };
    // Scales 2 and 3 are loaded once each, and going back to 2 finds it still kept, so the count
    // stays at two.
    draw_at(2, Trim::to_the_latest);
    draw_at(3, Trim::keeping_the_scale_left);
    draw_at(2, Trim::keeping_the_scale_left);
    EXPECT_EQ(prepared, 2) << "back to the scale just left";
    EXPECT_EQ(cache.size(), 2u);
    draw_at(4, Trim::keeping_the_scale_left);
    EXPECT_EQ(prepared, 3);
    // Scale 2 was in use just before 4 and stays; 3 was left earlier and goes.
    EXPECT_EQ(cache.size(), 2u) << "the scale left before that has gone";
    draw_at(4, Trim::to_the_latest);  // A new room.
    EXPECT_EQ(cache.size(), 1u);
}

TEST(SoftwareRenderer, ADamagedPictureIsAnError) {
    const ScratchFolder content;
    // The file has the name the renderer looks for but holds no picture, which sets this apart
    // from a missing file.
    content.write(sheet_file("fields_fill", 1), "no picture");
    SoftwareRenderer renderer(content.path());
    renderer.begin_picture({64, 64}, 1);
    // The error has to come from drawing: making the renderer and beginning the picture stand
    // outside this check and must go through.
    EXPECT_THROW(renderer.sprite(sprite_named("fields_fill"), 0, {}, {}), ContentError);
}

}  // namespace
}  // namespace acornaut::host
