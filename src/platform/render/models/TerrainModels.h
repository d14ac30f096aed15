#pragma once
// Ground, water and sky.
#include <cstdint>

#include "platform/render/Image.h"
#include "platform/render/MeshData.h"

namespace isles::models {

// A 10 x 10 island tile centred on its origin: grass top at y = 0, a sandy beach sloping down
// past the edge and a rocky skirt below. Tiles side by side form one island.
MeshData islandTile(std::uint64_t seed = 1);
// A flat square of water at y = 0 with uv = world position / uvTile, white (the material colours it).
MeshData waterPlane(float size = 200.0f, int cells = 20, float uvTile = 8.0f);
// A unit sphere for the sky material, seen from inside.
MeshData skyDome();
// A soft dark disc to lay under characters (draw it transparent and unlit).
MeshData blobShadow(float radius = 0.45f);
// A seamless ripple pattern for the water: r and g brightness at two scales, b a slope.
Image waterTexture(int size = 128, std::uint64_t seed = 1);

} // namespace isles::models
