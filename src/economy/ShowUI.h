#pragma once
// A pop-up panel: Show() grows `shopUI` to full size and Hide() shrinks it to nothing, each a
// scale tween of `time` seconds with `ease`. The shop and the upgrade zone each hold one.
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace isles {

class GameObject;

class ShowUI : public Component {
    ISLES_COMPONENT(ShowUI)
public:
    GameObject* shopUI = nullptr;  // the panel that is scaled
    float time = 0;                // seconds
    Ease ease = Ease::Default;

    void Show();
    void Hide();

    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;

private:
    void scaleTo(float scale);
};

} // namespace isles
