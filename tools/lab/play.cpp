// A run with scripted keys, and pictures of it.
#include <fstream>
#include <iostream>

#include "core/hero/hero.h"
#include "core/presentation.h"
#include "lab/commands.h"
#include "lab/key_script.h"
#include "lab/lab_rooms.h"
#include "lab/listening.h"
#include "lab/pictures.h"
#include "platform/host/frame.h"
#include "platform/host/ini_file.h"

namespace acornaut::lab {
namespace {

/// Splits "WHEN:OUT.png".
std::pair<std::string, std::string> when_and_where(const std::string& text) {
    // The split is at the first colon, so the file name may hold colons of its own. Neither half
    // is checked here: the callers turn the first into numbers.
    const auto colon = text.find(':');
    if (colon == text.npos) throw UsageError("expected a colon and a file in " + text);
    return {text.substr(0, colon), text.substr(colon + 1)};
}

/// Several shots on one page, each with its frame and the hero's place.
class ContactStrip {
public:
    /// `as_in_window`: each shot is the whole window of the run, shrunk to fit, so that the touch controls, which
    /// stand where that window puts them, are seen; else the view alone, drawn at the shot's size.
    ContactStrip(const std::vector<int>& first_step_count, std::string out, bool as_in_window)
        : as_in_window_(as_in_window),
          first_(first_step_count[0]),
          step_(std::max(1, first_step_count[1])),
          count_(std::clamp(first_step_count[2], 1, most_shots)),
          columns_(count_ <= 4   ? std::min(count_, 2)
                   : count_ <= 9 ? 3
                                 : 4),
          shot_(count_ <= 4   ? SDL_Point{640, 480}
                : count_ <= 9 ? SDL_Point{512, 384}
                              : SDL_Point{384, 288}),
          page_(columns_ * (shot_.x + gap), (count_ + columns_ - 1) / columns_ * (shot_.y + caption)),
          out_(std::move(out)) {}

    // Works from the clamped count and step, so play_command runs just long enough for the shots
    // that fit on the page: 10,5,4 ends at frame 25.
    int last_frame() const { return first_ + (count_ - 1) * step_; }

    // Meant to be called for every frame, and passes over those that are not due. The range check
    // keeps the index below count_, so each shot has its cell: with 10,5,4 on two columns, frame
    // 20 has index 2 and goes to the second row, on the left.
    void consider(int frame, const Game& game, Camera& camera) {
        if (frame < first_ || frame > last_frame() || (frame - first_) % step_ != 0) return;
        const int index = (frame - first_) / step_;
        const int left = index % columns_ * (shot_.x + gap), top = index / columns_ * (shot_.y + caption);
        if (as_in_window_) {
            const Point window = game.display.size;
            // The smaller ratio keeps the window's proportions. A window of 1280 by 480 in a cell
            // of 640 by 480 shrinks by half to 640 by 240, and is pasted 120 pixels down to centre
            // it.
            const double shrink = std::min(shot_.x / window.x, shot_.y / window.y);
            const int width = whole(window.x * shrink), height = whole(window.y * shrink);
            page_.paste(camera.shoot(game, game.display),
                        {left + (shot_.x - width) / 2, top + caption + (shot_.y - height) / 2, width, height});
        } else {
            page_.paste(camera.shoot(game, host::display_for(shot_)), left, top + caption);
        }

        std::string label = "frame " + std::to_string(frame) + "   " + std::string(name_of(game.room()));
        // There may be no hero awake, as while a panel is open; the label then leaves out his
        // place.
        if (const Hero* hero = game.first<Hero>()) {
            label += "   hero " + std::to_string(whole(hero->x)) + ", " + std::to_string(whole(hero->y));
        }
        page_.painter().text(label, {left + gap, top + caption / 2}, {.across = Align::start, .scale = {1.2, 1.2}});
    }

    void save() const { page_.save(out_); }

private:
    // At the limit of 64 shots the page has 4 columns and 16 rows, 1552 by 4896 pixels.
    static constexpr int gap = 4, caption = 18, most_shots = 64;

