#pragma once
// The joystick demonstration: when the player has not touched the screen for `idleTime` seconds
// and no deposit is in gathering range, an animated hand presses the joystick and drags the knob
// toward the pointer's destination (press, drag, release: A to D), again and again while the player
// stays idle, with a hint text. A touch ends it at once and hides the hint; once the player has
// walked `TutorialKillDistance` from the world origin it is removed for the run.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class ObjectsToInteractDetector;
class PlayerDestinationPointer;
class UIRect;
class UIjoystick;

class UIjoystickTutorial : public Component {
    ISLES_COMPONENT(UIjoystickTutorial)
public:
    float idleTime = 0;
    float lastInputTime = 0;
    bool tutorialIsActive = false;
    UIRect* JoystickDirectionIndicator = nullptr;
    UIRect* TutorialHand = nullptr;
    UIRect* TutorialHandClicked = nullptr;
    UIjoystick* uiJoystick = nullptr;
    GameObject* JoystickTutorialText = nullptr;
    GameObject* Player = nullptr;
    PlayerDestinationPointer* playerDestinationPointer = nullptr;
    ObjectsToInteractDetector* objectsToInteractDetector = nullptr;
    float TutorialKillDistance = 0;
    glm::vec2 indicatorDirection{0.0f};

    // The drag of a demonstration: toward the pointer's destination, or up and to the right without one.
    glm::vec2 dragDirection() const;

    void onFrame() override;
    void describe(Fields& f) override;
    void checkData(DataCheck& check) override;

private:
    bool removed_ = false;
    void press();    // A
    void drag();     // B
    void release();  // C
    void end();      // D
    void killTweens();
};

} // namespace isles
