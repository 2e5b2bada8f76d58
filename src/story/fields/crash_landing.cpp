// World 1 opens: the hero's ship comes down burning, bounces, slides, flips over, and throws him out into the fields.
// Each stage ends at an impact, so the lie of the land times the whole scene.
#include "core/effects/remains.h"
#include "sprites/core/effects.h"
#include "sprites/story/ship.h"
#include "story/kit/scene.h"

namespace acornaut {

// hit_ground() moves the crash from one stage to the next, so the stages depend on the blocks the
// ship meets and not on a clock.
enum class CrashStage { falling, bounced, sliding, tumbling, wrecked };

class Ship_crash final : public Scene<CrashStage> {
public:
    void hit_ground(block& ground) {
        // exchange() stores this frame and returns the one before it. With two blocks touched in
        // frame 200, the first call sees an older number and goes on, and the second sees 200 and
        // returns; otherwise one landing could run through several stages at once.
        if (std::exchange(last_impact, world().frame()) == world().frame()) return;
        switch (index) {
            case falling: return bounce(ground);
            case bounced: return slide(ground);
            case sliding: return flip();
            case tumbling: return wreck(ground);
            case wrecked: return;
        }
    }

private:
    using enum CrashStage;
    enum Frame { burning = 1, broken = 2 };
    static constexpr TimerId smoulders = 1;
    static constexpr double keel = 20, glide_gravity = 0.2;
    static constexpr Colour earth = Colour::hex(0x411e14);

    void on_create() override {
        gravity = glide_gravity;
        velocity.set_x(15);
        hold_frame(burning);
    }

    void on_room_start() override {
        hide_hero();
        hero().move_to(position());
    }

    void direct() override {
        switch (index) {
            case falling: return trail(EffectSize::small, colour::light_grey, EffectSize::small, colour::white);
            case bounced: return trail(EffectSize::medium, colour::light_grey, EffectSize::small, colour::grey);
            case sliding:
                // Sliding has no gravity, so the ship would float on over an edge. With no block
                // within 5 below it, gravity returns, the sparks stop, and the next block it
                // touches flips it.
                if (!meets<block>(0, 5)) gravity = glide_gravity;
                if (gravity == 0) strike_sparks();
                return trail(EffectSize::medium, colour::dark_grey, EffectSize::medium, colour::grey);
            case tumbling:
                // A full turn takes 12 steps. wreck() sets the rotation back to 0, whatever angle
                // the ship lands at.
                rotation -= 30;
                return trail(EffectSize::medium, colour::dark_grey, EffectSize::medium, colour::black);
            case wrecked:
                // wreck() leaves the forward speed of 8 alone, and friction of 0.2 a step brings
                // it down to 1 in about 35 steps, so earth flies until the ship has nearly
                // stopped.
                if (velocity.x() > 1) plough();
                return teach_jumping();
        }
    }

    // Only wrecked is entered with a duration, so this runs once, 25 steps after the final impact,
    // and needs no switch.
    void on_beat() override {
        global().health = normal_health;
        destroy_all<movie>();
        show_level_name(game(), "Level 1", "Dididu fields");
        start_room_music(game());
        save_soon(game());
    }

    void on_side_timer(TimerId) override {
        // The timer is restarted before the view is checked, so the smoke comes back when the
        // wreck is in view again.
        start(smoulders, 2);
        if (far_from_view(100)) return;
        effect(Layer::rear, Effect::rising_smoke, EffectSize::small, colour::black, beside(-15, -10));
        effect(Layer::rear, Effect::rising_smoke, EffectSize::small, colour::light_grey, beside(15, 10));
    }

    void on_draw(const Painter& painter) const override {
        painter.sprite(sprite, frame, {whole(x), whole(y)}, style());
    }

    void bounce(const block& ground) {
        enter(bounced);
        y = ground.y - keel;
        velocity.set_y(-5);
        play(Sound::sound_bump4);
        strike_sparks();
    }

    void slide(const block& ground) {
        enter(sliding);
        // The ship is set down with its keel on top of the block. It must not still be touching
        // the ground after this, because while sliding the next touch, such as a rise ahead, is
        // the impact that flips it.
        y = ground.y - keel;
        gravity = 0;
        velocity.set(13, 0);
        play(Sound::sound_burn);
    }

    void flip() {
        enter(tumbling);
        gravity = 0.5;
        // Against gravity 0.5 a rise of 12 lasts 24 steps, or two full turns, before the ship
        // starts to fall.
        velocity.set(8, -12);
        play(Sound::sound_explosion2);
        effect(Layer::front, Effect::explosion, EffectSize::medium, colour::dark_grey, beside(20, 20));
    }

    void wreck(const block& ground) {
        enter(wrecked, 25);
        y = ground.y - 30;
        rotation = gravity = 0;
        friction = 0.2;
        velocity.set_y(0);
        hold_frame(broken);
        effect(Layer::front, Effect::explosion, EffectSize::medium, colour::dark_grey, beside(40, 20));
        Explode_nohit(game(), beside(40, 20));
        start(smoulders, 1);
        // wrecked no longer calls trail(), which until now moved the hero to the ship on every
        // step; that is what lets him fly clear.
        throw_hero_out();
    }

    void throw_hero_out() const {
        Hero& pilot = hero();
        pilot.give_back();
        pilot.move_to(beside(20, 0));
        pilot.launch(8, -6);
        pilot.pos = Pos::air;
        pilot.gravity = 0.5;
    }

    /// The hero rides inside, unseen, which is what makes the camera follow.
    void trail(EffectSize tail_size, Colour tail, EffectSize hull_size, Colour hull) const {
        hero().move_to(position());
        effect(Layer::rear, Effect::smoke, tail_size, tail, beside(-20, 0));
        effect(Layer::rear, Effect::smoke, hull_size, hull, position());
    }

    void strike_sparks() const { Firework(game(), beside(0, keel), colour::yellow, colour::yellow); }

    void plough() const {
        eikel_bounce& clod = create<eikel_bounce>(beside(20, 24));
        clod.sprite = Sprite::s_icepixel;
        clod.tint = earth;
        clod.set_scale(looks().real(0.5, 1.5));
        // Clods fly forward at 2 up to 2 more than the ship's speed: between 2 and 10 just after
        // the impact, and slower as it comes to rest.
        clod.velocity.set(looks().real(2, 2 + velocity.x()), looks().real(-6, -2));
    }

    // Called on every step once the ship is wrecked. The hints depend on the hero's x alone, in
    // two separate strips, so they are tied to the layout of this level and must move with it.
    void teach_jumping() const {
        const double place = hero().x;
        if (place > 3136 && place < 3200) {
            Message(game(), "Press and hold 'SPACE'#to jump higher", "Press and hold 'A'#to jump higher");
        } else if (place > 3408 && place < 3520) {
            Message(game(), "Press 'SPACE' again at the# highest point for maximum# double jump height",
                    "Press 'A' again at the# highest point for maximum# double jump height");
        }
    }

    // Starts at -1, which is no frame number, so the first impact is not mistaken for a repeat.
    long last_impact = -1;  ///< It touches several blocks at once, and that is one impact.
};

namespace {
const auto definition =
    define<Ship_crash, Cutscene>("Ship_crash").sprite(Sprite::s_ship).depth(5).touches<block>(&Ship_crash::hit_ground);
}

}  // namespace acornaut
