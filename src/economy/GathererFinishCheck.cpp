/*
 * Tests a site's weighing needs after the frame's exchanges and, when they sum to 0, completes it:
 * the flag and the unlocked object change at once, while removal waits for the shrink tween's
 * callback.
 */
#include "economy/GathererFinishCheck.h"

#include "economy/RequiredResources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace isles {

Sequence GathererFinishCheck::Check() {
    co_await endOfFrame();
    if (requiredResources && requiredResources->weighingAmount() == 0) Activate();
}

void GathererFinishCheck::Activate() {
    // Set before the tween starts, so the site already reads as unlocked while it shrinks.
    unlocked = true;
    if (GameObjectToActivate) GameObjectToActivate->setActive(true);
    Tweens& tweens = tweensOf(scene());
    // Any running tween goes first, so two shrinks never drive the same scale.
    tweens.kill(&transform());
    tweens.scale(transform(), glm::vec3(0), kShrinkTime).onComplete([this] { DestroyThisGatherer(); });
}

void GathererFinishCheck::DestroyThisGatherer() { scene().destroy(&gameObject()); }

void GathererFinishCheck::describe(Fields& f) {
    f("GameObjectToActivate", GameObjectToActivate);
    f("requiredResources", requiredResources);
    f("unlocked", unlocked);
}

} // namespace isles
