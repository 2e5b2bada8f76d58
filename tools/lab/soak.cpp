// Random play, to shake out crashes, runaway numbers, objects that pile up and a hero who is never given back.
// Each room is soaked in a process of its own.
#include <iostream>
#include <sstream>

#include "flow/services.h"
#include "items/services.h"
#include "lab/commands.h"
#include "lab/lab_rooms.h"
#include "lab/monkey.h"
#include "lab/soak_watch.h"
#include "lab/workers.h"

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

void examine(const Game& game, Tally& tally) {
    for (const Object& object : game.each<Object>()) {
        if (!std::isfinite(object.x + object.y))
            throw std::runtime_error(std::string(object.type()->name) + " is nowhere");
    }
    tally.most_objects = std::max(tally.most_objects, game.object_count());
    if (game.object_count() > game.plan().objects.size() + most_extra_objects)
        throw std::runtime_error("objects pile up in " + where(game));
    StrictCanvas canvas;
    game.draw(canvas);
    game.draw_overlay(canvas);
}

/// What a shop, a prize or a checkpoint would do, now and then: items, ammunition, money, saving and loading, and a
/// death now and then to see him come back.
void meddle(Game& game, Random& random, Tally& tally, bool& saved) {
    Hero& hero = game.hero();
    if (game.change_pending() || !hero.in_control()) return;
    const Point at{hero.x, hero.y - 32};
    if (random.one_in(300)) {
        const auto kind =
            static_cast<Kind>(random.between(static_cast<int>(Kind::heart), static_cast<int>(Kind::vortex)));
        if (Item_check(game.global, kind)) {
            give_item(game, kind, 1, at, at);
            ++tally.gifts;
        }
    }
    if (random.one_in(300)) {
        constexpr Kind weapons[]{Kind::acorns,    Kind::thunder, Kind::bomb,        Kind::dog,  Kind::bubble,
                                 Kind::icebeam,   Kind::rocket,  Kind::dart,        Kind::trap, Kind::spike,
                                 Kind::magicbeam, Kind::zap,     Kind::force_cannon};
        const Kind kind = random.pick_from(weapons);
        if (Item_check(game.global, kind)) {
            give_item(game, kind, random.between(5, 40), at, at);
            ++tally.gifts;
        }
    }
    if (random.one_in(1500)) game.global.money += 100;
    if (random.one_in(1200)) {
        save_soon(game);
        saved = true;
        ++tally.saves;
    }
    if (saved && random.one_in(2400)) {
        GameLoad(game);
        ++tally.loads;
    } else if (random.one_in(3000)) {
        hero.die();
    }
}

/// The first half of the frames is played from the room's start, the rest in outings from places all over it, a
/// third of them by touch.
bool soak(const std::string& name, int frames, int seed, Tally& tally) {
    Monkey monkey(seed);
    std::string start = "its start";
    int frame = 0;
    try {
        LabRooms rooms;
        const Room room = rooms.open(name);
        const auto plan = rooms.plan_of(room);
        for (int length = (frames + 1) / 2; frames > 0; frames -= length, length = std::min(frames, frames_an_outing)) {
            const bool touch = tally.outings % 3 == 2;
            Game game({.rooms = &rooms, .touch_screen = touch}, seed + tally.outings);
            ++tally.outings;
            game.begin(room);
            game.global.lives = 5;
            Watch watch;
            Census census;
            // Most outings save early on, as a level's start would, so that a death brings him back there.
            bool saved = false;
            const int first_save = tally.outings % 4 == 0 ? length + 1 : 5;
            for (frame = 1; frame <= length; ++frame) {
                if (frame == first_save) {
                    save_soon(game);
                    saved = true;
                }
                meddle(game, monkey.random(), tally, saved);
                game.advance(monkey.next_input(game.display));
                ++tally.frames;
                watch.after_frame(game, tally);
                census.count(game);
                if (frame % frames_between_pictures == 0) examine(game, tally);
            }
            const Point next = monkey.pick_start(*plan);
            rooms.move_hero(room, next);
            start = real_to_text(next.x) + "," + real_to_text(next.y) + (touch ? " by touch" : "");
        }
        return true;
    } catch (const std::exception& error) {
        std::cout << "FAILED " << frame << " frames into outing " << tally.outings << " from " << start << ": "
                  << error.what() << '\n';
        return false;
    }
}

}  // namespace

int soak_command(Arguments& arguments) {
    const int frames = arguments.number("--frames", 32300), seed = arguments.number("--seed", 1);
    const int jobs = std::max(1, arguments.number("--jobs", 8));
    const auto rooms = LabRooms().or_all(arguments.operands(0, SIZE_MAX));
    std::cout << "soaking " << rooms.size() << " rooms, " << frames << " frames each, " << jobs << " at a time, seed "
              << seed << '\n';
    const auto failed = work_apart(rooms, jobs, [&](const std::string& room) {
        Tally tally;
        const bool ok = soak(room, frames, seed, tally);
        std::cout << (ok ? "ok, " : "after ") << tally.summary() << '\n';
        return ok;
    });
    return report_rooms(rooms, failed, "came through", "failed");
}

}  // namespace acornaut::lab
