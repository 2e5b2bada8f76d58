/*
 * Builds small rooms for tests and plays the real game in them without a screen or speakers. A
 * TestRoom collects a plan; Play hands it to the game through Rooms, which otherwise reads the
 * game's own room files. Every helper that passes time ends in run, which sets the held keys and
 * advances the game frame by frame. Ears notes each sound that starts, and heard and each_heard
 * read those notes.
 */
#include "support/play.h"

#include "core/speech/dialog.h"
#include "flow/services.h"
#include "platform/host/content_folder.h"
#include "platform/rooms/room_files.h"

namespace acornaut {

TestRoom::TestRoom(Room stands_for, int width, int height) : room(stands_for), plan{.width = width, .height = height} {
    // The floor is 32 deep, from 208 to 240, which fills the default height exactly.
    place<console>({}).place<Hero>({96, floor_y}).fill<block>({0, floor_y}, width, 32);
}

TestRoom& TestRoom::without_floor() {
    plan.terrain.clear();
    return *this;
}

TestRoom& TestRoom::hero_at(Point at) {
    // Moves the hero that the constructor placed instead of adding a second one. The result of
    // find is used unchecked, so the plan must hold a Hero.
    std::ranges::find(plan.objects, type_of<Hero>(), &Placement::type)->at = at;
    return *this;
}

TestRoom& TestRoom::fill(TypeId type, Point corner, int width, int height) {
    // A last part narrower than a cell still gets a whole one, so terrain can reach past the
    // rectangle. A width or height of zero adds nothing.
    for (int y = 0; y < height; y += TerrainCell::size) {
        for (int x = 0; x < width; x += TerrainCell::size) plan.terrain.push_back({type, corner + Point{x, y}});
    }
    return *this;
}

TestRoom& TestRoom::place(TypeId type, Point at, Settings settings, Point scale) {
    plan.objects.push_back({.type = type, .at = at, .scale = scale, .settings = std::move(settings)});
    return *this;
}

bool MemoryStorage::write(const IniDocument& document) {
    // When locked, it keeps the earlier document and reports failure.
    if (writable) file = document;
    return writable;
}

class Play::Rooms final : public RoomSource {
public:
    explicit Rooms(std::optional<TestRoom> laid_out) : laid_out_(std::move(laid_out)) {}

    std::shared_ptr<const RoomPlan> plan_of(Room room) const override {
        if (!laid_out_) return files_.plan_of(room);
        return std::make_shared<RoomPlan>(room == laid_out_->room ? laid_out_->plan : TestRoom().plan);
    }

private:
    std::optional<TestRoom> laid_out_;
    // Set up even for a laid-out room, so the content folder is looked for in either case.
    RoomFiles files_{host::find_content_folder() / "rooms"};
};

// Only starts are noted; a sound that is stopped or faded soon after still counts as heard.
class Play::Ears final : public Mixer {
public:
    std::vector<std::pair<SoundId, Heard>> started;

    void start(Voice, SoundId sound, bool, double pitch, double gain) override {
        started.emplace_back(sound, Heard{pitch, gain});
    }
    void stop(Voice) override {}
    void set_pitch(Voice, double) override {}
    void fade(Voice, double, double) override {}
    void set_paused(Voice, bool) override {}
};

Play::Play(const TestRoom& room, const PlayOptions& options)
    : Play(std::make_shared<Rooms>(room), room.room, options) {}

Play::Play(Room room, const PlayOptions& options) : Play(std::make_shared<Rooms>(std::nullopt), room, options) {}

Play::Play(std::shared_ptr<Rooms> rooms, Room first, const PlayOptions& options)
    : rooms_(std::move(rooms)),
      ears_(std::make_shared<Ears>()),
      game({rooms_.get(), ears_.get(), &storage, options.touch_screen}, options.seed) {
    // The game holds raw pointers to the rooms, the ears and the storage, which is why the class
    // declares them before it. The save file must be in place before begin.
    storage.file = options.save_file;
    game.begin(first);
}

Object& Play::the(TypeId type) const {
    Object* object = game.first(type);
    if (!object) throw std::runtime_error("there is no " + std::string(type->name));
    return *object;
}

void Play::run(int frames, KeySet held) {
    // Replaces only the held keys; whatever else a test has set in input stays.
    input.down = held;
    for (int frame = 0; frame < frames; ++frame) game.advance(input);
}

void Play::tap(KeySet keys) {
    run(1, keys);
    run(1);
}

bool Play::until(const std::function<bool()>& condition, KeySet held, int most_frames) {
    // The condition is asked before each frame, so one that already holds costs no time, and once
    // more after the last.
    for (int frame = 0; frame < most_frames && !condition(); ++frame) run(1, held);
    return condition();
}

void Play::read_dialog() {
    for (int presses = 0; presses < 2000 && game.exists<dialog>(); ++presses) tap(Key::enter);
}

bool Play::read_until(const std::function<bool()>& condition, KeySet held, int most_frames) {
    for (int frame = 0; frame < most_frames && !condition(); ++frame) {
        // Enter goes down on even frames and up on odd ones, because a key held on would count as
        // pressed only once.
        const KeySet reading = frame % 2 == 0 ? KeySet(Key::enter) : KeySet();
        run(1, game.exists<dialog>() ? reading : held);
    }
    return condition();
}

bool Play::talk_until(const std::function<bool()>& condition, int most_frames) {
    for (int frame = 0; frame < most_frames; ++frame) {
        if (condition()) return true;
        // Refilled before every tap, so damage cannot add up over a long talk.
        global.health = normal_health;
        tap(frame % 2 ? Key::enter : KeySet());
    }
    return condition();
}

void Play::drop_hero_at(Point at) {
    hero().move_to(at);
    hero().pos = Pos::air;
    hero().velocity.set(0, 1);
    game.view.x = at.x - View::width / 2;
    game.view.y = at.y - View::height / 2;
    game.view.keep_inside(game.room_width(), game.room_height());
}

void Play::save() {
    // This only asks for the save; the frames after it let the game carry it out.
    save_soon(game);
    run(3);
}

void Play::die_and_return() {
    // Counts entries instead of comparing rooms, since he may well come back to the room he died
    // in.
    const long before = game.rooms_entered();
    hero().kill();
    if (!until([&] { return game.rooms_entered() != before; })) throw std::runtime_error("the hero did not come back");
}

int Play::heard(SoundId sound) const { return static_cast<int>(each_heard(sound).size()); }

std::vector<Play::Heard> Play::each_heard(SoundId sound) const {
    std::vector<Heard> each;
    for (const auto& [started, how] : ears_->started) {
        if (started == sound) each.push_back(how);
    }
    return each;
}

}  // namespace acornaut
