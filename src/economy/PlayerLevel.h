#pragma once
// The player's level and the experience (XP) within it. Every piece that reaches the player adds
// XPincreaseAmount; when the XP of the level reaches its requirement the level rises by one, the XP
// starts again at 0 (the excess is dropped), the level gates open and analytics hears of it.
// Level and XP are saved on every change ("playerLevel", "playerXP").
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class CustomLogEventManager;
class RichTextLabel;
class UIImage;

class PlayerLevel : public Component {
    ISLES_COMPONENT(PlayerLevel)
public:
    int playerLevel = 1;
    RichTextLabel* PlayerLevelText = nullptr;
    RichTextLabel* XPprogression = nullptr;
    UIImage* XPprogressbar = nullptr;
    float XPincreaseAmount = 0;
    // Element n is the XP needed to leave level n; element 0 is never used.
    std::vector<int> levelXPrequirements;
    int requiredXP = 0;
    float playerXP = 0;
    CustomLogEventManager* customLogEventManager = nullptr;

    void AddXP();
    // Loads level and XP from the store and looks the requirement up. Level gates call it before
    // they test the level, whichever component starts first.
    void Setup();
    void UpdateLevelUI();
    void LevelUpCheck();

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles
