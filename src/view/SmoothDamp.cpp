/*
 * Moves a point one time step along a damped spring, with the caller's velocity as the only state
 * kept between steps.
 */
#include "view/SmoothDamp.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace isles {

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close approximation of exp(-x), as the standard formulation uses.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    glm::vec3 change = current - target;
    const glm::vec3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // With the default infinite maxSpeed, maxChange is infinite too and this never shortens the
    // step.
    if (length > maxChange && length > 0) change = change / length * maxChange;
    target = current - change;

    // From 0 toward 10 at rest, with smoothTime 1 and deltaTime 0.1: omega is 2, decay about
    // 0.819, temp -2, the new velocity about 3.28 and the result about 0.17.
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;

    // No overshoot past the original target.
    if (glm::dot(originalTarget - current, result - originalTarget) > 0) {
        result = originalTarget;
        velocity = deltaTime > 0 ? (result - originalTarget) / deltaTime : glm::vec3(0.0f);
    }
    return result;
}

} // namespace isles
