/*
 * Turns the pointer into a marker position and a steering strength. Within one frame the order is
 * fixed: a press stores the start points and accepts or rejects the touch, a hold measures the
 * drag, a release resets, and the joystick display comes last. The decision made at the press
 * holds until the next press. MovePlayer and PlayerMovement read _inputDistance from here.
 */
#include "player/TouchInput.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIButtons.h"
#include "player/UIjoystick.h"

namespace isles {

// Drags are measured between points converted by the camera, not in raw pixels, so
// _touchInputSensitivity applies to world units.
glm::vec3 TouchInput::pointerWorldPoint() const {
    const glm::vec2 p = services().input->pointerPosition();
    return _touchInputCam->screenToWorld({p.x, p.y, 0.0f});
}

void TouchInput::onFrame() {
    const Input& input = *services().input;

    // 1. Touch-down: start points and acceptance.
    if (input.pointerDown()) {
        _receivingInput = true;
        _inputStartPosition = pointerWorldPoint();
        _objectToMovePositionAtInputStart = _objectToMove->transform().localPosition();
        inputAccepted = false;
        // The pointer's y counts up from the bottom edge: on a screen 1170 high, touches below 468
        // are accepted.
        if (OnlyBottomHalfScreenInputAccepted) {
            // 40 % of the height, whatever the flag's name says.
            inputAccepted = input.pointerPosition().y < 0.4f * float(input.screenSize().y);
        } else {
            inputAccepted = true;
        }
        // A finger that lands on a HUD button presses the button; it does not steer.
        const UIButtons* buttons = scene().findSystem<UIButtons>();
        // Checked last so that it overrules either branch above.
        if (buttons && buttons->anyAt(input.pointerPosition(), glm::vec2(input.screenSize()))) inputAccepted = false;
    }

    // 2. Held: direction and strength.
    if (input.pointerHeld() && inputAccepted) {
        _inputCurrentPosition = pointerWorldPoint();
        _deltaX = _inputCurrentPosition.x - _inputStartPosition.x;
        _deltaY = _inputCurrentPosition.y - _inputStartPosition.y;
        // Screen x and y become ground x and z. With a sensitivity of 2, a drag of (0.3, 0.4)
        // gives (0.6, 0, 0.8): strength 1 and a marker offset of (3, 0, 4). A longer drag raises
        // the strength but not the offset.
        const glm::vec3 v{_deltaX * _touchInputSensitivity, 0.0f, _deltaY * _touchInputSensitivity};
        const float length = glm::length(v);
        // A touch that has not moved has no direction; zero leaves the marker at its start
        // position and avoids dividing by zero.
        const glm::vec3 n = length > 0.00001f ? v / length : glm::vec3(0.0f);
        _objectToMove->transform().setLocalPosition(_objectToMovePositionAtInputStart + n * 5.0f);
        _inputDistance = glm::length(glm::vec2(_deltaX * _touchInputSensitivity, _deltaY * _touchInputSensitivity));
    }

    // 3. Release: back to rest.
    if (input.pointerUp()) {
        // Runs for rejected touches too. inputAccepted stays set so that the joystick still sees
        // the release below and returns to rest.
        _receivingInput = false;
        _objectToMove->transform().setLocalPosition(glm::vec3(0.0f));
        _inputDistance = 0;
    }

    // 4. The joystick display.
    if (inputAccepted) uIjoystick->UpdateJoystick();
}

void TouchInput::describe(Fields& f) {
    f("_touchInputCam", _touchInputCam);
    f("_inputStartPosition", _inputStartPosition);
    f("_inputCurrentPosition", _inputCurrentPosition);
    f("_touchInputSensitivity", _touchInputSensitivity);
    f("_deltaX", _deltaX);
    f("_deltaY", _deltaY);
    f("_objectToMove", _objectToMove);
    f("_objectToMovePositionAtInputStart", _objectToMovePositionAtInputStart);
    f("_inputDistance", _inputDistance);
    f("_receivingInput", _receivingInput);
    f("uIjoystick", uIjoystick);
    f("OnlyBottomHalfScreenInputAccepted", OnlyBottomHalfScreenInputAccepted);
    f("inputAccepted", inputAccepted);
}

} // namespace isles
