#pragma once
// Steering from one finger: the drag from the touch-down point places the look-direction marker 5
// units from its rest position in the drag's direction and gives the steering strength.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class SceneCamera;
class UIjoystick;

class TouchInput : public Component {
    ISLES_COMPONENT(TouchInput)
public:
    SceneCamera* _touchInputCam = nullptr;
    glm::vec3 _inputStartPosition{0.0f};
    glm::vec3 _inputCurrentPosition{0.0f};
    float _touchInputSensitivity = 0;
    float _deltaX = 0;
    float _deltaY = 0;
    GameObject* _objectToMove = nullptr;
    glm::vec3 _objectToMovePositionAtInputStart{0.0f};
    float _inputDistance = 0;
    bool _receivingInput = false;
    UIjoystick* uIjoystick = nullptr;
    // While set, only touches that begin in the lowest 40 % of the screen steer.
    bool OnlyBottomHalfScreenInputAccepted = false;
    bool inputAccepted = false;

    void onFrame() override;
    void describe(Fields& f) override;

private:
    glm::vec3 pointerWorldPoint() const;
};

} // namespace isles
