#pragma once
// A debug button: draws every mesh renderer and then every sprite renderer of the scene, hidden ones
// included, with the one material.
#include "platform/scene/Component.h"
#include "platform/sceneview/RenderMaterial.h"

namespace isles {

class DebugSwitchToOneMaterial : public Component {
    ISLES_COMPONENT(DebugSwitchToOneMaterial)
public:
    RenderMaterial* material = nullptr;

    void SwitchToOneMaterial();

    void operations(Operations& o) override;
    void describe(Fields& f) override { f("material", material); }
};

} // namespace isles
