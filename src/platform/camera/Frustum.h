#pragma once
// The six planes of a camera's view volume, for culling bounding spheres.
#include <array>
#include <glm/glm.hpp>

namespace isles {

class Frustum {
public:
    Frustum() = default;
    // From a view-projection matrix with the -1..1 depth range.
    explicit Frustum(const glm::mat4& viewProjection);

    // True when some part of the sphere may be inside the view.
    bool intersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_{}; // xyz normal pointing inside, w distance; normalised
};

} // namespace isles
