// The picture of a whole room, wrapped into strips with rulers.
#include <iostream>

#include "lab/commands.h"
#include "lab/key_script.h"
#include "lab/lab_rooms.h"
#include "lab/pictures.h"
#include "platform/host/content_folder.h"

namespace acornaut::lab {
namespace {

// All in pixels of the page. The widest strip is counted without its margins, which hold the
// rulers' ticks and figures.
constexpr int widest_strip = 1536, left_margin = 36, top_margin = 22, right_margin = 18;
constexpr int cell = TerrainCell::size;

// The first two names must match whole, so "owblock_ice" is not yellow but falls through to the
// suffix and comes out cyan.
Colour terrain_colour(std::string_view type) {
    if (type == "block") return colour::red;
    if (type == "owblock") return colour::yellow;
    return type.ends_with("_ice") ? colour::cyan : colour::magenta;
}

// Joins each point to the one before it; an empty list or a single point draws nothing, as when no
// trail was asked for.
void draw_line(const Painter& painter, std::span<const Point> points, Colour colour, double width) {
    for (std::size_t i = 1; i < points.size(); ++i) painter.line(points[i - 1], points[i], width, colour, colour);
}

/// Only the edges that no cell of the same type adjoins; of a ledge, only its top.
void outline_terrain(const Painter& painter, const RoomPlan& plan, double pen) {
    // The set gives a quick look at a cell's neighbours and drops duplicates. Places are compared
    // exactly, so neighbours must lie precisely one cell apart.
    std::set<std::tuple<TypeId, double, double>> cells;
    for (const auto& [type, at] : plan.terrain) cells.emplace(type, at.x, at.y);
    for (const auto& [type, x, y] : cells) {
        const Colour colour = terrain_colour(type->name);
        const auto edge = [&, type = type, at = Point(x, y)](Point way, Point from, Point to) {
            // A neighbour of another type does not count, so where two types meet, the border is
            // drawn from both sides, each in its own colour.
            if (cells.contains({type, at.x + way.x * cell, at.y + way.y * cell})) return;
            painter.rectangle(at + from, at + to, colour);
        };
        edge({0, -1}, {0, 0}, {cell, pen});
        if (type->name.starts_with("owblock") || type->name == "hangblock") continue;
        edge({0, 1}, {0, cell - pen}, {cell, cell});
        edge({-1, 0}, {0, 0}, {pen, cell});
        edge({1, 0}, {cell - pen, 0}, {cell, cell});
    }
}

void outline_objects(const Painter& painter, const Game& game, double pen) {
    TypeId last_named = nullptr;
    Point last_place;
    for (const Object& object : game.each<Object>()) {
        const Box box = object.box();
        // The box's right and bottom are its last pixels inside, so a box from 10 to 19 is
        // outlined from 10 to 20.
        const int right = box.right + 1, bottom = box.bottom + 1;
        const Point corners[]{
            {box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}, {box.left, box.top}};
        draw_line(painter, corners, colour::lime, pen);

        // Compares with the object just before, named or not, so a long row of one type gets a
        // single name as long as each lies within three cells of the last. A different type in
        // between starts the naming again.
        const bool in_a_row = object.type() == last_named && distance_between(object.position(), last_place) < 3 * cell;
        last_named = object.type();
        last_place = object.position();
        if (in_a_row) continue;
        painter.text(object.type()->name, {box.centre().x, box.top}, {.down = Align::end, .scale = {pen, pen}});
    }
}

void draw_rulers(const Painter& page, PixelArea strip, Point corner, int zoom, bool with_grid) {
    const int labelled = zoom > 1 ? 4 * cell : 8 * cell;
    const Point far = corner + Point{strip.width, strip.height} * zoom;
    // Rounds up to a multiple of the cell: a strip that begins one pixel past a cell's edge gets
    // its first mark at the next edge, and one that begins on an edge gets it there.
    const auto first_mark = [](int from) { return -floor_to_int(-1. * from / cell) * cell; };
    const TextStyle figures{.font = Font::font0, .outlined = false};

    for (int x = first_mark(strip.left); x <= strip.left + strip.width; x += cell) {
        const double at = corner.x + (x - strip.left) * zoom;
        page.rectangle({at, corner.y - (x % (4 * cell) ? 2 : 5)}, {at + 1, corner.y}, colour::white);
        if (x % labelled != 0) continue;
        page.text(std::to_string(x), {at, corner.y - 12}, figures);
        if (with_grid) page.rectangle({at, corner.y}, {at + 1, far.y}, colour::white, 0.25);
    }
    for (int y = first_mark(strip.top); y <= strip.top + strip.height; y += cell) {
        const double at = corner.y + (y - strip.top) * zoom;
        page.rectangle({corner.x - (y % (4 * cell) ? 2 : 5), at}, {corner.x, at + 1}, colour::white);
        // Heights are labelled twice as densely as widths, but the grid lines keep the same
        // spacing both ways.
        if (y % (labelled / 2) == 0) page.text(std::to_string(y), {left_margin / 2 - 2, at}, figures);
        if (with_grid && y % labelled == 0) page.rectangle({corner.x, at}, {far.x, at + 1}, colour::white, 0.25);
    }
}

/// Everybody awake, and nothing of what lies over the room: the HUD, speech, fades and darkness.
void clear_the_view(Game& game) {
    game.wake_all<Object>();
    for (Object& object : game.each<Object>()) {
        if (object.depth < depths::front_particles) object.visible = false;
    }
    game.view.shake = {};
}

// Takes the game by value, so replaying the keys leaves the caller's game where it was. Frames
// spent in another room add no points, but the replay goes on, and the trail resumes if the hero
// comes back.
std::vector<Point> trail_of(Game game, std::span<const KeySet> keys) {
    std::vector<Point> trail;
    const Room room = game.room();
    for (const KeySet held : keys) {
        game.advance({.down = held});
        const Object* hero = game.first(type_of<Hero>());
        if (hero && game.room() == room) trail.push_back(hero->position());
    }
    return trail;
}

}  // namespace

void save_map(const Game& original, const std::filesystem::path& out, const MapOptions& options) {
    Game game = original;
    clear_the_view(game);
    const PixelArea region = options.region.value_or(PixelArea{0, 0, game.room_width(), game.room_height()});
    // A region of 480 by 240 gives 1536 / 480 = 3. One wider than 1536 gives 0, which the clamp
    // below raises to 1. The region must not be empty, or this could divide by zero.
    const int fitting = widest_strip / std::max(region.width, region.height * 4 / 3);
    const int zoom = std::clamp(options.zoom > 0 ? options.zoom : fitting, 1, baked_scales.back());

    // A tall room is left in fewer, longer strips, so that the page stays about square.
    const int strips_needed = (region.width * zoom + widest_strip - 1) / widest_strip;
    // A region of 6000 by 240 at zoom 1 needs at least 4 strips to fit the width; the square root
    // gives 5, which is cut to 4.
    const int strips = std::clamp(whole(std::sqrt(1. * region.width / region.height)), 1, strips_needed);
    // Goes to the next whole cell even when the division is exact, so the strips together always
    // reach the region's right edge.
    const int strip_width = std::min(region.width, (region.width / strips / cell + 1) * cell);
    const int pitch = top_margin + region.height * zoom;

    Page page(left_margin + strip_width * zoom + right_margin, strips * pitch + top_margin / 2);
    host::SoftwareRenderer renderer(host::find_content_folder());
    for (int i = 0; i < strips; ++i) {
        const PixelArea strip{region.left + i * strip_width, region.top,
                              std::min(strip_width, region.width - i * strip_width), region.height};
        const Point corner{strip.left, strip.top}, size{strip.width, strip.height};
        renderer.begin_picture({strip.width, strip.height}, zoom);
        game.draw(renderer, corner, size);

        const Painter painter(renderer, corner, size, game.looks);
        // Measured in room pixels, so at zoom 4 half a pixel comes out two page pixels wide.
        const double pen = zoom > 1 ? 0.5 : 1;
        if (options.masks) {
            outline_terrain(painter, game.plan(), pen);
            for (const auto& [name, path] : game.plan().paths) draw_line(painter, path.outline(), colour::orange, pen);
            outline_objects(painter, game, pen);
        }
        draw_line(painter, options.trail, colour::magenta, 2 * pen);
        for (const Mark& mark : options.marks) {
            painter.circle(mark.at, mark.radius, mark.colour, 1, 2 * pen);
            if (mark.label.empty()) continue;
            painter.text(mark.label, mark.at + Point{mark.radius, -mark.radius},
                         {.down = Align::end, .scale = {pen, pen}});
        }

        // Each strip must be pasted before the next begin_picture, since they share one renderer.
        // The rulers follow, so that their grid lies over the pasted picture.
        page.paste(renderer.target(), left_margin, top_margin + i * pitch);
        draw_rulers(page.painter(), strip, {left_margin, top_margin + i * pitch}, zoom, options.masks);
    }
    page.save(out);
}

int map_command(Arguments& arguments) {
    MapOptions options{.masks = arguments.flag("--masks"), .zoom = arguments.number("--zoom", 0)};
    if (const auto region = arguments.numbers("--region", 4); !region.empty()) {
        if (region[2] < 1 || region[3] < 1) throw UsageError("the region is empty");
        options.region = {region[0], region[1], region[2], region[3]};
    }
    const auto keys = arguments.option("--keys");
    const int seed = arguments.number("--seed", 1);
    const auto operands = arguments.operands(2, 2);

    LabRooms rooms;
    std::vector<std::string> skipped;
    const Room room = rooms.open(operands[0], &skipped);
    for (const auto& error : skipped) std::cerr << error << '\n';

    Game game({&rooms}, seed);
    game.begin(room);
    // Traced before the extra step below, so the keys start from the room's very first frame.
    if (keys) options.trail = trail_of(game, read_keys(*keys));
    game.advance({});  // Many objects put up their parts in their first step.
    save_map(game, operands[1], options);
    // The map is saved even when lines were left out, but the exit code still tells of them.
    return skipped.empty() ? 0 : 1;
}

}  // namespace acornaut::lab
