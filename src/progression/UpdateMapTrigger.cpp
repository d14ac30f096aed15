/*
 * Turns being enabled into an UpdateMap call, if an operator is set.
 */
#include "progression/UpdateMapTrigger.h"

#include "progression/MapOperator.h"

namespace isles {

void UpdateMapTrigger::onEnable() {
    if (mapOperator) mapOperator->UpdateMap();
}

} // namespace isles
