#pragma once
// The sun and the ambient light of a RenderWorld.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace isles {

struct DirectionalLight {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool enabled = true;

    // The way the light travels: the rotation applied to forward (+Z).
    glm::vec3 direction() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    // Towards the sun: the rotation applied to (0, 0, -1).
    glm::vec3 toSun() const { return rotation * glm::vec3(0.0f, 0.0f, -1.0f); }
};

// Hemisphere ambient: faces pointing up get sky, faces pointing down get ground.
struct AmbientLight {
    glm::vec3 sky{0.55f, 0.62f, 0.72f};
    glm::vec3 ground{0.36f, 0.34f, 0.30f};
};

// Distance fog towards a colour, usually the sky's horizon.
struct Fog {
    bool enabled = true;
    glm::vec3 color{0.78f, 0.88f, 0.96f};
    float start = 40.0f;
    float end = 160.0f;
};

} // namespace isles
