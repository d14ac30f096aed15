/*
 * Maps the pointer's x to a slider value while a drag lasts, and shows the slider's value on the
 * fill image.
 */
#include "platform/sceneview/UISliderInput.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"

namespace isles {

void UISliderInput::onFrame() {
    UISlider* slider = gameObject().getComponent<UISlider>();
    const UIRect* rect = gameObject().getComponent<UIRect>();
    const Input* input = services().input;
    if (!slider) return;
    if (input && rect) {
        const ScreenRect r = screenRectOf(*rect, screenSizeOf(services()));
        const glm::vec2 p = input->pointerPosition();
        if (input->pointerDown())
            dragging_ = p.x >= r.min.x && p.y >= r.min.y && p.x <= r.min.x + r.size.x && p.y <= r.min.y + r.size.y;
        if (dragging_ && input->pointerHeld() && r.size.x > 0) {
            // With a rectangle starting at x 100 and 200 wide, and values from 0 to 8, a pointer
            // at 150 gives t 0.25 and the value 2.
            const float t = (p.x - r.min.x) / r.size.x;
            slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
        }
        if (input->pointerUp() || !input->pointerHeld()) dragging_ = false;
    }
    // Kept outside the input check, so a value set by code shows too, even without an input
    // service.
    if (fill) fill->fillAmount = slider->normalizedValue();
}

} // namespace isles
