#pragma once
// A contact cutter: hits every deposit whose collider enters its trigger volume, with its own tools.
#include "platform/scene/Component.h"

namespace isles {

class CurrentTools;

class ImmediateDepositReductor : public Component {
    ISLES_COMPONENT(ImmediateDepositReductor)
public:
    CurrentTools* currentTools = nullptr;

    void onTriggerEnter(Collider& other) override;
    void describe(Fields& f) override;
};

} // namespace isles
