// Moving and crumbling platforms. Their pictures are tiles of the room, which they take along.
#include "core/hero/hero.h"
#include "core/terrain/shuttle.h"

namespace acornaut {

class Boss_speeder;

namespace {

/// The tiles over an object's cells, from left to right.
class CarriedTiles {
public:
    void take(const Actor& owner) {
        for (int cell = 0; cell < whole(owner.scale_x); ++cell) tiles_.push_back(layer(owner).find(place(owner, cell)));
    }
    void bring(const Actor& owner) const {
        for (int cell = 0; cell < std::ssize(tiles_); ++cell) {
            if (tiles_[cell]) layer(owner).move(*tiles_[cell], place(owner, cell));
        }
    }
    void remove(const Actor& owner) const {
        for (const auto tile : tiles_) {
            if (tile) layer(owner).remove(*tile);
        }
    }

private:
    static TileLayer& layer(const Actor& owner) { return owner.world().scenery.tiles(depths::platform_tiles); }
    static Point place(const Actor& owner, int cell) { return owner.beside(TerrainCell::size * cell, 0); }

    std::vector<std::optional<TileLayer::TileId>> tiles_;
};

}  // namespace

class moving_platform final : public platform {
public:
    void touch_marker(turnblock& marker) {
        const double fall = velocity.y();
        if (running(just_turned) || !(fall > 0 ? y + 16 >= marker.box().top : fall < 0 && y > marker.y)) return;
        velocity.scale(1, -1);
        start(just_turned, 5);
    }

private:
    static constexpr TimerId just_turned = 0;

    void on_room_start() override { tiles.take(*this); }

    void on_step() override { turn_at_markers(*this); }

    void on_end_step() override {
        // Its picture only needs to keep up where the hero could see it.
        if (std::abs(x - hero().x) < 400 && std::abs(y - hero().y) < 480) tiles.bring(*this);
        platform::on_end_step();
    }

    CarriedTiles tiles;
};

/// Falls, waits out of sight, and comes back 200 frames after it fell.
class Crumbling : public owblock {
public:
    enum Timer : TimerId { returns, falls, spreads };

    bool resting() const { return position() == home && gravity == 0 && !running(falls); }

protected:
    void on_create() override { tiles.take(*this); }

    void on_timer(TimerId timer) override {
        if (timer == falls) {
            gravity = 0.2;
            start(returns, 200);
        } else if (timer == returns) {
            halt();
            move_to(home);
            tiles.bring(*this);
        }
    }

    void on_end_step() override {
        if (y != home.y) tiles.bring(*this);
    }

    void fall(double fastest) {
        if (gravity == 0) return;
        velocity.cap_fall(fastest);
        if (at_point<block>(beside(8, 16 + velocity.y()))) shatter();
    }

    /// Landed on a block: a puff where it broke, and out of the way until it comes back.
    void shatter() {
        if (gravity == 0) return;
        effect(Layer::rear, Effect::flare, EffectSize::small, colour::white, beside(8, 8));
        park();
    }

    /// Out of sight, where nothing stands on it and its tile is not seen.
    void park() {
        halt();
        move_to({-1000, -1000});
    }

    void crack(double pitch) const {
        if (!audio().playing(Sound::sound_crack)) play(Sound::sound_crack, pitch);
    }
    /// Sets off the crumbling platforms on either side. Unless `whatever_state`, only those at rest.
    void loosen_neighbours(int frames, bool whatever_state = false) const;

    CarriedTiles tiles;
};

/// Gives way under the hero, and takes its row with it.
class fallplatform final : public Crumbling {
    void on_step() override {
        fall(10);
        if (far_from_view(16) || !resting() || !hero().grounded() || !meets(hero(), 0, -4)) return;
        start(falls, 4);
        crack(looks().pick({0.9, 1., 1.1}));
    }

    void on_timer(TimerId timer) override {
        Crumbling::on_timer(timer);
        if (timer == falls) start(spreads, 3);
        if (timer == spreads) loosen_neighbours(4);
    }

    /// It fell out of the bottom of the room, where nobody sees it break.
    void on_outside_room() override {
        if (gravity == 0) return;
        if (room() != Room::Prologue_2 && !exists<Boss_speeder>()) return park();
        tiles.remove(*this);
        destroy();
    }
};

/// Falls once, when something sets `active`.
class fallplatform_act final : public Crumbling {
    void on_step() override {
        fall(8);
        if (active != 1) return;
        active = 2;
        crack(1);
        start(falls, 2);
    }

    void on_timer(TimerId timer) override {
        Crumbling::on_timer(timer);
        if (timer == falls) loosen_neighbours(2, true);
    }

    void on_outside_room() override {
        if (gravity != 0) start(returns, 200);
        shatter();
    }
};

void Crumbling::loosen_neighbours(int frames, bool whatever_state) const {
    for (const double across : {18, -2}) {
        auto* neighbour = at_point<fallplatform>(beside(across, 2));
        if (neighbour && (whatever_state || neighbour->resting())) neighbour->start(falls, frames);
    }
}

namespace {

const auto moving_definition =
    define<moving_platform, platform>("moving_platform").touches<turnblock>(&moving_platform::touch_marker);
const auto crumbling_definition = define<Crumbling, owblock>("Crumbling");
const auto trodden_definition = define<fallplatform, Crumbling>("fallplatform");
const auto triggered_definition = define<fallplatform_act, Crumbling>("fallplatform_act");

}  // namespace
}  // namespace acornaut
