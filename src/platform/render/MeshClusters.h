#pragma once
// Large meshes (a whole island with its shore, the sea) are seldom all in view. Such a mesh is cut
// into clusters: its faces are grouped by the cell of a coarse grid over its two widest axes, each
// group kept as one contiguous index range with a bounding sphere, so the draw list can leave out
// the ranges that lie outside the view and still draw the rest in a few calls. The cells follow a
// snake through the grid, so clusters in view tend to sit next to each other in the index list.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace isles {

struct MeshCluster {
    std::uint32_t subMesh = 0;
    std::uint32_t firstIndex = 0; // a range of whole faces inside the sub-mesh
    std::uint32_t indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// Meshes below this many faces, or smaller than this across, are drawn whole.
inline constexpr std::size_t kClusterMinTriangles = 512;
inline constexpr float kClusterMinSize = 16.0f;
// At most this many cells along each axis (64 clusters at most, one bit each).
inline constexpr int kClusterGrid = 4;

// Reorders the faces inside each sub-mesh (the faces and the sub-mesh ranges stay the same) and
// answers the clusters in index order; none for a mesh that is drawn whole.
std::vector<MeshCluster> clusterMesh(MeshData& mesh);

} // namespace isles
