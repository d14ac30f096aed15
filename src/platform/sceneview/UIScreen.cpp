/*
 * Works out where UI rectangles land on the screen. Frames pass from the top down: screenFrame
 * gives the outermost one, and childFrameOf derives a rect's frame from its parent's. For a single
 * rect, frameOf climbs to the root and works its way back on every call, so code that walks a
 * whole canvas should pass frames down itself. setScreenPosition runs the same sum backwards.
 */
#include "platform/sceneview/UIScreen.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/ui/UICanvasScaler.h"
#include "platform/ui/UIRect.h"

namespace isles {

namespace {

// The frame a root rectangle lies in: the screen, in the canvas units of a scaler on the root.
UIFrame screenFrame(const UIRect& root, glm::vec2 screenSize) {
    const UICanvasScaler* scaler = root.gameObject().getComponent<UICanvasScaler>();
    if (!scaler || !scaler->enabled()) return {{0, 0}, {1, 1}, {0, 0}, screenSize};
    const float s = scaler->scaleFor(screenSize);
    // With s at 2, a screen of 1920 by 1080 pixels is 960 by 540 canvas units.
    return {{0, 0}, {s, s}, {0, 0}, screenSize / s};
}

const UIRect* parentRect(const UIRect& rect) {
    const GameObject* parent = rect.gameObject().parent();
    return parent ? parent->getComponentInParent<UIRect>() : nullptr;
}

// The point in the parent's local units the anchored position is measured from.
glm::vec2 referencePoint(const UIRect& rect, const UIFrame& parent) {
    // For anchors 0 and 1, pivot 0.5 and a parent spanning -50 to 50, the result is 0, the middle.
    const glm::vec2 lo = parent.localMin + parent.localSize * rect.anchorMin;
    const glm::vec2 hi = parent.localMin + parent.localSize * rect.anchorMax;
    return lo + (hi - lo) * rect.pivot;
}

UIFrame frameOf(const UIRect& rect, glm::vec2 screenSize) {
    const UIRect* p = parentRect(rect);
    return p ? childFrameOf(rect, frameOf(*p, screenSize)) : rootFrameOf(rect, screenSize);
}

} // namespace

UIFrame rootFrameOf(const UIRect& rect, glm::vec2 screenSize) { return childFrameOf(rect, screenFrame(rect, screenSize)); }

UIFrame childFrameOf(const UIRect& rect, const UIFrame& parent) {
    UIFrame f;
    // The rect's own scale is left out here: it grows the rect about its pivot and must not move
    // the pivot.
    f.pivot = parent.pivot + parent.scale * (referencePoint(rect, parent) + rect.anchoredPosition);
    const glm::vec3 own = rect.gameObject().transform().localScale();
    f.scale = parent.scale * glm::vec2(own.x, own.y);
    // Anchors 0 and 1 with a sizeDelta of -20 in a parent 200 wide give 180; equal anchors leave
    // sizeDelta as the size.
    f.localSize = rect.sizeDelta + parent.localSize * (rect.anchorMax - rect.anchorMin);
    f.localMin = -f.localSize * rect.pivot;
    return f;
}

ScreenRect screenRectOf(const UIFrame& f) {
    const glm::vec2 a = f.pivot + f.scale * f.localMin;
    const glm::vec2 b = f.pivot + f.scale * (f.localMin + f.localSize);
    // A negative scale swaps the corners, so min and abs bring back a lower-left corner and a size
    // that is not negative.
    return {glm::min(a, b), glm::abs(b - a)};
}

glm::vec2 screenSizeOf(const Services& services) {
    return services.input ? glm::vec2(services.input->screenSize()) : glm::vec2(0.0f);
}

ScreenRect screenRectOf(const UIRect& rect, glm::vec2 screenSize) { return screenRectOf(frameOf(rect, screenSize)); }

glm::vec2 screenPositionOf(const UIRect& rect, glm::vec2 screenSize) { return frameOf(rect, screenSize).pivot; }

glm::vec2 screenScaleOf(const UIRect& rect, glm::vec2 screenSize) { return frameOf(rect, screenSize).scale; }

void setScreenPosition(UIRect& rect, glm::vec2 screenPoint, glm::vec2 screenSize) {
    const UIRect* p = parentRect(rect);
    const UIFrame parent = p ? frameOf(*p, screenSize) : screenFrame(rect, screenSize);
    // A parent scaled to 0 would mean dividing by zero; using 1 instead keeps the result finite.
    const glm::vec2 s{parent.scale.x != 0 ? parent.scale.x : 1.0f, parent.scale.y != 0 ? parent.scale.y : 1.0f};
    rect.anchoredPosition = (screenPoint - parent.pivot) / s - referencePoint(rect, parent);
}

} // namespace isles
