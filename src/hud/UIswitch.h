#pragma once
// A button's switch: flips each listed UI object on or off by its own flag.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class UIswitch : public Component {
    ISLES_COMPONENT(UIswitch)
public:
    std::vector<GameObject*> gameObjectList;

    void Switch();

    void describe(Fields& f) override { f("gameObjectList", gameObjectList); }
    void operations(Operations& o) override;
};

} // namespace isles
