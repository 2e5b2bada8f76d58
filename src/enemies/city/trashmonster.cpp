// A bin whose tenant peeks out now and then, and snaps at a hero beside it. Its lid is safe to stand on.
// Its picture faces left.
#include "sprites/enemies/city/trashmonster.h"

#include "core/hero/hero.h"

namespace acornaut {

class Trashmonster final : public Actor {
public:
    void touch_hero(Hero& victim) {
        // Only the middle of the bite hurts. At 0.35 a step, a bite from the shut bin takes about
        // 6 steps to reach frame 2, then is dangerous for about 9.
        if (attacking() && at_least(frame, bite_begins) && below(frame, bite_ends)) victim.hurt();
    }

private:
    enum Timer : TimerId { gets_hungry, peeks };
    enum Frame { shut, peeking, bite_begins, bite_ends = 5 };
    static constexpr double height = 32;

    void on_create() override { lie_low(); }

    void on_step() override {
        if (!lid.is_set()) lid = lay<owblock>(*this, beside(-12, -height), 24);
        // A hero on the lid stands exactly at the height limit, which is left out, so he is not
        // bitten.
        const bool hero_beside = std::abs(hero().x - x) < 32 && hero().y > y - height && hero().y <= y + 3;
        if (hero_beside && !attacking() && !running(gets_hungry)) snap_at_hero();
    }

    void on_timer(TimerId timer) override {
        if (timer != peeks) return;
        face(-toward_hero());
        // The same timer opens and shuts the lid: a peek lasts 10 steps, and a hero closer than 10
        // pixels keeps it shut.
        if (about(frame, peeking) || gap_to(hero()) < 10) return lie_low();
        hold_frame(peeking);
        start(peeks, 10);
    }

    void on_animation_end() override {
        lie_low();
        play(Sound::sound_hit2, 1.3);
    }

    // Held frames have no speed, so a running animation is itself the sign of an attack.
    bool attacking() const { return frame_speed > 0; }

    void lie_low() {
        hold_frame(shut);
        start(peeks, random().between(100, 140));
    }

    void snap_at_hero() {
        face(-toward_hero());
        frame_speed = 0.35;
        start(gets_hungry, 40);
        // A peek that came due during the bite would hold a frame and stop it halfway. lie_low()
        // starts the timer again once the bite is over.
        cancel(peeks);
        play(Sound::sound_snap, 1.5);
    }

    Ref<owblock> lid;
};

namespace {
const auto definition = define<Trashmonster, Actor>("Trashmonster")
                            .sprite(Sprite::Trashmonster)
                            .depth(10)
                            .touches<Hero>(&Trashmonster::touch_hero);
}

}  // namespace acornaut
