// The power-ups that keep harm away: invincibility, and the shield that projectiles bounce off.
#include "core/hero/hero.h"
#include "items/power_ups/healing.h"
#include "items/power_ups/power_up.h"
#include "sprites/core/effects.h"
#include "sprites/items/companion.h"

namespace acornaut {

class item_invincibility final : public object_powerup {
public:
    item_invincibility() : object_powerup(Kind::invincibility, 1000) {}

private:
    static constexpr ParticleLook sparkle{.sprite = Sprite::s_glow,
                                          .colour = mix(colour::cyan, colour::white),
                                          .size = {0.3, 0.8},
                                          .life = {20, 30},
                                          .direction = {0, 360},
                                          .speed = {1, 2}};

    void begin() override { protect(); }
    void on_room_start() override { protect(); }
    void on_end_step() override { protect(); }

    void act() override {
        if (fire_mode_on()) return destroy();
        protect();
        flash_hearts(game());
        const bool flashes = frames_left(runs_out) > warning_frames;
        hero().tint = flashes && hero().tint == colour::white ? colour::blue : colour::white;
        emit(Layer::rear, sparkle, at_hero());
    }

    void finish() override {
        stop_flashing_hearts(game());
        if (hero().tint == colour::blue) hero().tint = colour::white;
        if (fire_mode_on() || hero().dead()) return;
        hero().special = Special::none;
        hero().hit = false;
    }

    bool fire_mode_on() const { return global().hyper > hyper_ready; }

    /// Again and again, since every dialog and every blink that ends resets the hero.
    void protect() {
        if (fire_mode_on() || hero().dead()) return;
        hero().special = Special::invincibility;
        hero().hit = true;
    }
};

/// The shield's disc, just in front of the hero, so that whatever stands in front of him hides it as it hides him.
class shield_disc final : public Actor {
public:
    double radius = 0, opacity = 0;

private:
    void on_draw(const Painter& painter) const override {
        painter.disc(position(), radius, colour::white, colour::magenta, opacity);
        painter.circle(position(), radius, colour::purple, opacity);
    }
};

class item_shield final : public object_powerup {
public:
    item_shield() : object_powerup(Kind::shield, 2000) {}

private:
    static constexpr TimerId pulse_turns = 2;
    static constexpr int pulse_frames = 10;

    void begin() override {
        start(pulse_turns, pulse_frames);
        on_end_step();
    }

    void on_timer(TimerId timer) override {
        if (timer != pulse_turns) return object_powerup::on_timer(timer);
        growth = -growth;
        start(pulse_turns, pulse_frames);
    }

    void act() override { radius += growth; }

    /// A new room has no disc yet: the shield outlives rooms, its disc does not.
    void on_end_step() override {
        move_to(hero().beside(0, -13));
        shield_disc* shown = find(disc);
        if (!shown) {
            shown = &create<shield_disc>(position());
            disc = *shown;
        }
        shown->move_to(position());
        shown->radius = radius;
        shown->opacity = alpha > 0 ? 0.5 : 0.1;
    }

    void finish() override { destroy(disc); }

    double radius = 13, growth = 0.25;
    Ref<shield_disc> disc;
};

namespace {
const auto invincibility_definition = define<item_invincibility, object_powerup>("item_invincibility");
const auto shield_definition =
    define<item_shield, object_powerup>("item_shield").mask(Sprite::s_shieldmask).depth(depths::fade + 1);
const auto disc_definition = define<shield_disc, Actor>("shield_disc").depth(depths::hero - 1);
}  // namespace

}  // namespace acornaut
