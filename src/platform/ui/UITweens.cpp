/*
 * Each function here packs a getter and a setter for one component value into a callback for
 * Tweens::to, which stores it and calls it with eased progress. The component is the target, so
 * kill can find the tween, and its game object is the owner, whose removal ends it. The callbacks
 * hold the component by reference and must not run after it is gone.
 */
#include "platform/ui/UITweens.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace isles {

namespace {
// A float tween that reads its start value when it begins.
template <class Get, class Set>
Tween& floatTween(Tweens& tweens, const void* target, const GameObject* owner, float to, float d, Get get, Set set) {
    // Shared storage lets the callback write the start value although its captures are const, and
    // copies of the callback see the same one.
    auto from = std::make_shared<float>();
    return tweens.to(target, owner, d, [=](float e, bool first) {
        // Read on the first call after any delay, so changes made meanwhile count. From 1 to 0,
        // progress 0.25 sets 0.75.
        if (first) *from = get();
        set(*from + (to - *from) * e);
    });
}
} // namespace

Tween& tweenAlpha(Tweens& tweens, UIImage& image, float to, float d) {
    return floatTween(tweens, &image, &image.gameObject(), to, d, [&image] { return image.color.a; },
                      [&image](float v) { image.color.a = v; });
}

Tween& tweenAlpha(Tweens& tweens, RichTextLabel& label, float to, float d) {
    return floatTween(tweens, &label, &label.gameObject(), to, d, [&label] { return label.color.a; },
                      [&label](float v) { label.color.a = v; });
}

Tween& tweenFill(Tweens& tweens, UIImage& image, float to, float d) {
    return floatTween(tweens, &image, &image.gameObject(), to, d, [&image] { return image.fillAmount; },
                      [&image](float v) { image.fillAmount = v; });
}

Tween& tweenAnchoredY(Tweens& tweens, UIRect& rect, float to, float d) {
    return floatTween(tweens, &rect, &rect.gameObject(), to, d, [&rect] { return rect.anchoredPosition.y; },
                      [&rect](float v) { rect.anchoredPosition.y = v; });
}

Tween& tweenAnchoredPosition(Tweens& tweens, UIRect& rect, glm::vec2 to, float d) {
    auto from = std::make_shared<glm::vec2>();
    return tweens.to(&rect, &rect.gameObject(), d, [=, &rect](float e, bool first) {
        if (first) *from = rect.anchoredPosition;
        rect.anchoredPosition = *from + (to - *from) * e;
    });
}

} // namespace isles
