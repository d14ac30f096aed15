#pragma once
// The sky and the sea every scene is drawn in (the scene renderer's look).
#include <cstdint>

#include "platform/render/Image.h"
#include "platform/render/MeshData.h"

namespace isles::models {

// A flat square of water at y = 0 with uv = world position / uvTile, white (the material colours it).
MeshData waterPlane(float size = 200.0f, int cells = 20, float uvTile = 8.0f);
// A unit sphere for the sky material, seen from inside.
MeshData skyDome();
// A seamless ripple pattern for the water: r and g brightness at two scales, b a slope.
Image waterTexture(int size = 128, std::uint64_t seed = 1);

} // namespace isles::models
