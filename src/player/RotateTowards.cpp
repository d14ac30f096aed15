/*
 * Rotates one vector toward another by a limited angle, working on unit vectors and putting the
 * first one's length back at the end.
 */
#include "player/RotateTowards.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace isles {

glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    if (currentLength < 1e-6f || targetLength < 1e-6f) return current;
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = target / targetLength;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * currentLength;
    if (maxRadians <= 0) return current;

    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {  // opposite directions: any perpendicular axis will do
        const glm::vec3 up{0, 1, 0};
        // Removing the part along from leaves a perpendicular: (1, 0, 0) gives (0, 1, 0). Near the
        // vertical almost nothing would remain, hence the x axis.
        axis = std::abs(glm::dot(from, up)) < 0.999f ? up - from * glm::dot(up, from) : glm::vec3(1, 0, 0);
    }
    const glm::quat turn = glm::angleAxis(maxRadians, glm::normalize(axis));
    return glm::normalize(turn * from) * currentLength;
}

} // namespace isles
