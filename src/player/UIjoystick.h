#pragma once
// The joystick display: the ring jumps under the finger once the touch has been held a moment, the
// knob follows the finger up to a largest offset, and both go back to rest on release. It only
// draws; steering never reads it. TouchInput drives it.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace isles {

class UIRect;

class UIjoystick : public Component {
    ISLES_COMPONENT(UIjoystick)
public:
    UIRect* _UIjoystick = nullptr;
    glm::vec2 _joystickDefaultPosition{0.0f};
    UIRect* _joystickDirectionIndicator = nullptr;
    float _maxJoystickMagnitude = 0;
    float _joystickSensitivity = 0;
    float inputTimeRequiredToShowUIjoystick = 0;
    float inputStartTime = 0;
    glm::vec2 UIjoystickInputStartPosition{0.0f};

    // Called by TouchInput once per frame after its own work while its touch is accepted.
    void UpdateJoystick();
    void ShowJoystickAtDefaultPosition();

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles
