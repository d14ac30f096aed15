#pragma once
// Builds flat-shaded, vertex-coloured meshes from simple solids. Every face gets its own
// vertices and normal; faces are wound so cross(b - a, c - a) points out of the solid.
// Each solid is closed, so a model made of solids is closed as well.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace isles {

class MeshBuilder {
public:
    // A triangle taken as given; its normal follows the winding.
    void triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    // A triangle turned, if needed, so its normal points along outward.
    void facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward,
                const glm::vec4& color);
    // A planar quad a-b-c-d (in order around its edge), facing outward.
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec3& outward, const glm::vec4& color);

    // A box of the given size centred on the origin of at.
    void box(const glm::mat4& at, const glm::vec3& size, const glm::vec4& color);
    // A prism standing on the origin of at, along its +Y; a zero radius makes a cone.
    void prism(const glm::mat4& at, int sides, float radiusBottom, float radiusTop, float height,
               const glm::vec4& sideColor, const glm::vec4& capColor);
    // A roof-shaped wedge: base size.x by size.z on the origin of at, ridge along Z at height size.y.
    void wedge(const glm::mat4& at, const glm::vec3& size, const glm::vec4& slopeColor, const glm::vec4& endColor);
    // An icosphere on the origin of at. jitter moves each corner in or out by up to that share of
    // the radius (same seed, same shape); shade varies the colour of each face by up to that much.
    void icosphere(const glm::mat4& at, int subdivisions, float radius, const glm::vec4& color, float jitter = 0.0f,
                   std::uint64_t seed = 1, float shade = 0.0f);

    // Appends another mesh moved by at (its sub-meshes merge into the current one).
    void append(const MeshData& other, const glm::mat4& at);

    // Later faces go to a new sub-mesh (a new material slot).
    void newSubMesh();

    std::size_t triangleCount() const { return data_.indices.size() / 3; }
    MeshData build();

private:
    MeshData data_;
    std::uint32_t subMeshStart_ = 0;
};

} // namespace isles
