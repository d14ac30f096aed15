/*
 * Steers a worker to destinatedPosition by placing the look target there and telling its
 * MovePlayer, each physics step, whether to move. The arrived_ flag remembers a finished walk
 * between steps, so the worker does not restart at every small drift.
 */
#include "workers/MoveWorker.h"

#include <glm/geometric.hpp>

#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "player/MovePlayer.h"

namespace isles {

void MoveWorker::onStart() {
    // Starting from the mover's own position keeps the worker standing until a destination is
    // given.
    if (movePlayer) destinatedPosition = movePlayer->transform().position();
}

void MoveWorker::onPhysicsStep() {
    if (!movePlayer || !playerLookDirection) return;  // reported at load
    playerLookDirection->transform().setPosition(destinatedPosition);
    const float d = glm::distance(movePlayer->transform().position(), destinatedPosition);
    // An arrival holds until the destination changes or the worker is pushed beyond
    // kPushedAwayDistance. This runs before the arrival test, so a new destination already within
    // reach counts as arrived in the same step.
    if (arrived_ && (destinatedPosition != arrivedAt_ || d > kPushedAwayDistance)) arrived_ = false;
    if (d <= kArrivalDistance) {
        arrived_ = true;
        arrivedAt_ = destinatedPosition;
    }
    if (arrived_) movePlayer->PlayerNotMoving();
    else movePlayer->PlayerMoving();
}

void MoveWorker::checkData(DataCheck& check) {
    if (!movePlayer) check.error("movePlayer", "is not set: the worker has no mover");
    if (!playerLookDirection) {
        check.error("playerLookDirection", "is not set: the worker has nothing to turn towards");
    } else if (movePlayer && movePlayer->lookDirection != playerLookDirection) {
        check.error("playerLookDirection", "is not the lookDirection of its MovePlayer " +
                                               movePlayer->gameObject().path() + ": the worker would not turn to its target");
    }
}

void MoveWorker::describe(Fields& f) {
    f("movePlayer", movePlayer);
    f("playerLookDirection", playerLookDirection);
    f("destinatedPosition", destinatedPosition);
}

} // namespace isles
