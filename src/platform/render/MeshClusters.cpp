/*
 * Cuts a large mesh into index ranges that can be culled one by one. Guard checks come first and
 * answer an empty list with the mesh untouched. Faces are then sorted by grid cell within each
 * sub-mesh, the index list is replaced, and only then are the bounding spheres measured, since
 * they read the new order.
 */
#include "platform/render/MeshClusters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace isles {

std::vector<MeshCluster> clusterMesh(MeshData& mesh) {
    std::vector<MeshCluster> clusters;
    if (mesh.triangleCount() < kClusterMinTriangles || mesh.indices.size() % 3 != 0) return clusters;
    // Each sub-mesh can fill up to 16 cells, so a mesh with more than four sub-meshes gets no
    // clusters.
    if (mesh.subMeshCount() * std::size_t(kClusterGrid * kClusterGrid) > 64) return clusters;
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size()) return clusters;
    const Bounds b = mesh.bounds();
    const glm::vec3 size = b.max - b.min;
    // The two widest axes span the grid.
    int axes[3] = {0, 1, 2};
    std::sort(axes, axes + 3, [&](int l, int r) { return size[l] > size[r]; });
    const int u = axes[0], v = axes[1];
    if (size[u] < kClusterMinSize) return clusters;
    const int cellsU = kClusterGrid;
    // Rows follow the aspect ratio, with a quarter row of slack: 40 by 22 gives ceil(2.2 - 0.25) =
    // 2 rows, and a zero width still gives one.
    const int cellsV = std::clamp(int(std::ceil(float(kClusterGrid) * size[v] / size[u] - 0.25f)), 1, kClusterGrid);

    // A face's cell from its centre, numbered along the snake: rows along v, every other row
    // walked backwards.
    auto cellOf = [&](std::size_t face) {
        glm::vec3 c(0.0f);
        for (int k = 0; k < 3; ++k) c += mesh.vertices[mesh.indices[face * 3 + std::size_t(k)]].position;
        c /= 3.0f;
        // A centre on the far edge would land in cell cellsU, hence the clamp.
        const int cu = std::clamp(int((c[u] - b.min[u]) / size[u] * float(cellsU)), 0, cellsU - 1);
        const int cv = size[v] > 0.0f ? std::clamp(int((c[v] - b.min[v]) / size[v] * float(cellsV)), 0, cellsV - 1) : 0;
        // With four columns, row 0 ends at cell 3 and the cell beside it in row 1 is 4.
        return cv * cellsU + (cv % 2 == 0 ? cu : cellsU - 1 - cu);
    };

    std::vector<std::uint32_t> reordered(mesh.indices.size());
    for (std::size_t s = 0; s < mesh.subMeshCount(); ++s) {
        const SubMesh range = mesh.subMesh(s);
        const std::size_t first = range.firstIndex / 3, count = range.indexCount / 3;
        std::vector<int> cell(count);
        std::vector<std::uint32_t> order(count);
        for (std::size_t f = 0; f < count; ++f) cell[f] = cellOf(first + f);
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t l, std::uint32_t r) { return cell[l] < cell[r]; });
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t f = order[k];
            for (std::size_t j = 0; j < 3; ++j) reordered[(first + k) * 3 + j] = mesh.indices[(first + f) * 3 + j];
            // Testing k == 0 starts a fresh cluster for each sub-mesh, so no cluster spans two;
            // empty cells get none.
            if (k == 0 || cell[f] != cell[order[k - 1]]) {
                MeshCluster c;
                c.subMesh = std::uint32_t(s);
                c.firstIndex = std::uint32_t((first + k) * 3);
                clusters.push_back(c);
            }
            clusters.back().indexCount += 3;
        }
    }
    mesh.indices = std::move(reordered);

    for (MeshCluster& c : clusters) {
        glm::vec3 lo(mesh.vertices[mesh.indices[c.firstIndex]].position), hi = lo;
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
            lo = glm::min(lo, mesh.vertices[mesh.indices[i]].position);
            hi = glm::max(hi, mesh.vertices[mesh.indices[i]].position);
        }
        c.centre = (lo + hi) * 0.5f;
        c.radius = glm::length(hi - lo) * 0.5f;
    }
    return clusters;
}

} // namespace isles
