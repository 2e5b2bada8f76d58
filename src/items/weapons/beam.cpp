/*
 * Keeps a beam turned along its path and shedding its trail, and ends it in a firework, backed out
 * of any wall first.
 */
#include "items/weapons/beam.h"

namespace acornaut {

void Beam::fly(const ParticleLook& trail, double trail_radius) {
    point_ahead();
    emit(Layer::rear, trail, Region::around(position(), trail_radius, trail_radius), 4);
}

void Beam::burst() {
    Firework(game(), position(), colour_, colour_);
    destroy();
}

void Beam::hit_block(block&) {
    back_up_to_block();
    burst();
}

namespace {
const auto definition = define<Beam, Shot>("Beam");
}

}  // namespace acornaut
