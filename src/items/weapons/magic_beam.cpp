// The magic beam turns an enemy into coins, another enemy, a gift or a spin of the roulette.
#include "core/console/console.h"
#include "items/weapons/beam.h"
#include "sprites/core/effects.h"
#include "sprites/items/shots.h"

namespace acornaut {

// These classes are only named to pick a type to create, so their declarations are enough.
class Eikel;
class Fairy;
class Frog;
class Jackpot;
class Mushroom;
class Oneup;
class Wolf;

namespace {

constexpr Colour mint = Colour::hex(0x00ffb6);
constexpr ParticleLook twinkles = glitter(Sprite::s_twinkle, mint, {0.05, 0.1}, {20, 30});

}  // namespace

class Magicbeam final : public Beam {
public:
    Magicbeam() : Beam(mint) {}

private:
    enum class Outcome { coins, other_enemy, gift, roulette };

    void on_step() override { fly(twinkles, 2); }

    void hit_enemy(enemy& victim) override {
        // The twinkles and the sound come before the test, so an enemy that magic can't change
        // gets them too.
        emit(Layer::rear, twinkles, victim.box(), 20);
        play(Sound::sound_magic);
        if (victim.open_to(Harm::magic)) {
            // The replacement is placed by the victim's position, so it must be conjured before
            // the victim vanishes.
            conjure_in_place_of(victim);
            victim.vanish_as_killed();
        }
        burst();
    }

    void conjure_in_place_of(const enemy& victim) const {
        // Creatures and gifts appear 10 above the ground and not on it, while coins start at the
        // ground itself.
        const Point ground = victim.standing_place(Harm::magic), overhead = ground + Point{0, -10};
        switch (random().pick({Outcome::coins, Outcome::other_enemy, Outcome::gift, Outcome::roulette})) {
            // The sum is drawn afresh and has nothing to do with the coins that the victim
            // carries.
            case Outcome::coins: Coins(game(), ground, random().pick({1, 2, 3, 5})); break;
            case Outcome::other_enemy:
                // Only this outcome brings a new enemy into the room, so only here does the count
                // go up.
                ++controller().enemycount;
                create(random().pick({type_of<Eikel>(), type_of<Mushroom>(), type_of<Wolf>(), type_of<Frog>()}),
                       overhead);
                break;
            case Outcome::gift: create(random().pick({type_of<Fairy>(), type_of<Oneup>()}), overhead); break;
            // The roulette is placed from the victim itself, 40 above it, and not from its
            // standing place.
            case Outcome::roulette: create(type_of<Jackpot>(), victim.beside(-12, -40)); break;
        }
    }
};

namespace {
const auto definition = define<Magicbeam, Beam>("Magicbeam").sprite(Sprite::Magicbeam);
}

}  // namespace acornaut
