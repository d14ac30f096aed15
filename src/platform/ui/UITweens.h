#pragma once
// Tweens of UI values: image and label alpha, image fill amount, anchored position.
// Targets are the components themselves, so Tweens::kill(&image) stops them.
#include <glm/vec2.hpp>

#include "platform/tween/Tweens.h"

namespace isles {

class UIImage;
class UIRect;
class RichTextLabel;

Tween& tweenAlpha(Tweens& tweens, UIImage& image, float to, float duration);
Tween& tweenAlpha(Tweens& tweens, RichTextLabel& label, float to, float duration);
Tween& tweenFill(Tweens& tweens, UIImage& image, float to, float duration);
Tween& tweenAnchoredPosition(Tweens& tweens, UIRect& rect, glm::vec2 to, float duration);
Tween& tweenAnchoredY(Tweens& tweens, UIRect& rect, float to, float duration);

} // namespace isles
