#pragma once
// A plain rig: moves its own object toward the player in every physics step.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class CameraPivot : public Component {
    ISLES_COMPONENT(CameraPivot)
public:
    GameObject* player = nullptr;
    float cameraSpeed = 0;
    GameObject* thisTransform = nullptr;  // its own object, taken before the first frame

    void onStart() override { thisTransform = &gameObject(); }
    void onPhysicsStep() override;
    void describe(Fields& f) override;
};

} // namespace isles
