/*
 * Turns sprites and typefaces into packed PNG sheets. Both take the same path: they become a list
 * of SVG poses, one per frame, and bake_sheet joins these into a recipe, has the oven render it if
 * the cache lacks it, and copies the PNGs to the output folder. Sprites are first gathered from
 * all drawings and sorted, then baked in parallel, while typefaces are baked one after another and
 * also measured with Pango for their letter widths.
 */
#include "bake/pictures.h"

#include <pango/pangocairo.h>
#include <sstream>

#include "bake/parallel.h"
#include "bake/pose.h"
#include "bake/raster.h"
#include "bake/text.h"

namespace acornaut::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same markup is to give different pixels: it keeps old results in the cache from being used.
constexpr std::string_view recipe_version = "sheet 2";
constexpr const char* font_family = "Dosis";

std::string text_of(PixelArea area) {
    std::ostringstream text;
    text << area.left << ' ' << area.top << ' ' << area.width << ' ' << area.height;
    return text.str();
}

std::string png_for(int scale) { return std::to_string(scale) + ".png"; }

/// Writes a sheet at every scale, and returns the area that its frames cover.
PixelArea bake_sheet(std::string_view name, const std::vector<std::string>& poses, std::optional<PixelArea> box,
                     const Oven& oven, OutputFolder& out) {
    // The recipe must hold whatever decides the pixels, since an equal recipe is answered from the
    // cache without rendering. The name is left out, so two sprites with the same poses and box
    // share one result.
    std::string recipe = std::string(recipe_version) + (box ? text_of(*box) : "");
    for (const auto& pose : poses) recipe += pose;

    const fs::path result = oven.result_of(recipe, [&](const fs::path& folder) {
        const RenderedSprite rendered = render_frames(poses, box);
        // Written even for a sprite without ink, because the code below reads the area back from
        // this file whether the result is new or cached. It is four numbers in a row, such as "-3
        // -5 12 20" for left, top, width and height.
        write_if_changed(folder / "area", text_of(rendered.picture));
        // A width of 0 means that nothing is visible. No PNG is made then, and the copying below
        // is skipped by the same test.
        if (rendered.picture.width == 0) return;
        const Image sheet = pack_sheet(rendered, box.has_value());
        for (const int scale : baked_scales) sheet.shrunk(master_scale, scale).write_png(folder / png_for(scale));
    });

    PixelArea picture;
    if (!(std::istringstream(read_file(result / "area")) >> picture.left >> picture.top >> picture.width >>
          picture.height)) {
        throw ContentError(result, "is damaged: delete it");
    }
    if (picture.width > 0) {
        for (const int scale : baked_scales) out.copy(result / png_for(scale), sheet_file(name, scale));
    }
    return picture;
}

std::vector<std::string> glyph_poses(const Typeface& face) {
    // A stroke is centred on the letter's contour, so half of it falls inside. An outline of 3
    // needs a stroke 6 wide to reach 3 outward.
    const auto outline = "fill='#2b1b2e' stroke='#2b1b2e' stroke-linejoin='round' stroke-width='" +
                         std::to_string(2 * face.outline) + "'";
    std::vector<std::string> poses;
    // All the filled letters come first, then all the outlined ones in the same order. The outline
    // of character i is therefore frame Typeface::characters + i.
    for (const std::string& paint : {std::string("fill='#fff'"), outline}) {
        for (int i = 0; i < Typeface::characters; ++i) {
            std::ostringstream pose;
            pose << "<text y='" << face.baseline << "' font-family='" << font_family << "' font-weight='" << face.weight
                 << "' font-size='" << face.size << "' " << paint << ">&#" << Typeface::first_character + i
                 << ";</text>";
            poses.push_back(pose.str());
        }
    }
    return poses;
}

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;
using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

FontMetrics measure(const Typeface& face) {
    constexpr double em = 1000;       // Large, so that rounding to pixels does not count.
    constexpr double spacing = 0.02;  // In ems: outlined letters need a little air.
    constexpr double wider_blank = 0.06;

    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    // Without this check Pango would quietly substitute another font, and the sheets and widths
    // would be wrong with no error.
    if (!pango_font_map_get_family(fonts, font_family)) {
        throw std::runtime_error(std::string("the font ") + font_family + " is not installed");
    }
    const Owned<PangoContext> context(pango_font_map_create_context(fonts), g_object_unref);
    const Owned<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    const FontDescription font(pango_font_description_from_string(font_family), pango_font_description_free);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(face.weight));
    pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    FontMetrics metrics{float(face.line_height)};
    for (int i = 0; i < Typeface::characters; ++i) {
        const char character = char(Typeface::first_character + i);
        int width = 0;
        // The length of 1 is needed because a single char has no terminating zero.
        pango_layout_set_text(layout.get(), &character, 1);
        pango_layout_get_pixel_size(layout.get(), &width, nullptr);
        // Turns the width at 1000 pixels into one at the face's size. A letter 500 wide at size 40
        // advances (0.5 + 0.02) * 40 = 20.8, and a blank 250 wide advances (0.25 + 0.06) * 40 =
        // 12.4.
        metrics.advance[i] = float((width / em + (character == ' ' ? wider_blank : spacing)) * face.size);
    }
    return metrics;
}

}  // namespace

std::vector<SpriteSource> gather_sprites(const std::vector<fs::path>& files, DrawingLibrary& library) {
    // Opening the files here reports the faults of all of them together. The plain loop below then
    // collects the sprites in file order, whichever thread finished first.
    in_parallel(files.size(), [&](std::size_t i) { library.open(files[i]); });
    std::vector<SpriteSource> sprites;
    for (const auto& file : files) std::ranges::copy(library.open(file).sprites(), std::back_inserter(sprites));
    std::ranges::stable_sort(sprites, {}, &SpriteSource::name);
    // Sorting has put equal names side by side. As the sort is stable, the sprite from the later
    // file is the one refused, and the message points to the earlier one.
    if (const auto first = std::ranges::adjacent_find(sprites, {}, &SpriteSource::name); first != sprites.end()) {
        const auto& second = first[1];
        second.drawing->refuse(second.group, second.name + " is also drawn in " + first->drawing->path().string());
    }
    return sprites;
}

std::vector<BakedSprite> bake_sprites(const std::vector<SpriteSource>& sprites, DrawingLibrary& library,
                                      const Oven& oven, OutputFolder& out) {
    // Sized beforehand, so that each thread fills its own slot without a lock and the result keeps
    // the order of the sprites.
    std::vector<BakedSprite> baked(sprites.size());
    in_parallel(sprites.size(), [&](std::size_t i) {
        const SpriteSource& sprite = sprites[i];
        // The renderer's errors give only a reason, such as a picture that is too large. Here the
        // sprite's name and its place in the drawing are added.
        try {
            baked[i] = {sprite, bake_sheet(sprite.name, pose_frames(sprite, library), sprite.box, oven, out)};
        } catch (const std::invalid_argument& error) {
            sprite.drawing->refuse(sprite.group, sprite.name + ": " + error.what());
        }
    });
    return baked;
}

std::vector<FontMetrics> bake_fonts(const Oven& oven, OutputFolder& out) {
    std::vector<FontMetrics> metrics;
    for (const Typeface& face : typefaces) {
        metrics.push_back(measure(face));
        // The area returned is not needed: with a box given, the picture is that box, here the
        // face's cell.
        bake_sheet(face.sheet, glyph_poses(face), face.cell, oven, out);
    }
    return metrics;
}

}  // namespace acornaut::bake
