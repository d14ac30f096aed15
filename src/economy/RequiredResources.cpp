/*
 * Sums the list afresh on each call, because other components change the amounts directly.
 */
#include "economy/RequiredResources.h"

#include "core/Rounding.h"

namespace isles {

int RequiredResources::weighingAmount() const {
    int total = 0;
    for (const auto& r : resources)
        if (r.weighs) total = addSaturated(total, r.amount);
    return total;
}

// Equality counts as full: at capacity 10, a total of 9 has room and 10 has none.
bool RequiredResources::CapacityCheck() const { return weighingAmount() >= capacity; }

} // namespace isles
