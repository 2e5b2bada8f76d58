#pragma once

#include "core/actor.h"

namespace acornaut {

/// The polar bear's shot: a spark that loops its way across the hall.
class pb_beam final : public Actor {
public:
    /// `push` times its speed is added in the forward half of each loop.
    void fly(int to_side, double push);

    void on_step() override;

private:
    int way = 1;
    double factor = 0;
};

}  // namespace acornaut
