/*
 * Adds the four concrete physics components to the registry by type; Collider itself is left out
 * because it is abstract and cannot be created.
 */
#include "platform/scenephysics/ScenePhysicsComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/scenephysics/SphereCollider.h"

namespace isles {

void registerScenePhysicsComponents(ComponentRegistry& r) {
    r.add<Rigidbody>();
    r.add<SphereCollider>();
    r.add<CapsuleCollider>();
    r.add<BoxCollider>();
}

} // namespace isles
