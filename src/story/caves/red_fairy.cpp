// Behind the dragon's pool the hero finds the red crystal again. Its fairy says where to go next, and lends him a boat.
#include "story/fields/crystal.h"
#include "story/kit/scene.h"

namespace acornaut {

// Boat and Greatfairy are reached only through type_of, so bare declarations are enough here.
class Boat;
class Greatfairy;

namespace {

// The order in which the scene plays: exploring, speaking and sailing wait for a condition in
// direct(), while the other four run for a set number of steps and end in on_beat().
enum class Stage { exploring, landing, rising, greeting, speaking, giving, sailing };

std::vector<Line> fairy_speech() {
    return {{"Oh, that's better! Do you know how cramped it is in a crystal?", type_of<Greatfairy>()},
            {"I am Ember, keeper of summers, sunsets and warm toast."},
            {"I've been dropped, drowned and sat on by a dragon."},
            {"And you swam all this way for me. With that scarf on!"},
            {.text = "Now listen, little gardener. This is important.", .pause = 40},
            {"The mole wants all three of us. With us he can switch off the day."},
            {"No daylight, no gardens. Not so much as a radish."},
            {"My sisters Moss and Brook fell beyond the haunted woods."},
            {"Follow the river and find them before he does."},
            {"Trust nobody who is too pretty. Present company excepted."},
            {"I'll ride in your pocket. And you shall ride in... a nut!"}};
}

}  // namespace

class cs_level3 final : public Scene<Stage> {
public:
    void on_create() override { global().totfruit = global().totenemies = 0; }
    void on_room_start() override { Music(game(), Sound::music_mystery, 0); }

private:
    static constexpr TimerId fairy_bobs = 1;

    // Assumes the crystal is in the room. free_fairy() therefore hides it instead of destroying
    // it, since give_crystal() and the shrinking in direct() still need it.
    Crystalitem& crystal() const { return *first<Crystalitem>(); }
    Object& fairy() const { return *first(type_of<Greatfairy>()); }

    void direct() override {
        if (index == Stage::exploring && hero().y > 208) {
            hero().take_over();
            enter(Stage::landing, 60);
        } else if (index == Stage::speaking && !talking()) {
            give_crystal();
        } else if (index == Stage::sailing && hero().x > 512) {
            global().save.clear();
            world().go_to(Room::Level_3cs2);
        }
        // From the very step it sets off in: twenty steps take it down to nothing as it reaches him.
        if (index == Stage::giving) crystal().set_scale(crystal().scale_x - 0.05);
    }

    void on_beat() override {
        if (index == Stage::landing) {
            // One pixel up a step for 60 steps lifts the crystal by 60 pixels before it breaks
            // open.
            crystal().velocity.set_y(-1);
            enter(Stage::rising, 60);
        } else if (index == Stage::rising) {
            free_fairy();
        } else if (index == Stage::greeting) {
            say(*this, fairy_speech(), Hold::lock);
            enter(Stage::speaking);
        } else {
            // The last branch stands for giving, the one timed stage not named above.
            conjure_boat();
        }
    }

    void on_side_timer(TimerId) override {
        // The fairy sets off downwards at 0.5 and turns round after every 20 steps, so she swings
        // over 10 pixels and comes back to where she appeared.
        fairy().velocity.scale(1, -1);
        start(fairy_bobs, 20);
    }

    void free_fairy() {
        Talk(game(), 1, 60);
        play(Sound::sound_diamond);
        Firework(game(), crystal().position(), colour::red, colour::white);
        crystal().visible = false;
        crystal().halt();
        Object& ember = create(type_of<Greatfairy>(), crystal().position());
        ember.face(-1);
        ember.velocity.set_y(0.5);
        start(fairy_bobs, 20);
        enter(Stage::greeting, 60);
    }

    void give_crystal() {
        // The timer has to stop before the fairy goes, because on_side_timer() reaches her through
        // fairy(), which does not check for null.
        cancel(fairy_bobs);
        play(Sound::sound_pop);
        play(Sound::sound_item);
        fairy().destroy();
        crystal().visible = true;
        // At 4 pixels a step for 20 steps it covers 80 pixels, in the same 20 steps that shrink
        // it.
        crystal().head_for(hero().position(), 4);
        enter(Stage::giving, 20);
    }

    void conjure_boat() {
        // The stage leaves giving below, so direct() no longer asks for the crystal destroyed
        // here.
        crystal().destroy();
        hero().give_back();
        Firework(game(), {304, 368}, colour::white, colour::purple);
        play(Sound::sound_diamond);
        create(type_of<Boat>(), {304, 340});
        enter(Stage::sailing);
    }
};

namespace {
const auto definition = define<cs_level3, Cutscene>("cs_level3");
}

}  // namespace acornaut
