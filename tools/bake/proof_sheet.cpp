/*
 * Draws a page of labelled sprites for looking at. Sprites are posed and rendered in parallel, and
 * each becomes a block with its zoom and grid of cells worked out. The blocks are then flowed into
 * rows, which gives the page its height, and only after that is the page created and painted. Each
 * cell shows the frame, the outline of its mask and a cross at the origin.
 */
#include "bake/proof_sheet.h"

#include <algorithm>
#include <numbers>

#include "bake/parallel.h"
#include "bake/pose.h"
#include "bake/raster.h"

namespace acornaut::bake {
namespace {

constexpr int page_width = 1600, gap = 6, label_height = 16, letter_width = 7;

/// One sprite's frames on the page.
struct Block {
    const SpriteSource* source;
    RenderedSprite rendered;
    std::string label;
    PixelArea shown;  ///< Picture, masks and origin.
    double zoom;
    int cell_width, cell_height, columns, width, height;
    int x = 0, y = 0;
};

// The block keeps a pointer to the source, so the caller's sprites must outlive it and stay where
// they are.
Block measure(const SpriteSource& source, RenderedSprite rendered, double zoom) {
    // Starting from zero keeps the origin in view, even when picture and masks lie far to one side
    // of it.
    int left = 0, top = 0, right = 0, bottom = 0;
    const auto include = [&](PixelArea area) {
        left = std::min(left, area.left);
        top = std::min(top, area.top);
        right = std::max(right, area.left + area.width);
        bottom = std::max(bottom, area.top + area.height);
    };
    const PixelArea picture = rendered.picture;
    include(picture);
    for (const auto& mask : source.masks) include(mask.area);

    Block block{&source, std::move(rendered)};
    block.label = source.name + " " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
    // One sprite pixel of room on every side.
    block.shown = {left - 1, top - 1, right - left + 2, bottom - top + 2};
    const int extent = std::max(block.shown.width, block.shown.height);
    // With a zoom of 4, a sprite 100 across is shown at 4, one of 200 at 2 and one of 400 at 780 /
    // 400 = 1.95. The outer min keeps a large sprite from being shown above the zoom asked for.
    block.zoom = std::min(zoom, extent > 380 ? 780.0 / extent : extent > 130 ? zoom / 2 : zoom);
    block.cell_width = int(block.shown.width * block.zoom) + 2;
    block.cell_height = int(block.shown.height * block.zoom) + 2;
    // As many cells as fit between the margins, but at least one and no more than there are
    // frames. Cells 400 wide give 1588 / 400 = 3 columns.
    block.columns = std::clamp((page_width - 2 * gap) / block.cell_width, 1, source.frames);
    block.width = std::max(block.columns * block.cell_width, int(block.label.size()) * letter_width);
    // The division rounds up, so that a last row that is partly filled counts: 7 frames in 3
    // columns take (7 + 2) / 3 = 3 rows.
    block.height = label_height + (source.frames + block.columns - 1) / block.columns * block.cell_height;
    return block;
}

/// Places the blocks like words on a page, and returns the page's height.
int flow(std::vector<Block>& blocks) {
    int x = gap, y = gap, bottom = gap;
    for (auto& block : blocks) {
        // A block too wide for the page still gets placed, because a row that is empty so far
        // never breaks. A new row starts below the tallest block above it.
        if (x > gap && x + block.width > page_width) {
            x = gap;
            y = bottom;
        }
        block.x = x;
        block.y = y;
        x += block.width + 2 * gap;
        bottom = std::max(bottom, y + block.height + gap);
    }
    return bottom;
}

// Only adds to the path; paint_frame strokes it. The ellipse is a unit circle drawn under a
// stretched scale, and that scale is undone before the stroke, so the line is equally thick all
// round.
void trace_mask(cairo_t* page, const MaskShape& mask) {
    const auto [left, top, width, height] = mask.area;
    if (mask.kind == MaskShape::Kind::rectangle) cairo_rectangle(page, left, top, width, height);
    if (mask.kind != MaskShape::Kind::ellipse) return;
    cairo_save(page);
    cairo_translate(page, left + width / 2.0, top + height / 2.0);
    cairo_scale(page, width / 2.0, height / 2.0);
    cairo_new_sub_path(page);
    cairo_arc(page, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(page);
}

void paint_frame(cairo_t* page, Block& block, int index) {
    cairo_save(page);
    // Frames fill the grid row by row: with 3 columns, frame 5 goes to column 2 of row 1, both
    // counted from 0.
    cairo_translate(page, block.x + index % block.columns * block.cell_width,
                    block.y + label_height + index / block.columns * block.cell_height);
    cairo_set_source_rgb(page, 0.52, 0.60, 0.68);
    cairo_rectangle(page, 0, 0, block.cell_width - 2, block.cell_height - 2);
    cairo_fill(page);
    cairo_scale(page, block.zoom, block.zoom);
    // From here on one unit is one sprite pixel and (0, 0) is the sprite's origin, so masks and
    // cross need no conversion.
    cairo_translate(page, -block.shown.left, -block.shown.top);

    if (const PixelArea picture = block.rendered.picture; picture.width > 0) {
        cairo_save(page);
        cairo_translate(page, picture.left, picture.top);
        // Frames are rendered master_scale times larger than sprite pixels, which this takes back.
        cairo_scale(page, 1.0 / master_scale, 1.0 / master_scale);
        cairo_set_source_surface(page, cairo_get_target(block.rendered.frames[index].painter().get()), 0, 0);
        cairo_paint(page);
        cairo_restore(page);
    }

    // Divided by the zoom, so that lines are one page pixel thick however large the sprite is
    // shown. The arms of the cross are sized the same way.
    cairo_set_line_width(page, 1 / block.zoom);
    // Masks repeat if there are fewer of them than frames: with 2 masks, frame 3 shows mask 1.
    if (const auto& masks = block.source->masks; !masks.empty()) trace_mask(page, masks[index % masks.size()]);
    cairo_set_source_rgba(page, 0, 1, 0.3, 0.7);
    cairo_stroke(page);

    const double arm = 4 / block.zoom;
    cairo_move_to(page, -arm, 0);
    cairo_line_to(page, arm, 0);
    cairo_move_to(page, 0, -arm);
    cairo_line_to(page, 0, arm);
    cairo_set_source_rgb(page, 1, 0, 1);
    cairo_stroke(page);
    cairo_restore(page);
}

}  // namespace

void write_proof_sheet(const std::filesystem::path& out, const std::vector<SpriteSource>& sprites,
                       DrawingLibrary& library, double zoom) {
    std::vector<Block> blocks(sprites.size());
    in_parallel(sprites.size(), [&](std::size_t i) {
        blocks[i] = measure(sprites[i], render_frames(pose_frames(sprites[i], library), sprites[i].box), zoom);
    });

    // flow also sets each block's place, so it must run before anything is painted.
    Image image(page_width, flow(blocks));
    const auto painter = image.painter();
    cairo_t* page = painter.get();
    cairo_set_source_rgb(page, 0.25, 0.28, 0.34);
    cairo_paint(page);
    cairo_select_font_face(page, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(page, 12);
    for (auto& block : blocks) {
        cairo_set_source_rgb(page, 1, 1, 1);
        cairo_move_to(page, block.x, block.y + label_height - 4);
        cairo_show_text(page, block.label.c_str());
        // Showing text leaves a current point behind it; the frames are to start with an empty
        // path.
        cairo_new_path(page);
        for (int i = 0; i < block.source->frames; ++i) paint_frame(page, block, i);
    }
    image.write_png(out);
}

}  // namespace acornaut::bake
