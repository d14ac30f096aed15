#pragma once
// A debug button: writes every exchange point's needs to the log, each entry beside the value saved
// under its key (999 when never saved).
#include "platform/scene/Component.h"

namespace isles {

class DebugResourceExchangerCheck : public Component {
    ISLES_COMPONENT(DebugResourceExchangerCheck)
public:
    void Check();

    void operations(Operations& o) override;
};

} // namespace isles
