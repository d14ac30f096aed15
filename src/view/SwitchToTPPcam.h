#pragma once
// A keyboard tool: the activation key flips the normal and the alternative camera objects between
// shown and hidden, each on its own.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class SwitchToTPPcam : public Component {
    ISLES_COMPONENT(SwitchToTPPcam)
public:
    std::string activationKey;  // the key's lower-case name
    GameObject* normalCam = nullptr;
    GameObject* TPPcam = nullptr;

    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
