#pragma once
// The HUD backpack bar: load text, fill, and when full a "FULL !" line, the full colour and a pulse.
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace isles {

class RichTextLabel;
class UIImage;
class pulsingObject;

class BackpackUI : public Component {
    ISLES_COMPONENT(BackpackUI)
public:
    RichTextLabel* backpackUItext = nullptr;
    UIImage* backpackpProgressbar = nullptr;
    glm::vec4 backpackFullColor{1, 1, 1, 1};
    glm::vec4 defaultFontColor{1, 1, 1, 1};  // colours the bar, not the label
    pulsingObject* _pulsingObject = nullptr;

    // Redraws the bar. The numbers never show more than the capacity nor less than 0.
    void UpdateBackpackUI(int currentAmount, int maxAmount);

    void describe(Fields& f) override;
};

} // namespace isles
