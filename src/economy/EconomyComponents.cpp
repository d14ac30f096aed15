#include "economy/EconomyComponents.h"

#include "economy/BackpackData.h"
#include "economy/BackpackOperator.h"
#include "economy/BackpackUI.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"
#include "economy/ResourcesOperator.h"
#include "economy/ResourcesPlayerPrefs.h"
#include "economy/pulsingObject.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerEconomyComponents(ComponentRegistry& r) {
    r.add<HeldResources>();
    r.add<ResourcesPlayerPrefs>();
    r.add<ResourcesOperator>();
    r.add<BackpackOperator>();
    r.add<BackpackUI>();
    r.add<pulsingObject>();
    r.add<PlayerLevel>();
    r.addAsset<BackpackData>();
}

} // namespace isles
