#pragma once
// The debug panel's running-time readout: whole game seconds since the scene started.
#include "platform/scene/Component.h"

namespace isles {

class RichTextLabel;

class DebugTime : public Component {
    ISLES_COMPONENT(DebugTime)
public:
    RichTextLabel* DebugTimeText = nullptr;

    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
