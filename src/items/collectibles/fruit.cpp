// The eight fruit, which fill the vimble meter and count toward the world's tally.
#include "sprites/items/fruit.h"

#include "core/console/console.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "items/collectibles/bell.h"
#include "items/power_ups/meter.h"

namespace acornaut {

// Declared by name alone, which is enough for the `exists` query in `collect`.
class item_multiplyer;

/// The apple, and the parent of all other fruit.
class score_apple : public Actor {
public:
    // The defaults describe the apple itself. Each of the other fruit passes its own worth and
    // spark colours here and adds no behaviour.
    explicit score_apple(int worth = 1, Colour first = colour::red, Colour second = colour::lime)
        : score_amount(worth), c1(first), c2(second) {}

    // Runs when the hero touches any fruit. Effects, counters and meter are dealt with while the
    // fruit still exists, and `destroy` comes last.
    void collect() {
        Fruitspark(game(), position(), c1, c2);
        remember();
        // The increment stands first in the condition, so it happens in every room. The hint needs
        // the count to reach exactly 1 in Level_1a; a first fruit taken elsewhere uses up that
        // chance.
        if (++global().statfruit == 1 && room() == Room::Level_1a) {
            Message(game(), "Collect fruit to fill up# your vimble meter");
        }
        ring_bell(*this);
        // At `hyper_ready` the meter is left alone, but the fruit has already been remembered,
        // counted and rung.
        if (global().hyper != hyper_ready) {
            controller().pulse_meter_icon();
            // A melon is worth 3, or 3 * 4 = 12 while a multiplyer exists. Only its presence
            // matters, so two of them would still give 12.
            fill_meter(game(), score_amount * (exists<item_multiplyer>() ? 4 : 1));
        }
        destroy();
    }

private:
    void on_create() override {
        frame_speed = 0;
        take_save_id();
    }

    void on_room_start() override {
        // Counted before the check below, so that fruit taken on an earlier visit still belongs to
        // the total.
        ++controller().fruitcount;
        if (remembered()) destroy();
    }

    void on_step() override {
        // The frame comes from the controller, which keeps all fruit in step; `frame_speed` is 0
        // so that they do not animate on their own.
        frame = controller().flicker;
        sleep_when_far_from_view(50);
    }

    int score_amount;
    Colour c1, c2;  ///< Of its sparks.
};

class score_berry final : public score_apple {
public:
    score_berry() : score_apple(1, colour::blue, colour::purple) {}
};

class score_banana final : public score_apple {
public:
    score_banana() : score_apple(1, colour::yellow, colour::white) {}
};

class score_orange final : public score_apple {
public:
    score_orange() : score_apple(1, colour::red, colour::orange) {}
};

class score_cherry final : public score_apple {
public:
    score_cherry() : score_apple(2, colour::red, colour::lime) {}
};

class score_strawberry final : public score_apple {
public:
    score_strawberry() : score_apple(2, colour::red, colour::yellow) {}
};

class score_pear final : public score_apple {
public:
    score_pear() : score_apple(2, colour::white, colour::green) {}
};

class score_melon final : public score_apple {
public:
    score_melon() : score_apple(3, colour::red, colour::green) {}
};

namespace {
// The touch handler is registered here alone. The definitions below name `score_apple` as parent
// and add just a sprite.
const auto apple = define<score_apple, Actor>("score_apple")
                       .sprite(Sprite::score_apple)
                       .depth(20)
                       .touches<Hero>(&score_apple::collect);
const auto berry = define<score_berry, score_apple>("score_berry").sprite(Sprite::score_berry);
const auto banana = define<score_banana, score_apple>("score_banana").sprite(Sprite::score_banana);
const auto orange = define<score_orange, score_apple>("score_orange").sprite(Sprite::score_orange);
const auto cherry = define<score_cherry, score_apple>("score_cherry").sprite(Sprite::score_cherry);
const auto strawberry = define<score_strawberry, score_apple>("score_strawberry").sprite(Sprite::score_strawberry);
const auto pear = define<score_pear, score_apple>("score_pear").sprite(Sprite::score_pear);
const auto melon = define<score_melon, score_apple>("score_melon").sprite(Sprite::score_melon);
}  // namespace

}  // namespace acornaut
