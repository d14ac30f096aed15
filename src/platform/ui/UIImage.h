#pragma once
// A UI picture with colour, alpha and a fill amount (horizontal or radial fills for bars).
#include <array>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace isles {

enum class FillMethod { None, Horizontal, Vertical, Radial };
inline const std::array<std::string_view, 4>& enumNames(FillMethod) {
    static const std::array<std::string_view, 4> n{"None", "Horizontal", "Vertical", "Radial"};
    return n;
}

class UIImage final : public Component {
    ISLES_COMPONENT(UIImage)
public:
    Sprite* sprite = nullptr;
    glm::vec4 color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    void describe(Fields& f) override {
        f("sprite", sprite);
        f("color", color);
        f("fillMethod", fillMethod);
        f("fillAmount", fillAmount);
    }
};

} // namespace isles
