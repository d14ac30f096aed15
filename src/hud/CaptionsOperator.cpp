/*
 * Plays one caption's life as a coroutine. The tweens run on by themselves while the waits set the
 * timing, so their lengths may overlap: the fade-out ends at 3 s, the rise at 4.5 s.
 */
#include "hud/CaptionsOperator.h"

#include "core/ObjectsManager.h"
#include "hud/CaptionsSpawner.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

namespace isles {

Sequence CaptionsOperator::LaunchCamptions() {
    Tweens& tweens = tweensOf(scene());
    RichTextLabel* label = gameObject().getComponent<RichTextLabel>();
    UIImage* image = gameObject().getComponentInChildren<UIImage>();

    IsActive = true;
    if (label) tweenAlpha(tweens, *label, 1, 0.1f);
    if (image) tweenAlpha(tweens, *image, 1, 0.1f);
    transform().setLocalScale(glm::vec3(1.5f));
    tweens.scale(transform(), glm::vec3(1), 0.6f).setEase(Ease::OutBack);
    // The target is fixed from the current position: a caption at y 200 ends at 500.
    if (auto* rect = gameObject().getComponent<UIRect>()) tweenAnchoredY(tweens, *rect, rect->anchoredPosition.y + 300, 4.5f);

    co_await wait(1);
    if (label) tweenAlpha(tweens, *label, 0, 2).setEase(Ease::OutExpo);
    if (image) tweenAlpha(tweens, *image, 0, 2).setEase(Ease::OutExpo);

    co_await wait(5);
    const ObjectsManager* registry = ObjectsManager::instance;
    // freeCaption() takes only children of the pool with IsActive false, so the caption can be
    // used again once both steps are done.
    if (registry && registry->captionsSpawner) gameObject().setParent(registry->captionsSpawner->captionsPool, true);
    IsActive = false;
}

} // namespace isles
