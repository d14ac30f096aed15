#pragma once
// The marker on every character: set on the player only. Its object is the character's body.
#include "platform/scene/Component.h"

namespace isles {

class IsPlayerCheck : public Component {
    ISLES_COMPONENT(IsPlayerCheck)
public:
    bool isPlayer = false;

    void describe(Fields& f) override { f("isPlayer", isPlayer); }
};

} // namespace isles
