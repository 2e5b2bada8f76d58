// The picture: backdrops, then everything else from the greatest depth to the smallest.
#include <variant>

#include "platform/painter.h"
#include "platform/world.h"

namespace acornaut {
namespace {

// One thing to be painted. It only points at its content, so a list of sheets must not outlive the
// drawing call that made it.
struct Sheet {
    int depth;
    std::variant<const Object*, const TileLayer*, const ParticleLayer*, const Backdrop*> content;
};

// Joins several lambdas into one callable, from which std::visit picks the one that takes the
// pointer at hand.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

void World::draw(Canvas& canvas, Point corner, Point size) const { draw(canvas, corner, size, nullptr); }

Snapshot World::snapshot(const Object& without) const {
    return Snapshot([&](Canvas& canvas) { draw(canvas, view.corner(), {View::width, View::height}, &without); });
}

void World::draw(Canvas& canvas, Point corner, Point size, const Object* without) const {
    // Seeded by the frame and kept apart from the world's own generators: drawing a frame twice
    // gives the same flicker and changes nothing in the run.
    Random flicker(static_cast<std::uint64_t>(frame_));
    const Painter painter(canvas, corner - view.shake, size, flicker);
    canvas.clear(scenery.colour);

    // At equal depth, the order here decides.
    std::vector<Sheet> sheets;
    for (const Object* object : population_.members(type_of<Object>())) {
        if (object->visible && object != without) sheets.push_back({object->depth, object});
    }
    for (const TileLayer& layer : scenery.tile_layers()) sheets.push_back({layer.depth, &layer});
    for (const ParticleLayer& layer : particle_layers) sheets.push_back({layer.depth, &layer});
    for (const Backdrop& backdrop : plan_->backdrops) {
        // Without a depth of its own, a backdrop sorts as the farthest thing there is and is
        // painted first.
        sheets.push_back({backdrop.depth.value_or(std::numeric_limits<int>::max()), &backdrop});
    }
    // Has to be stable. An object and a particle layer both at depth 5 keep the order in which
    // they were added, so the particles come out on top.
    std::ranges::stable_sort(sheets, std::greater{}, &Sheet::depth);

    const Overloaded draw_sheet{
        [&](const Object* object) { object->on_draw(painter); },
        [&](const TileLayer* layer) { layer->draw(painter, scenery.age()); },
        [&](const ParticleLayer* layer) { layer->draw(painter); },
        [&](const Backdrop* backdrop) { scenery.draw(*backdrop, painter, view.corner()); },
    };
    for (const Sheet& sheet : sheets) std::visit(draw_sheet, sheet.content);
}

// Laid out on the display from its top left corner, so neither the view's place nor its shake
// moves it. Depth plays no part here.
void World::draw_overlay(Canvas& canvas) const {
    Random flicker(static_cast<std::uint64_t>(frame_));
    const Painter painter(canvas, {}, display.size, flicker);
    for (const Object* object : population_.members(type_of<Object>())) {
        if (object->visible && object->type()->handles(Event::overlay)) object->on_draw_overlay(painter);
    }
}

}  // namespace acornaut
