/*
 * Picks a landing spot around the piece, starts the arc towards it and opens the piece for
 * collection when the flight time is over. The arc runs as a second sequence beside this one, and
 * both use the same duration.
 */
#include "pickups/ResourceInitialMoveAndActivation.h"

#include <glm/geometric.hpp>

#include "pickups/ResourceMoveToPosition.h"
#include "pickups/ResourceOperator.h"
#include "pickups/ResourcePooling.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

namespace {
constexpr float kApexHeight = 1.5f;
}

Sequence ResourceInitialMoveAndActivation::StartInitialMoveAndActivate() {
    const glm::vec3 start = transform().position();
    Random& random = services().random ? *services().random : Random::get();
    // The direction of a random point of a square grid, not a uniform angle.
    const int x = random.range(-99, 99);
    // With x = 50 and z = 50 the direction is about (0.71, 0, 0.71), so a distance of 1.5 lands
    // about 1.06 away on each axis.
    const int z = random.range(-99, 99);
    glm::vec3 d(float(x), 0, float(z));
    const float length = glm::length(d);
    // A draw of 0, 0 has no direction and dividing by its length would give NaN; the piece then
    // hops straight up and lands where it started.
    d = length > 1e-5f ? d / length : glm::vec3(0);
    DestinatedPosition = start + d * DestinatedPositionDistance;

    // The pool may recall this piece while it is in the air; then the landing is someone else's.
    auto* pooling = gameObject().getComponent<ResourcePooling>();
    // Remembers which take this hop belongs to, for the comparison after the wait.
    const auto taken = pooling ? pooling->takenAt() : 0;
    if (resourceMoveToPosition)
        startSequence(resourceMoveToPosition->MoveToPosition(DestinatedPosition, MoveToDestinatedPositionTime,
                                                             kApexHeight, false));
    co_await wait(MoveToDestinatedPositionTime);
    if (pooling && (!pooling->inUse() || pooling->takenAt() != taken)) co_return;
    if (resourceOperator) resourceOperator->activated = true;
}

void ResourceInitialMoveAndActivation::describe(Fields& f) {
    f("DestinatedPosition", DestinatedPosition);
    f("DestinatedPositionDistance", DestinatedPositionDistance);
    f("MoveToDestinatedPositionTime", MoveToDestinatedPositionTime);
    f("resourceOperator", resourceOperator);
    f("resourceMoveToPosition", resourceMoveToPosition);
}

} // namespace isles
