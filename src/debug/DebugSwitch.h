#pragma once
// The hidden debug panel's switch: the first showDebugCounterDown + 1 presses only count down; every
// press after that shows or hides the panel's parts (with the default 15, the 17th press shows it).
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class DebugSwitch : public Component {
    ISLES_COMPONENT(DebugSwitch)
public:
    std::vector<GameObject*> debugSettings;
    int showDebugCounterDown = 15;

    void Switch();

    void operations(Operations& o) override;
    void describe(Fields& f) override;
};

} // namespace isles
