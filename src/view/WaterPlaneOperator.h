#pragma once
// Water whose texture drifts: the material's main texture offset grows by offsetSpeed every second
// of game time, on each axis in a direction (or not at all) drawn at start. The offset is never
// wrapped. Every surface drawn with the material drifts together.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace isles {

class RenderMaterial;

class WaterPlaneOperator : public Component {
    ISLES_COMPONENT(WaterPlaneOperator)
public:
    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    RenderMaterial* material = nullptr;
    glm::vec2 offsetSpeed{0.0f};  // authored in hundredths of texture units per second
};

} // namespace isles
