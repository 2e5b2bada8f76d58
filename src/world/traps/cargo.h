// The crates in the villains' hold: hurdles for the fleeing hero, which the robot behind him has to kick aside.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// Sends flying every crate at rest whose middle the kicker has passed. True if there was one.
bool kick_passed_cargo(const Actor& kicker);

}  // namespace acornaut
