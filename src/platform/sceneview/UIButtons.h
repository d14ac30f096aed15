#pragma once
// The scene's switched-on HUD buttons, so that a touch can tell whether it began on one: a finger
// that presses a button is not also a drag for the joystick.
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/SceneSystem.h"

namespace isles {

class Scene;
class UIButton;

class UIButtons : public SceneSystem {
public:
    explicit UIButtons(Scene&) {}

    void add(UIButton* b) { buttons_.push_back(b); }
    void remove(UIButton* b) { buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), b), buttons_.end()); }

    // True when an interactable button's rectangle holds the screen point.
    bool anyAt(glm::vec2 screenPoint, glm::vec2 screenSize) const;

private:
    std::vector<UIButton*> buttons_;
};

} // namespace isles
