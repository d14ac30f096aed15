/*
 * Places two UI rects from the pointer: a press stores where and when it began, a long enough hold
 * puts the ring at that point and the knob at a limited offset, and a release restores the ring's
 * default position and zeroes the knob's. All three phases are read from the input on each call,
 * so the caller has to pass on the press and release frames as well as the held ones. onStart must
 * have saved the default position before the first release.
 */
#include "player/UIjoystick.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIRect.h"

namespace isles {

void UIjoystick::onStart() { _joystickDefaultPosition = _UIjoystick->anchoredPosition; }

void UIjoystick::UpdateJoystick() {
    const Input& input = *services().input;
    const glm::vec2 pointer = input.pointerPosition();

    if (input.pointerDown()) {
        UIjoystickInputStartPosition = pointer;
        inputStartTime = time().time;
    }

    // A tap shorter than the required time never moves the ring.
    if (input.pointerHeld() && time().time - inputStartTime > inputTimeRequiredToShowUIjoystick) {
        const glm::vec2 screen = screenSizeOf(services());
        setScreenPosition(*_UIjoystick, UIjoystickInputStartPosition, screen);
        // Read back after the ring is placed, so the offset is measured from where it now stands.
        const glm::vec2 ring = screenPositionOf(*_UIjoystick, screen);
        glm::vec2 d = (pointer - ring) * _joystickSensitivity;
        const float length = glm::length(d);
        if (length > _maxJoystickMagnitude) {
            const glm::vec2 direction = length > 0.00001f ? d / length : glm::vec2(0.0f);
            // Shortens the offset and keeps its direction: with a limit of 50, (60, 80) of length
            // 100 becomes (30, 40).
            d = direction * _maxJoystickMagnitude;
        }
        _joystickDirectionIndicator->anchoredPosition = _UIjoystick->anchoredPosition + d;
    }

    if (input.pointerUp()) {
        _UIjoystick->anchoredPosition = _joystickDefaultPosition;
        _joystickDirectionIndicator->anchoredPosition = {0, 0};
        ShowJoystickAtDefaultPosition();
    }
}

void UIjoystick::ShowJoystickAtDefaultPosition() {
    _UIjoystick->anchoredPosition = _joystickDefaultPosition;
    _joystickDirectionIndicator->anchoredPosition = {0, 0};
}

void UIjoystick::describe(Fields& f) {
    f("_UIjoystick", _UIjoystick);
    f("_joystickDefaultPosition", _joystickDefaultPosition);
    f("_joystickDirectionIndicator", _joystickDirectionIndicator);
    f("_maxJoystickMagnitude", _maxJoystickMagnitude);
    f("_joystickSensitivity", _joystickSensitivity);
    f("inputTimeRequiredToShowUIjoystick", inputTimeRequiredToShowUIjoystick);
    f("inputStartTime", inputStartTime);
    f("UIjoystickInputStartPosition", UIjoystickInputStartPosition);
}

} // namespace isles
