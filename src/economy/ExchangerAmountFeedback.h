#pragma once
// The world-space label and icon of one entry of an exchange point's list.
#include "platform/sceneview/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/ui/RichTextLabel.h"

namespace isles {

class ExchangerAmountFeedback : public Component {
    ISLES_COMPONENT(ExchangerAmountFeedback)
public:
    RichTextLabel* amount = nullptr;  // the number, with worldSpace set
    SpriteRenderer* icon = nullptr;   // the type's icon

    void describe(Fields& f) override {
        f("amount", amount);
        f("icon", icon);
    }
};

} // namespace isles
