#pragma once
// Switches its own object on once `requiredObject` is on (for scene bindings).
#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class UnlockPermission : public Component {
    ISLES_COMPONENT(UnlockPermission)
public:
    GameObject* requiredObject = nullptr;

    // Reads the required object's own flag, whatever its parents do.
    void UnlockPermissionCheck();
    void operations(Operations& o) override { o("UnlockPermissionCheck", [this] { UnlockPermissionCheck(); }); }

    void describe(Fields& f) override { f("requiredObject", requiredObject); }
};

} // namespace isles
