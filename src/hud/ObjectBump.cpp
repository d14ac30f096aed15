/*
 * Restarts the size effect on the given transform, keeping no state of its own.
 */
#include "hud/ObjectBump.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace isles {

void ObjectBump::Bump(Transform& transformToBump) {
    Tweens& tweens = tweensOf(scene());
    // Without this an older tween would go on writing the scale too.
    tweens.kill(&transformToBump);
    transformToBump.setLocalScale(glm::vec3(bumpScale));
    tweens.scale(transformToBump, glm::vec3(1), bumpTime);
}

void ObjectBump::describe(Fields& f) {
    f("bumpScale", bumpScale);
    f("bumpTime", bumpTime);
}

} // namespace isles
