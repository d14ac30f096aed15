#pragma once
// Writes the number of unlock permissions in the scene to the debug log, before its first frame
// and when called.
#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class EnviroOperator : public Component {
    ISLES_COMPONENT(EnviroOperator)
public:
    void UpdateEnviro();
    void operations(Operations& o) override { o("UpdateEnviro", [this] { UpdateEnviro(); }); }

    void onStart() override { UpdateEnviro(); }
};

} // namespace isles
