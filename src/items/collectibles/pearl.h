#pragma once

#include "core/actor.h"

namespace acornaut {

/// Whoever runs a bonus stage, as its pearls see it.
class PearlCounter : public Actor {
public:
    /// A pearl has been taken. Returns how many that makes.
    virtual int count_pearl() = 0;
};

}  // namespace acornaut
