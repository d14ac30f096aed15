/*
 * Adds the component classes of the pickups folder to the registry it is given, which covers the
 * pool and its pieces, the way pieces are spawned, moved and collected, and the displays of what
 * is held or transferred. It keeps no state of its own.
 */
#include "pickups/PickupsComponents.h"

#include "pickups/CollectedResourceFeedback.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "pickups/ResourceInitialMoveAndActivation.h"
#include "pickups/ResourceMaxLifetime.h"
#include "pickups/ResourceMoveToPosition.h"
#include "pickups/ResourceOperator.h"
#include "pickups/ResourcePooling.h"
#include "pickups/ResourcesCollector.h"
#include "pickups/ResourcesPoolManager.h"
#include "pickups/ResourcesTransferFeedback.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

// A component class added to this folder needs its own include and line here to be registered with
// the others.
void registerPickupsComponents(ComponentRegistry& r) {
    r.add<ResourcesPoolManager>();
    r.add<ResourcePooling>();
    r.add<ResourceFromPoolGetter>();
    r.add<ResourceOperator>();
    r.add<ResourceInitialMoveAndActivation>();
    r.add<ResourceMoveToPosition>();
    r.add<ResourceMaxLifetime>();
    r.add<ResourcesCollector>();
    r.add<CollectedResourceFeedback>();
    r.add<ResourcesTransferFeedback>();
}

} // namespace isles
