#pragma once
// A character's carrying limit: the load is the sum of the weighing entries of its inventory, every
// weighing unit counting one (negative amounts count as they are).
#include "platform/scene/Component.h"

namespace isles {

class BackpackData;
class BackpackUI;
class HeldResources;

class BackpackOperator : public Component {
    ISLES_COMPONENT(BackpackOperator)
public:
    BackpackData* backpackData = nullptr;
    HeldResources* heldResources = nullptr;
    BackpackUI* backpackUI = nullptr;  // the HUD bar; set on the player only

    // Full: load >= capacity.
    bool BackpackCapacityCheck() const;
    // Empty: load == 0 exactly.
    bool BackpackEmptyCheck() const;
    // Shows load over capacity on the HUD bar; does nothing without a bar.
    void UpdateBackpackUI();

    int load() const;
    int capacity() const;

    void describe(Fields& f) override;
};

} // namespace isles
