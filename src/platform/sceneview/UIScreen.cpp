#include "platform/sceneview/UIScreen.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/ui/UIRect.h"

namespace isles {

namespace {

ScreenRect parentRectOf(const UIRect& rect, glm::vec2 screenSize) {
    const GameObject* parent = rect.gameObject().parent();
    const UIRect* p = parent ? parent->getComponentInParent<UIRect>() : nullptr;
    return p ? screenRectOf(*p, screenSize) : ScreenRect{{0, 0}, screenSize};
}

// The point the anchored position is measured from.
glm::vec2 referencePoint(const UIRect& rect, const ScreenRect& parent) {
    const glm::vec2 lo = parent.min + parent.size * rect.anchorMin;
    const glm::vec2 hi = parent.min + parent.size * rect.anchorMax;
    return lo + (hi - lo) * rect.pivot;
}

} // namespace

glm::vec2 screenSizeOf(const Services& services) {
    return services.input ? glm::vec2(services.input->screenSize()) : glm::vec2(0.0f);
}

ScreenRect screenRectOf(const UIRect& rect, glm::vec2 screenSize) {
    const ScreenRect parent = parentRectOf(rect, screenSize);
    const glm::vec2 size = rect.sizeDelta + parent.size * (rect.anchorMax - rect.anchorMin);
    const glm::vec2 pivot = referencePoint(rect, parent) + rect.anchoredPosition;
    return {pivot - size * rect.pivot, size};
}

glm::vec2 screenPositionOf(const UIRect& rect, glm::vec2 screenSize) {
    return referencePoint(rect, parentRectOf(rect, screenSize)) + rect.anchoredPosition;
}

void setScreenPosition(UIRect& rect, glm::vec2 screenPoint, glm::vec2 screenSize) {
    rect.anchoredPosition = screenPoint - referencePoint(rect, parentRectOf(rect, screenSize));
}

} // namespace isles
