#pragma once
// A slider on the HUD: a value between minValue and maxValue (wholeNumbers rounds it), set by the
// player dragging it or by code.
#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"

namespace isles {

class UISlider : public Component {
    ISLES_COMPONENT(UISlider)
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    // Sets the value held within the range (and rounded when wholeNumbers is set).
    void setValue(float v) {
        v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
        value = wholeNumbers ? std::nearbyint(v) : v;
    }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const { return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue); }

    void describe(Fields& f) override {
        f("value", value);
        f("minValue", minValue);
        f("maxValue", maxValue);
        f("wholeNumbers", wholeNumbers);
    }
};

} // namespace isles
