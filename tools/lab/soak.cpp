// Random play, to shake out exceptions, runaway numbers and objects that pile up.
#include <iostream>

#include "core/game.h"
#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "lab/monkey.h"

namespace acornaut::lab {
namespace {

constexpr int frames_an_outing = 600, frames_between_pictures = 7;
constexpr std::size_t most_extra_objects = 2000;

/// Draws nothing, but holds the game to what a canvas is promised.
class StrictCanvas final : public Canvas {
public:
    void clear(Colour) override {}
    void sprite(SpriteId sprite, int frame, Point origin, const Style& style) override {
        const double all = origin.x + origin.y + style.scale.x + style.scale.y + style.rotation + style.alpha;
        if (frame < 0 || frame >= sprite->frames || !std::isfinite(all)) {
            throw std::runtime_error(std::string(sprite->name) + " is drawn with a value that makes no sense");
        }
    }
    void sprite_part(SpriteId picture, int frame, PixelArea, Point origin, const Style& style) override {
        sprite(picture, frame, origin, style);
    }
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex> vertices, bool) override {
        for (const Vertex& vertex : vertices) {
            if (!std::isfinite(vertex.at.x + vertex.at.y)) throw std::runtime_error("a shape is drawn nowhere");
        }
    }
};

void examine(const Game& game) {
    for (const Object& object : game.each<Object>()) {
        if (!std::isfinite(object.x + object.y))
            throw std::runtime_error(std::string(object.type()->name) + " is nowhere");
    }
    if (game.object_count() > game.plan().objects.size() + most_extra_objects)
        throw std::runtime_error("objects pile up");
    StrictCanvas canvas;
    game.draw(canvas);
    game.draw_overlay(canvas);
}

/// The first half of the frames is played from the room's start, the rest in outings from places all over it.
bool soak(const std::string& name, int frames, int seed) {
    Monkey monkey(seed);
    std::string start = "its start";
    int frame = 0;
    try {
        LabRooms rooms;
        const Room room = rooms.open(name);
        const auto plan = rooms.plan_of(room);
        for (int length = (frames + 1) / 2; frames > 0; frames -= length, length = std::min(frames, frames_an_outing)) {
            Game game({&rooms}, seed);
            game.begin(room);
            for (frame = 1; frame <= length; ++frame) {
                game.advance({.down = monkey.next_keys()});
                if (frame % frames_between_pictures == 0) examine(game);
            }
            const Point next = monkey.pick_start(*plan);
            rooms.move_hero(room, next);
            start = real_to_text(next.x) + "," + real_to_text(next.y);
        }
        return true;
    } catch (const std::exception& error) {
        std::cout << "FAILED " << frame << " frames from " << start << ": " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int soak_command(Arguments& arguments) {
    const int frames = arguments.number("--frames", 12000), seed = arguments.number("--seed", 1);
    int failures = 0;
    for (const auto& room : LabRooms().or_all(arguments.operands(0, SIZE_MAX))) {
        std::cout << room << ": " << std::flush;  // So that a crash shows where it happened.
        if (soak(room, frames, seed)) {
            std::cout << "ok\n";
        } else {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace acornaut::lab
