#pragma once
// The info panel: pops up (scale to 1) with a title and a text, and shrinks away (scale to 0).
// A new show or hide cuts the tween in flight, so the panel always moves from where it is.
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace isles {

class RichTextLabel;

class UIinfo : public Component {
    ISLES_COMPONENT(UIinfo)
public:
    RichTextLabel* UIinfoTitle = nullptr;
    RichTextLabel* UIinfoText = nullptr;
    float ShowTime = 0;
    Ease ShowEase = Ease::Default;
    float HideTime = 0;
    Ease HideEase = Ease::Default;

    void Show(const std::string& title, const std::string& infoText);
    void Hide();

    void describe(Fields& f) override;
    void operations(Operations& o) override;
};

} // namespace isles
