#pragma once
// Switches its own object on once `requiredObject` is on (for scene bindings).
#include "platform/scene/Component.h"

namespace isles {

class UnlockPermission : public Component {
    ISLES_COMPONENT(UnlockPermission)
public:
    GameObject* requiredObject = nullptr;

    // Reads the required object's own flag, whatever its parents do.
    void UnlockPermissionCheck();

    void describe(Fields& f) override { f("requiredObject", requiredObject); }
};

} // namespace isles
