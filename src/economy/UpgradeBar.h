#pragma once
// One upgrade line on the upgrade panel: its icon, its name with the level shown counting from 1,
// the next step's description and price, and a buy button. The button is disabled (and coloured
// inactiveUpgradeButtonColor) while the player's coins are below the price or the line is at its
// final level, and hidden at the final level. A bar refreshes only when the player enters the zone
// and after any purchase, so coins gained meanwhile do not enable its button.
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace isles {

class HeldResources;
class RichTextLabel;
class ResourcesUI;
class UIButton;
class UIImage;
class UpgradeData;
class UpgradesManager;

class UpgradeBar : public Component {
    ISLES_COMPONENT(UpgradeBar)
public:
    UpgradeData* upgradeData = nullptr;
    UIImage* upgradeIcon = nullptr;
    RichTextLabel* upgradeName = nullptr;
    RichTextLabel* upgradeDescription = nullptr;
    RichTextLabel* upgradePrice = nullptr;
    HeldResources* heldResources = nullptr;  // the player's inventory
    UIButton* UpgradeButton = nullptr;       // its object carries the image that is coloured
    glm::vec4 defaultUpgradeButtonColor{1};  // taken from the button's image before the first frame
    glm::vec4 inactiveUpgradeButtonColor{1};
    UpgradesManager* upgradesManager = nullptr;
    int currentUpgradeLevel = 0;             // the level read at the last refresh
    ResourcesUI* resourcesUI = nullptr;      // the first HUD counters of the scene

    void UpdateUpgradeBar();
    // Bound to the buy button: pays the price, stores the next level, refreshes every bar and runs
    // the upgrade pass.
    void UpgradeButtonPressed();

    void onStart() override;
    void operations(Operations& o) override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;

private:
    int price() const;
    bool canBuy() const;
};

} // namespace isles
