#pragma once

#include <optional>

#include "core/body.h"

namespace acornaut {

/// The beaten boss. It falls, lies a moment, calls the tally, and is carried off on a stretcher.
class Victim final : public Body {
public:
    void hop_onto_stretcher();

    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;

private:
    enum class Stage { lying, waiting, hopping, carried };

    void fall();
    void call_for_help();

    Stage index = Stage::lying;
};

/// The two who carry the stretcher.
class Eteam final : public Actor {
public:
    void walk_off();
    /// How high over their feet the stretcher is in this frame of their walk. None when it stays where it was.
    std::optional<double> stretcher_height() const;

    void on_create() override;
    void on_animation_end() override;
    void on_timer(TimerId) override;
    void on_step() override;

private:
    enum class Stage { arriving, lifting, lowering, waiting, leaving };

    Stage index = Stage::arriving;
};

}  // namespace acornaut
