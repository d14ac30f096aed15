#include "player/InvisibleWall.h"

#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/Collider.h"
#include "platform/scenephysics/PhysicsSystem.h"

namespace isles {

namespace {

// The shortest text that reads back as the same float ("1.0166667", "2").
std::string defaultNumberText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

void InvisibleWall::onStart() { startSequence(checkForGround()); }

Sequence InvisibleWall::checkForGround() {
    co_await wait(1.0f);
    Log::get().info("InvisibleWallCheck()" + defaultNumberText(time().time));
    const bool first = groundBelow(*groundCheck1);
    const bool second = groundBelow(*groundCheck2);
    if (first && second) scene().destroy(&gameObject());
}

bool InvisibleWall::groundBelow(const GameObject& point) {
    const auto hit = scene().system<PhysicsSystem>().raycast(point.transform().position(), {0, -1, 0});
    return hit && hit->collider->CompareTag("Ground");
}

} // namespace isles
