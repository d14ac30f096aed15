#pragma once
// Narrow-phase geometry on colliders placed in the world: penetration between two shapes, a ray
// against one shape, and a shape's bounding box. Pure functions, no state.
#include "platform/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

namespace isles::physics {

// A collider in world space. Spheres and capsules are "round": the segment a..b swept by radius
// (a sphere has a == b). A box is its centre (a), its unit axes (columns of axes) and half extents.
struct WorldShape {
    ShapeType type = ShapeType::Sphere;
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};

    bool round() const { return type != ShapeType::Box; }
};

struct Contact {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, pointing from the first shape toward the second
    float depth = 0.0f;                  // > 0: moving the second shape by normal * depth separates them
};

// True when the shapes overlap (touching is not overlapping).
bool findContact(const WorldShape& first, const WorldShape& second, Contact& out);

// First entry of the ray origin + t * dir (dir of unit length) into the shape with t in [0, maxT].
// A ray that starts inside the shape does not hit it.
bool raycastShape(const WorldShape& shape, glm::vec3 origin, glm::vec3 dir, float maxT, float& t,
                  glm::vec3& normal);

// Inline: every placed collider asks, several times a step for a body pushed out of contacts.
inline void shapeBounds(const WorldShape& shape, glm::vec3& min, glm::vec3& max) {
    if (shape.round()) {
        const glm::vec3 r(shape.radius);
        min = glm::min(shape.a, shape.b) - r;
        max = glm::max(shape.a, shape.b) + r;
        return;
    }
    glm::vec3 extent(0.0f);
    for (int j = 0; j < 3; ++j) extent += glm::abs(shape.axes[j]) * shape.halfExtents[j];
    min = shape.a - extent;
    max = shape.a + extent;
}

// Closest points of segments p1..q1 and p2..q2 (exposed for tests). Parallel overlapping
// segments meet at the middle of their overlap, so side-by-side capsules push straight apart.
void closestPointsOnSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                             glm::vec3& c2);

} // namespace isles::physics
