#pragma once
// Where UI rectangles sit on the screen-space canvas. The canvas is the screen, one UI unit to a
// pixel, origin at the bottom-left; a rect lies in the rect of its nearest ancestor that has one,
// or in the screen. A rect's screen position is that of its pivot (what a HUD element's world
// position is, on this canvas). An object's local scale scales its rect about the pivot, and its
// children with it.
#include <glm/vec2.hpp>

namespace isles {

class UIRect;
struct Services;

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
};

// The screen size in pixels the input service knows, or (0, 0).
glm::vec2 screenSizeOf(const Services& services);

ScreenRect screenRectOf(const UIRect& rect, glm::vec2 screenSize);
glm::vec2 screenPositionOf(const UIRect& rect, glm::vec2 screenSize);
// The scale the rect and its parents apply on screen (their local scales multiplied).
glm::vec2 screenScaleOf(const UIRect& rect, glm::vec2 screenSize);
// Sets the anchored position that puts the rect's pivot at the screen point.
void setScreenPosition(UIRect& rect, glm::vec2 screenPoint, glm::vec2 screenSize);

} // namespace isles
