/*
 * One second after the start a ray goes straight down from each of two points, and the wall
 * destroys its own object when both rays find ground.
 */
#include "player/InvisibleWall.h"

#include "platform/log/Log.h"
#include "platform/log/NumberText.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/Collider.h"
#include "platform/scenephysics/PhysicsSystem.h"

namespace isles {

void InvisibleWall::onStart() { startSequence(checkForGround()); }

Sequence InvisibleWall::checkForGround() {
    co_await wait(1.0f);
    Log::get().info("InvisibleWallCheck()" + floatText(time().time));
    const bool first = groundBelow(*groundCheck1);
    const bool second = groundBelow(*groundCheck2);
    if (first && second) scene().destroy(&gameObject());
}

bool InvisibleWall::groundBelow(const GameObject& point) {
    // Just the one collider the ray returns is tested, so a point over nothing, or over something
    // with another tag, counts as having no ground.
    const auto hit = scene().system<PhysicsSystem>().raycast(point.transform().position(), {0, -1, 0});
    return hit && hit->collider->CompareTag("Ground");
}

} // namespace isles
