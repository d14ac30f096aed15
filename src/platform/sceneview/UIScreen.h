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

// A rectangle's frame: its pivot on the screen, the scale it and its parents apply, and its own
// rectangle in its local units with the pivot at 0. A walk down the canvas works each rect's frame
// out from its parent rect's, as screenRectOf does from the top each time.
struct UIFrame {
    glm::vec2 pivot{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 localMin{0.0f};
    glm::vec2 localSize{0.0f};
};
// The frame of a rect with no rect above it, or of one inside the parent rect's frame.
UIFrame rootFrameOf(const UIRect& rect, glm::vec2 screenSize);
UIFrame childFrameOf(const UIRect& rect, const UIFrame& parent);
ScreenRect screenRectOf(const UIFrame& frame);
glm::vec2 screenPositionOf(const UIRect& rect, glm::vec2 screenSize);
// The scale the rect and its parents apply on screen (their local scales multiplied).
glm::vec2 screenScaleOf(const UIRect& rect, glm::vec2 screenSize);
// Sets the anchored position that puts the rect's pivot at the screen point.
void setScreenPosition(UIRect& rect, glm::vec2 screenPoint, glm::vec2 screenSize);

} // namespace isles
