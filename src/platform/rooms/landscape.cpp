/*
 * Gathers the terrain and scenery of a room's map and turns them into the terrain cells and tile
 * layers of a `RoomPlan`. What a cell does is kept in `floors_` and `climbs_`, apart from its
 * looks, which `layers_` holds by depth. Elements are applied in the order they are added, and
 * later ones replace or carve away earlier ones in the same cells. `finish` comes last: it closes
 * the tops of ladders, writes out the cells and has each layer dressed, when all neighbours are
 * known.
 */
#include "platform/rooms/landscape.h"

namespace acornaut {
namespace {

constexpr int size = TerrainCell::size;
constexpr std::string_view unseen = "none";

/// The hero shows faintly through the wall of a secret passage.
constexpr double secret_alpha = 0.7;

// Counts the polygon's edges to the right of the point; an odd number means inside. In a square
// from 0 to 32, the point (8, 8) has only the right edge beyond it. The polygon must not be empty.
bool encloses(const std::vector<Point>& polygon, Point point) {
    bool inside = false;
    for (Point from = polygon.back(); const Point to : polygon) {
        // Comparing both ends the same way counts a corner at the point's height once, and skips
        // level edges, which would divide by zero below.
        const bool crosses = (from.y > point.y) != (to.y > point.y);
        if (crosses && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

std::vector<Cell> cells_of_polygon(const MapElement& object) {
    const auto polygon = object.outline();
    if (polygon.size() < 3) object.refuse("a polygon needs three points");
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    std::vector<Cell> cells;
    // Starts on the grid line at or before the polygon's edge: from 20 the first cell is at 16. It
    // is taken if its middle, 24, lies inside.
    for (int y = floor_to_int(top.y / size) * size; y < bottom.y; y += size) {
        for (int x = floor_to_int(left.x / size) * size; x < right.x; x += size) {
            if (encloses(polygon, {x + size / 2, y + size / 2})) cells.push_back(Cell::at(x, y));
        }
    }
    return cells;
}

std::vector<Cell> take_cells(MapElement& object) {
    if (object.is_polygon()) return cells_of_polygon(object);
    const int width = whole(object.size().x), height = whole(object.size().y);
    if (width % size != 0 || height % size != 0) object.refuse("width and height must be multiples of 16");
    std::vector<Cell> cells;
    for (const Point place : object.take_places(object.position())) {
        // An element without extent still takes one cell along that axis.
        for (int y = 0; y < std::max(height, size); y += size) {
            for (int x = 0; x < std::max(width, size); x += size) {
                cells.push_back(Cell::at(whole(place.x) + x, whole(place.y) + y));
            }
        }
    }
    return cells;
}

Style take_style(MapElement& object) {
    return {.tint = object.take("tint", colour::white), .alpha = object.take("alpha", 1.)};
}

/// Repeats a tile over a rectangle. Along an axis of no extent it stays as it is.
void cover(Tile tile, Point extent, std::vector<Tile>& tiles) {
    const auto [left, top, width, height] = tile.sprite->picture;
    const Point first = tile.at - Point{extent.x > 0 ? left : 0, extent.y > 0 ? top : 0};
    const int across = extent.x > 0 ? whole(extent.x) : width, down = extent.y > 0 ? whole(extent.y) : height;
    for (int y = 0; y < down; y += height) {
        for (int x = 0; x < across; x += width) {
            tile.at = first + Point{x, y};
            tile.part = {left, top, std::min(width, across - x), std::min(height, down - y)};
            tiles.push_back(tile);
        }
    }
}

}  // namespace

bool crumbles(TypeId type) { return type->name.starts_with("fallplatform"); }

GroundLook Landscape::ground_look(const MapElement& object, const std::string& set, const Style& style) const {
    const auto look = GroundLook::of_set(set, style);
    // Dressing reads the fill's picture without a check, so no look may leave here without one.
    if (!look.fill) object.refuse("'" + set + "' is no terrain set: there is no sprite " + set + "_fill");
    return look;
}

SpriteId Landscape::strip_piece(const MapElement& object, const std::string& set, const std::string& piece) const {
    if (const SpriteId own = sprite_named(set + piece)) return own;
    // A set may lack a strip piece and borrow the theme's, but only if it has a fill of its own.
    // Otherwise a misspelt set would quietly look like the theme.
    const SpriteId borrowed = sprite_named(theme_ + piece);
    if (!borrowed || !sprite_named(set + "_fill")) object.refuse("there is no sprite " + set + piece);
    return borrowed;
}

void Landscape::carve(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        floors_.erase(cell);
        climbs_.erase(cell);
    }
}

void Landscape::add_terrain(MapElement& object) {
    const std::string& kind = object.kind();
    const auto cells = take_cells(object);
    const auto set = object.take("set", theme_);
    const Style style = take_style(object);
    // Looks belong to one depth, but `floors_` and `climbs_` know none: an element at any depth
    // replaces what the cell did before.
    Layer& layer = layers_[object.take("depth", tile_depth::terrain)];
    const auto paint = [&](auto& looks, auto look) {
        // `look` is a function so that an unseen set returns before any sprite is sought. The
        // cells keep their types and get no new looks.
        if (set == unseen) return;
        const auto chosen = look();
        for (const Cell cell : cells) looks.insert_or_assign(cell, chosen);
    };
    const auto strip = [&](const char* piece) {
        // `piece` is copied because it ends with this call, while the returned function runs
        // later. The rest are locals of `add_terrain`, which last long enough.
        return [&, piece] { return StripLook{strip_piece(object, set, piece), style}; };
    };
    const auto ground = [&] { return ground_look(object, set, style); };
    const auto occupy = [&](std::map<Cell, TypeId>& types) {
        const TypeId type = type_named(kind);
        if (!type) object.refuse("unknown type '" + kind + "'");
        for (const Cell cell : cells) types[cell] = type;
    };
    // Clears both kinds of look, so that a ledge placed over a block does not leave the block's
    // ground showing, or the other way round. Only this element's depth is cleared.
    const auto strip_floors = [&] {
        for (const Cell cell : cells) {
            layer.ground.erase(cell);
            layer.ledges.erase(cell);
        }
    };

    if (kind == "block" || kind == "block_ice") {
        strip_floors();
        occupy(floors_);
        paint(layer.ground, ground);
    } else if (kind == "owblock" || kind == "owblock_ice") {
        strip_floors();
        occupy(floors_);
        paint(layer.ledges, strip("_ledge"));
    } else if (kind == "ladder") {
        occupy(climbs_);
        paint(layer.ladders, strip("_ladder"));
    } else if (kind == "hangblock") {
        occupy(climbs_);
        paint(layer.bars, strip("_bar"));
    } else if (kind == "air") {
        strip_floors();
        carve(cells);
    } else if (kind == "secret") {
        carve(cells);
        paint(layer.ground, ground);
        // The veil repeats the wall's fill at another depth. `fill_tile` goes by the cell, so the
        // two patterns line up. It keeps the element's tint but not its alpha.
        const auto veil = ground_look(object, set, {.tint = style.tint, .alpha = secret_alpha});
        for (const Cell cell : cells) layers_[tile_depth::secrets].props.push_back(fill_tile(cell, veil));
    } else {
        object.refuse("'" + kind + "' is no kind of terrain");
    }
}

void Landscape::add_scenery(MapElement& object) {
    const std::string& kind = object.kind();
    if (kind != "air" && !sprite_named(kind + "_fill")) {
        const SpriteId sprite = sprite_named(kind);
        if (!sprite) object.refuse("'" + kind + "' is neither a sprite nor a terrain set");
        return add_props(object, sprite);
    }
    Ground& wall = layers_[object.take("depth", tile_depth::back_walls)].ground;
    // `ground_look` would refuse a kind without a fill, but here "air" may have none: its cells
    // are then just erased from the wall.
    GroundLook look = GroundLook::of_set(kind, take_style(object));
    if (object.take("plain", false)) look = {.fill = look.fill, .style = look.style};
    for (const Cell cell : take_cells(object)) {
        wall.erase(cell);
        if (look.fill) wall.emplace(cell, look);
    }
}

void Landscape::add_props(MapElement& object, SpriteId sprite) {
    Tile tile{.sprite = sprite,
              .frame = object.take("frame", 0.),
              .frame_speed = object.take("frame_speed", 0.),
              .style = take_style(object)};
    tile.style.additive = object.take("additive", false);
    const bool repeats = object.size() != Point{};
    // Scale, flip and rotation are read only for a single picture, since `cover` lays its copies
    // upright and unscaled.
    if (!repeats) {
        tile.style.scale = object.take("scale", Point{1, 1});
        if (object.take("flip", false)) tile.style.scale.x *= -1;
        tile.style.rotation = object.take("rotation", -object.attribute("rotation"));
    }
    // Without a width, `cover` would never get to the end of a row.
    if (sprite->picture.width == 0) object.refuse(object.kind() + " has no picture");

    auto& props = layers_[object.take("depth", tile_depth::props)].props;
    for (const Point place : object.take_places(object.position())) {
        tile.at = place;
        repeats ? cover(tile, object.size(), props) : props.push_back(tile);
    }
}

void Landscape::add_platform_tiles(const MapElement& object, const std::string& set, const Placement& placement) {
    const bool moves = placement.type->name == "moving_platform";
    if ((!moves && !crumbles(placement.type)) || set == unseen) return;
    // The scale counts cells: a platform 48 wide has scale 3 and gets three, while 2.5 is refused.
    if (!about(placement.scale.x, whole(placement.scale.x))) object.refuse("width must be a multiple of 16");

    const StripLook look{strip_piece(object, set, moves ? "_platform" : "_crumble")};
    const Cell first = Cell::at(whole(placement.at.x), whole(placement.at.y));
    // A map for this platform alone, so that it gets its own ends even where another one touches
    // it.
    Strips cells;
    for (int i = 0; i < whole(placement.scale.x); ++i) cells.emplace(first.beside(i, 0), look);
    dress_strips(cells, Run::across, layers_[tile_depth::platforms].props);
}

/// The hero can only step off a ladder's top onto a ledge, so one that ends in the open gets an unseen one.
void Landscape::top_ladders() {
    for (const auto& [cell, type] : climbs_) {
        const Cell above = cell.beside(0, -1);
        if (type->name != "ladder" || climbs_.contains(above) || floors_.contains(above)) continue;
        // The ledge shares the ladder's topmost cell, and `emplace` leaves a floor that is already
        // there. For a ladder at 32, 48 and 64 with nothing at 16, that is the cell at 32.
        floors_.emplace(cell, type_named("owblock"));
    }
}

void Landscape::finish(RoomPlan& plan) {
    // Must come before the cells are written, as it adds to `floors_`.
    top_ladders();
    for (const auto* cells : {&floors_, &climbs_}) {
        // A cell may be in both maps, as a ladder's top is, and then gives two entries, the floor
        // first.
        for (const auto& [cell, type] : *cells) plan.terrain.push_back({type, cell.corner()});
    }

    // Fetched before the loop because the lookup adds the layer if there is none.
    const Ground& solid = layers_[tile_depth::terrain].ground;
    for (const auto& [depth, layer] : layers_) {
        std::vector<Tile> tiles;
        dress_strips(layer.bars, Run::across, tiles);
        dress_strips(layer.ledges, Run::across, tiles);
        // Layers of greater depth drop their edges where the terrain's ground meets them. The
        // plan's width and height must be set by now, as they decide where ground runs on past the
        // border.
        dress_ground(layer.ground, depth > tile_depth::terrain ? &solid : nullptr, {plan.width, plan.height}, tiles);
        dress_strips(layer.ladders, Run::down, tiles);
        tiles.insert(tiles.end(), layer.props.begin(), layer.props.end());
        plan.tile_layers.push_back({.depth = depth, .tiles = std::make_shared<std::vector<Tile>>(std::move(tiles))});
    }
}

}  // namespace acornaut
