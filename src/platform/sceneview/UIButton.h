#pragma once
// A HUD button: a press (pointer down and up again inside its rectangle) calls a public operation of
// a component named in scene data, with an optional string argument.
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameTime.h"

namespace isles {

class UIButton : public Component {
    ISLES_COMPONENT(UIButton)
public:
    Component* target = nullptr;
    std::string operation;
    std::string argument;
    bool interactable = true;

    // What a press does; also callable from code and tests.
    void Press();
    bool pressedThisFrame() const { return pressedFrame_ == time().frameCount; }

    // True when the screen point lies in the button's rectangle.
    bool contains(glm::vec2 screenPoint, glm::vec2 screenSize) const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    bool held_ = false;
    long pressedFrame_ = -1;
    bool inside() const;
};

} // namespace isles
