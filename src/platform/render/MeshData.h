#pragma once
// Triangle meshes as the CPU sees them. Flat-shaded meshes repeat a vertex for every face it
// touches, so each triangle carries its own normal.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace isles {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

// A range of indices drawn with one material slot.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    float radius() const { return glm::length(max - min) * 0.5f; }
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // triangles
    // Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;

    std::size_t triangleCount() const { return indices.size() / 3; }
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(std::size_t i) const {
        return subMeshes.empty() ? SubMesh{0, std::uint32_t(indices.size())} : subMeshes[i];
    }
    Bounds bounds() const;
};

} // namespace isles
