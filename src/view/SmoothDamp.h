#pragma once
#include <limits>

#include <glm/vec3.hpp>

namespace isles {

// Critically damped smoothing of `current` toward `target`: reaches it in about `smoothTime`
// seconds without overshoot, carrying `velocity` from call to call. The step is `deltaTime`; the
// speed is held to `maxSpeed`. A smooth time below 0.0001 counts as 0.0001.
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace isles
