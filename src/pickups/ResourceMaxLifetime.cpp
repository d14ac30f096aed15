/*
 * Waits out the lifetime in a sequence begun at start, then destroys the whole object.
 */
#include "pickups/ResourceMaxLifetime.h"

#include "platform/scene/Scene.h"

namespace isles {

void ResourceMaxLifetime::onStart() { startSequence(DestroyAfterLifetime()); }

Sequence ResourceMaxLifetime::DestroyAfterLifetime() {
    co_await wait(float(maxLifetime));
    scene().destroy(&gameObject());
}

} // namespace isles
