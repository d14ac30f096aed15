#pragma once
// The ground of the islands. (The sky and the sea are the engine's: platform/render/EnvironmentMeshes.h.)
#include <cstdint>

#include "platform/render/MeshData.h"

namespace isles::models {

// A 10 x 10 island tile centred on its origin: grass top at y = 0, a sandy beach sloping down
// past the edge and a rocky skirt below. Tiles side by side form one island.
MeshData islandTile(std::uint64_t seed = 1);
// A whole island of cellsX by cellsZ ground cells (10 units each), centred on its origin: the grass
// covers every cell and swells out past the cells' edges into a rounded, uneven outline with a gentle
// relief; a sand beach slopes from there into the sea (below y = -0.35) and a rocky skirt goes on down.
MeshData islandLand(int cellsX, int cellsZ, std::uint64_t seed = 1);
// A soft dark disc to lay under characters (draw it transparent and unlit).
MeshData blobShadow(float radius = 0.45f);

} // namespace isles::models
