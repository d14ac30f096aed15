#pragma once
// The sky: every frame it feeds its shader the sun's direction ("_SunDirection") and colour
// ("_Directional") and an offset that follows the main camera's horizontal position ("_Off"); after
// all other per-frame work it resets its own world rotation, so it never turns with its parent.
#include "platform/scene/Component.h"

namespace isles {

class MeshRenderer;
class SceneLight;

class skyController : public Component {
    ISLES_COMPONENT(skyController)
public:
    SceneLight* directional = nullptr;  // unset: the first shown directional light of the scene
    MeshRenderer* _rendy = nullptr;     // unset: the renderer on the sky's own object
    float skyDynamics = 0.1f;

    void onEnable() override;
    void onFrame() override;
    void onLateFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
