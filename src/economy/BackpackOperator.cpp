/*
 * Sums the load from the inventory on each call instead of caching it, so the checks and the bar
 * follow the current amounts. The inventory and the data asset must be set; only the bar is
 * optional.
 */
#include "economy/BackpackOperator.h"

#include "core/Rounding.h"
#include "economy/BackpackData.h"
#include "economy/BackpackUI.h"
#include "economy/HeldResources.h"

namespace isles {

int BackpackOperator::load() const {
    int w = 0;
    // Saturating keeps a huge sum at the int limit, where it still reads as full instead of
    // wrapping negative.
    for (const auto& r : heldResources->resources)
        if (r.weighs) w = addSaturated(w, r.amount);
    return w;
}

int BackpackOperator::capacity() const { return backpackData->capacity; }

bool BackpackOperator::BackpackCapacityCheck() const { return load() >= capacity(); }

// Weighing entries of 3 and -3 count as empty, while a load of -1 does not.
bool BackpackOperator::BackpackEmptyCheck() const { return load() == 0; }

void BackpackOperator::UpdateBackpackUI() {
    if (backpackUI) backpackUI->UpdateBackpackUI(load(), capacity());
}

void BackpackOperator::describe(Fields& f) {
    f("backpackData", backpackData);
    f("heldResources", heldResources);
    f("backpackUI", backpackUI);
}

} // namespace isles