    // These are initialised in the order they are declared: columns_ and shot_ need count_, and
    // page_ needs all three.
    bool as_in_window_;
    int first_, step_, count_, columns_;
    SDL_Point shot_;
    Page page_;
    std::string out_;
};

// The first entry is for frame 1. A file of keys wins over keys given on the command line.
std::vector<KeySet> take_keys(Arguments& arguments) {
    if (const auto file = arguments.option("--keys")) return read_keys(*file);
    return parse_keys(arguments.option("--press").value_or(""), "--press");
}

Display take_display(Arguments& arguments) {
    const auto size = arguments.numbers("--window", 2);
    if (size.empty()) return {};
    if (size[0] < 1 || size[1] < 1) throw UsageError("the window is empty");
    return host::display_for({size[0], size[1]});
}

// Without the option nothing is returned, and play_command leaves the game's own setting alone.
std::optional<Graphics> take_quality(Arguments& arguments) {
    static constexpr std::string_view levels[]{"low", "med", "high"};
    const auto word = arguments.option("--quality");
    return word ? std::optional(Graphics(setting_among(*word, levels))) : std::nullopt;
}

// The hero's place is passed in, since the game may have no hero awake to ask. The columns must
// stay in step with the header that play_command prints.
void print_trace(int frame, const Game& game, Point hero) {
    std::cout << frame << ',' << name_of(game.room()) << ',' << hero.x << ',' << hero.y << ',' << game.global.health
              << ',' << game.global.lives << ',' << game.global.money << '\n';
}

}  // namespace

int play_command(Arguments& arguments) {
    constexpr int shortest_run = 300;

    const auto keys = take_keys(arguments);
    // Grows to the last frame that the keys, the shots or the strip ask for.
    int frames_needed = int(keys.size());
    std::multimap<int, std::string> shots;
    for (const auto& text : arguments.repeated_option("--shot")) {
        const auto [when, out] = when_and_where(text);
        frames_needed = std::max(frames_needed, shots.emplace(whole_number(when), out)->first);
    }
    const bool trace = arguments.flag("--trace"), touch = arguments.flag("--touch"), draft = arguments.flag("--draft");
    Input input{.display = take_display(arguments)};
    std::optional<ContactStrip> strip;
    if (const auto text = arguments.option("--strip")) {
        const auto [when, out] = when_and_where(*text);
        // The part before the colon is wrapped as an option of its own, so that the usual parsing
        // reads its three numbers.
        strip.emplace(Arguments({"--strip", when}).numbers("--strip", 3), out,
                      touch || input.display.size != Display().size);
        frames_needed = std::max(frames_needed, strip->last_frame());
    }
    // A lone shot at frame 0 needs no frames, yet must not fall back to the shortest run; hence
    // the second test.
    const int frames = arguments.number("--frames", frames_needed > 0 || !shots.empty() ? frames_needed : shortest_run);
    const int seed = arguments.number("--seed", 1);
    const auto start = arguments.numbers("--at", 2);
    const auto quality = take_quality(arguments);
    const auto save = arguments.option("--save");
    const auto listen = arguments.option("--listen");
    const auto sounds = arguments.option("--sounds");

    // The game keeps pointers to the rooms, the file and the mixers, so all of them are declared
    // before it and outlive it.
    LabRooms rooms;
    std::vector<std::string> skipped;
    const Room room = rooms.open(arguments.operands(1, 1)[0], draft ? &skipped : nullptr);
    for (const auto& error : skipped) std::cerr << error << '\n';
    if (!start.empty()) rooms.move_hero(room, {start[0], start[1]});

    host::IniFile file(save.value_or(""));
    std::optional<Listener> ears;
    if (listen) ears.emplace(*listen);
    std::ofstream sound_file;
    if (sounds) sound_file.open(*sounds);
    // Checked before the run starts, so that a bad path does not cost a whole run.
    if (sounds && !sound_file) throw std::runtime_error("could not write " + *sounds);
    std::optional<SoundLog> sound_log;
    // With both options the game plays into the log, which is given the listener's mixer.
    if (sounds) sound_log.emplace(sound_file, ears ? ears->mixer() : nullptr);
    Game game({.rooms = &rooms,
               .mixer = sound_log ? &*sound_log
                        : ears    ? ears->mixer()
                                  : nullptr,
               .storage = save ? &file : nullptr,
               .touch_screen = touch},
              seed);
    // Frame 0 is pictured before any input reaches the game, so the display has to be set by hand.
    game.display = input.display;
    game.begin(room);
    if (quality) Graphics_set(game, *quality);

    Camera camera;
    host::NoticeBoard notices;  // Nobody answers them.
    Point hero;                 // Where he was last seen: he sleeps while a panel is open.
    if (trace) std::cout << "frame,room,x,y,health,lives,money\n";
    // Frame 0 is the room before any step, so a run of 10 frames advances 10 times and offers 11
    // moments to picture.
    for (int frame = 0; frame <= frames && !game.has_quit(); ++frame) {
        if (frame > 0) {
            // Set before the step, so that the log has the right number while the frame's sounds
            // are made.
            if (sound_log) sound_log->frame = frame;
            // With three entries, frames 1 to 3 use them and from frame 4 on nothing is held.
            input.down = frame <= std::ssize(keys) ? keys[frame - 1] : KeySet{};
            game.advance(input);
            if (ears) ears->hear_frame(game.frames_per_second);
            // Added after the step: while a frame runs, the log's clock shows when that frame
            // began.
            if (sound_log)
                sound_log->seconds += double(Listener::samples_a_frame(game.frames_per_second)) / Listener::rate;
            notices.take(game.notices);
            if (const Hero* awake = game.first<Hero>()) hero = awake->position();
            if (trace) print_trace(frame, game, hero);
        }
        while (const auto shot = shots.extract(frame)) camera.save_shot(game, shot.mapped(), &notices);
        if (strip) strip->consider(frame, game, camera);
    }
    // The strip and the sound are written before the check for missed shots, so a run that ends
    // early still leaves them.
    if (strip) strip->save();
    if (ears) ears->save();
    // Each shot taken was removed from the map, so what is left was never reached, and the first
    // key is the earliest. This happens when the game quits, or when --frames is 100 and a shot is
    // due at 150.
    if (!shots.empty()) throw std::runtime_error("the run ended before frame " + std::to_string(shots.begin()->first));
    return 0;
}

}  // namespace acornaut::lab
