#pragma once
// A rectangle on a screen-space canvas, in pixels with the origin at the bottom-left: anchors (0..1
// of the parent rectangle), an anchored position of the pivot relative to the anchor point, a size
// and a pivot (0..1 of the own size). Sibling order is the object's child order.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace isles {

class UIRect final : public Component {
    ISLES_COMPONENT(UIRect)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 pivot{0.5f, 0.5f};

    void describe(Fields& f) override {
        f("anchorMin", anchorMin);
        f("anchorMax", anchorMax);
        f("anchoredPosition", anchoredPosition);
        f("sizeDelta", sizeDelta);
        f("pivot", pivot);
    }
};

} // namespace isles
