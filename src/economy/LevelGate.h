#pragma once
// A gate that opens at a player level. The player level opens every active gate on a level-up
// through this base, so the economy does not depend on the folder that defines the gates.
#include "platform/scene/Component.h"

namespace isles {

class LevelGate : public Component {
public:
    // Opens the gate if `level` reaches its required level; an open gate is opened again harmlessly.
    virtual void OpenForLevel(int level) = 0;
};

} // namespace isles
