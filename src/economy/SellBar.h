#pragma once
// One row of the shop panel: a resource type's icon, the units it would sell and the coins they
// bring. Units sell only in whole multiples of the type's exchange factor (units per coin); the
// remainder stays with the player. After a sale the row shows "0" and "0" until it is set up again.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class HeldResources;
class RichTextLabel;
class ResourcesUI;
class UIImage;

class SellBar : public Component {
    ISLES_COMPONENT(SellBar)
public:
    UIImage* resourceIcon = nullptr;
    RichTextLabel* resourceText = nullptr;  // units to sell
    RichTextLabel* coinText = nullptr;      // coins to receive
    HeldResources* heldResources = nullptr; // set by Setup
    int resourceAmountToSell = 0;           // set by Setup, cleared by Sell
    int coinsToReceive = 0;                 // set by Setup, cleared by Sell
    std::string resourceType;               // set by Setup
    ResourcesUI* resourcesUI = nullptr;     // the first HUD counters of the scene, before the first frame

    void Setup(const std::string& type, int amount, HeldResources* playersHeldResources);
    // Bound to the row's button.
    void Sell();

    void onStart() override;
    void operations(Operations& o) override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;
};

} // namespace isles
