#pragma once
// What the sky, the sea, the ambient light and the fog of a scene look like. The last SceneLook to
// go live is the one drawn; a scene without one (or with every one switched off) gets these
// defaults: a clear blue sky, a turquoise sea just below the ground and a light haze far out.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace isles {

class SceneRenderer;

class SceneLook : public Component {
    ISLES_COMPONENT(SceneLook)
public:
    glm::vec4 skyZenith{0.33f, 0.60f, 0.93f, 1.0f};  // the sky overhead
    glm::vec4 skyHorizon{0.76f, 0.88f, 0.98f, 1.0f}; // the sky at the horizon
    bool sky = true;                                 // off: the scene draws a sky of its own
    bool water = true;                               // a sea plane at waterHeight (off: the scene's own)
    float waterHeight = -0.35f;
    glm::vec4 waterShallow{0.36f, 0.78f, 0.86f, 1.0f};
    glm::vec4 waterDeep{0.16f, 0.50f, 0.74f, 1.0f};
    glm::vec3 ambientSky{0.50f, 0.56f, 0.64f};    // ambient light from above
    glm::vec3 ambientGround{0.38f, 0.36f, 0.33f}; // and from below
    bool fog = true;
    glm::vec4 fogColor{0.76f, 0.88f, 0.98f, 1.0f}; // the horizon's colour, so far things fade into the sky
    float fogStart = 40.0f;
    float fogEnd = 150.0f;

    ~SceneLook() override;

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class SceneRenderer;
    SceneRenderer* registeredWith_ = nullptr;
};

} // namespace isles
