#pragma once
// Scales a screen-space canvas from the resolution it was laid out for: on the canvas's root
// rectangle, every rectangle below it (sizes, positions, text) is scaled by one factor, so the HUD
// takes the same share of the screen on every phone. The factor blends the width ratio (match 0)
// and the height ratio (match 1) geometrically; the root rectangle then spans the screen in
// reference units (a taller screen gets more room, not bigger pictures).
#include <cmath>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace isles {

class UICanvasScaler : public Component {
    ISLES_COMPONENT(UICanvasScaler)
public:
    glm::vec2 referenceResolution{540, 1170};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit at this screen size (1 for a degenerate screen or reference).
    float scaleFor(glm::vec2 screen) const {
        if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
        const float m = matchWidthOrHeight < 0 ? 0.0f : matchWidthOrHeight > 1 ? 1.0f : matchWidthOrHeight;
        const float w = std::log2(screen.x / referenceResolution.x);
        const float h = std::log2(screen.y / referenceResolution.y);
        return std::exp2(w + (h - w) * m);
    }

    void describe(Fields& f) override {
        f("referenceResolution", referenceResolution);
        f("matchWidthOrHeight", matchWidthOrHeight);
    }
};

} // namespace isles
