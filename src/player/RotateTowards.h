#pragma once
#include <glm/vec3.hpp>

namespace isles {

// `current` turned toward `target` by at most `maxRadians`, its length unchanged. A zero vector on
// either side leaves it as it is; a target straight behind turns it about the world up axis (or
// about x when it points straight up or down).
glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians);

} // namespace isles
