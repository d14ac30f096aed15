/*
 * Flies a piece through two timed halves: X and Z get one tween each for the full time, while the
 * height gets one tween up and a second one down. After each half the sequence checks that the
 * piece still belongs to the same take and stops if not, leaving it untouched for its next user.
 */
#include "pickups/ResourceMoveToPosition.h"

#include "pickups/ResourcePooling.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace isles {

Sequence ResourceMoveToPosition::MoveToPosition(glm::vec3 DestinatedPosition, float MoveToDestinatedPositionTime,
                                                float MoveToDestinatedPositionSlopeHeight, bool DestroyAfterMoveEnd) {
    const glm::vec3 d = DestinatedPosition;
    const float t = MoveToDestinatedPositionTime;
    Transform& piece = transform();
    Tweens& tweens = tweensOf(scene());

    // The pool may recall the piece before the arc ends (every piece in use); the rest of the arc is
    // then not this piece's any more.
    const auto taken = resourcePooling ? resourcePooling->takenAt() : 0;
    // The use flag alone would miss a piece that was returned and taken again during the wait; the
    // changed serial reveals that.
    auto recalled = [&] { return resourcePooling && (!resourcePooling->inUse() || resourcePooling->takenAt() != taken); };

    StartPosition = piece.position();
    // The apex is measured from the midpoint: from height 0 to height 2 with a slope height of 1.5
    // it lies at 1 + 1.5 = 2.5.
    HalfwayPosition = StartPosition + (d - StartPosition) * 0.5f + glm::vec3(0, MoveToDestinatedPositionSlopeHeight, 0);
    tweens.moveX(piece, d.x, t).setEase(Ease::InOutSine);
    tweens.moveZ(piece, d.z, t).setEase(Ease::InOutSine);
    tweens.moveY(piece, HalfwayPosition.y, t * 0.5f).setEase(Ease::InOutSine);
    co_await wait(t * 0.5f);
    if (recalled()) co_return;

    // Begun only after the rise has had its time, so two tweens do not drive the height together.
    tweens.moveY(piece, d.y, t * 0.5f).setEase(Ease::InOutSine);
    if (DestroyAfterMoveEnd) tweens.scale(piece, 0.0f, t * 0.5f).setEase(Ease::InOutSine);
    co_await wait(t * 0.5f);
    if (recalled()) co_return;

    if (DestroyAfterMoveEnd && resourcePooling) resourcePooling->BringBackToPool();
}

void ResourceMoveToPosition::describe(Fields& f) {
    f("StartPosition", StartPosition);
    f("HalfwayPosition", HalfwayPosition);
    f("resourcePooling", resourcePooling);
}

} // namespace isles
