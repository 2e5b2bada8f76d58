// Drawing with the processor alone. SDL's own software renderer filters neither triangles nor their textures, and
// takes a temporary surface for every blended triangle, which is too slow for the darkness around a torch.
#pragma once

#include "platform/host/renderer.h"

namespace acornaut::host {

/// All surfaces here hold 0xAARRGGBB. A sheet's colours are premultiplied by alpha; a target is opaque.
struct RasterSheet {
    explicit RasterSheet(Owned<SDL_Surface> straight);

    Owned<SDL_Surface> surface;
    bool opaque = true;
};

void rasterise(const RasterSheet& sheet, const Stamp& stamp, SDL_Surface& target);
void rasterise(std::span<const Vertex, 3> triangle, bool additive, SDL_Surface& target);

}  // namespace acornaut::host
