// The power-ups that give health.
#include "items/power_ups/healing.h"

#include "core/console/console.h"
#include "core/hero/hero.h"
#include "items/power_ups/power_up.h"
#include "sprites/core/effects.h"

namespace acornaut {

// All the healing happens in begin(). The 50 frames that follow only carry the flashing hearts and
// the sparkles, and finish() then clears the flash.
class item_heart final : public object_powerup {
public:
    item_heart() : object_powerup(Kind::heart, 50) {}

private:
    void begin() override { heal_fully(game()); }

    void act() override {
        flash_hearts(game());
        emit_healing_sparkles(game());
    }

    void finish() override { stop_flashing_hearts(game()); }
};

// The first heart comes after 20 frames and another every 200, so a full run of 1500 heals at
// about 20, 220 and so on up to 1420: eight times. Each heal() sets the timer for the next.
class item_regen final : public object_powerup {
public:
    item_regen() : object_powerup(Kind::regen, 1500) {}

private:
    // Numbering starts at 1 because 0 is `runs_out` in the base class.
    enum Timer : TimerId { heals = 1, flash_ends };
    static constexpr int flash_frames = 40;

    void begin() override { start(heals, 20); }

    void on_timer(TimerId timer) override {
        switch (timer) {
            case heals: return heal();
            case flash_ends: return stop_flashing_hearts(game());
            // `runs_out` has to reach the base class, or the power-up would never end.
            default: object_powerup::on_timer(timer);
        }
    }

    void act() override {
        if (running(flash_ends)) flash_hearts(game());
        emit_healing_sparkles(game(), running(flash_ends) ? 1 : 0.1);
    }

    void finish() override { stop_flashing_hearts(game()); }

    void heal() {
        // At full health nothing is added, but the blink, the sparkles and the sound still come.
        if (global().health < full_health(game())) global().health += health_per_heart;
        hero().blink_silently(flash_frames);
        emit_healing_sparkles(game(), 20);
        play(Sound::sound_fairy);
        start(flash_ends, flash_frames);
        start(heals, 200);
    }
};

class item_health final : public object_powerup {
public:
    item_health() : object_powerup(Kind::health, until_ended) {}

private:
    void begin() override {
        // Adds just the difference, so hearts that were missing stay missing. During a load,
        // health is left as it stands.
        if (!global().load) global().health += upgraded_health - normal_health;
    }

    void finish() override {
        // Health at or below zero is left alone, so that the end of the power-up cannot bring a
        // dead hero back.
        if (global().health > 0) global().health = normal_health;
    }
};

// No flag records the longer bar: it lasts exactly as long as an `item_health` exists.
int full_health(const Game& game) { return game.exists<item_health>() ? upgraded_health : normal_health; }

void heal_fully(Game& game) {
    game.global.health = full_health(game);
    game.hero().blink_silently(50);
    game.audio.play(Sound::sound_fairy);
}

Region around_hero(const Game& game) { return Region::around(game.hero().beside(0, -5), 5, 5); }

void emit_healing_sparkles(Game& game, double count) {
    static constexpr ParticleLook sparkle{.sprite = Sprite::s_glow,
                                          .colour = mix(colour::cyan, colour::white),
                                          .size = {0.3, 0.8},
                                          .life = {10, 20},
                                          .direction = heading::up,
                                          .speed = {1, 2}};
    game.emit(Layer::front, sparkle, around_hero(game), count);
}

void flash_hearts(Game& game) {
    double& flash = game.controller().healthblend;
    // Alternates between 0 and 0.7. An odd number of calls leaves the flash on, which is why those
    // who flash also call stop_flashing_hearts() when they finish.
    flash = flash > 0 ? 0 : 0.7;
}

void stop_flashing_hearts(Game& game) { game.controller().healthblend = 0; }

namespace {
const auto heart_definition = define<item_heart, object_powerup>("item_heart");
const auto regen_definition = define<item_regen, object_powerup>("item_regen");
const auto health_definition = define<item_health, object_powerup>("item_health");
}  // namespace

}  // namespace acornaut
