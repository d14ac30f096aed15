#pragma once
// Lets the player drag a UISlider on its object: a press inside the slider's rectangle sets the
// value from the pointer's x across the rectangle, and so does every frame the pointer stays held.
// `fill`, when set, shows the value as its fill amount.
#include "platform/scene/Component.h"

namespace isles {

class UIImage;
class UISlider;

class UISliderInput : public Component {
    ISLES_COMPONENT(UISliderInput)
public:
    UIImage* fill = nullptr;

    bool dragging() const { return dragging_; }

    void onFrame() override;
    void describe(Fields& f) override { f("fill", fill); }

private:
    bool dragging_ = false;
};

} // namespace isles
