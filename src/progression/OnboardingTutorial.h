#pragma once
// The island-by-island instruction text for the first hour of play. Every frame it looks at which
// island sets are on, what the player carries and what the next build site still needs, writes one
// instruction (rich text with inline resource pictures) into the HUD label and steers the pointer
// arrow to the nearest deposit, the converter or the next site. The level and backpack displays stay
// hidden until the second island set is open. Once a late island set or the bridge is open it hides
// its panel and removes itself. It saves nothing: a restart shows what the restored world selects.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class DepositOperator;
class GameObject;
class HeldResources;
class PlayerDestinationPointer;
class RequiredResources;
class RichTextLabel;
class TouchInput;

class OnboardingTutorial : public Component {
    ISLES_COMPONENT(OnboardingTutorial)
public:
    TouchInput* touchInput = nullptr;
    GameObject* PlayerLevelUI = nullptr;
    GameObject* BackpackUI = nullptr;
    PlayerDestinationPointer* playerDestinationPointer = nullptr;
    GameObject* Player = nullptr;
    HeldResources* playerHeldResources = nullptr;
    GameObject* IslandSet1 = nullptr;
    GameObject* IslandSet2 = nullptr;
    GameObject* IslandSet3 = nullptr;
    GameObject* IslandSet4 = nullptr;
    GameObject* IslandSet5 = nullptr;
    GameObject* IslandSet6 = nullptr;
    GameObject* IslandSet7 = nullptr;
    GameObject* IslandSet8 = nullptr;
    GameObject* IslandSet18 = nullptr;
    GameObject* Bridge = nullptr;
    RequiredResources* IslandSet1RequiredResources = nullptr;
    RequiredResources* IslandSet2RequiredResources = nullptr;
    RequiredResources* IslandSet3RequiredResources = nullptr;
    RequiredResources* IslandSet4RequiredResources = nullptr;
    RequiredResources* IslandSet5RequiredResources = nullptr;
    RequiredResources* IslandSet6RequiredResources = nullptr;
    RequiredResources* IslandSet7RequiredResources = nullptr;
    GameObject* ConverterSet = nullptr;
    RichTextLabel* QuestInfoText = nullptr;
    int largeTextSize = 65;
    std::string notEnoughResourcesColorHash;

    // The step of the instruction table that stands this frame (1 to 14), or 0 when none held yet.
    int shownStep() const { return shown_.step; }
    // The deposit of the type nearest the player among the live ones on switched-on objects; the
    // earlier one in scene order wins a tie. Null when none qualifies.
    GameObject* findClosestNotEmptyDeposit(const std::string& requiredDepositType);

    void onFrame() override;
    void describe(Fields& f) override;
    void checkData(DataCheck& check) override;

private:
    struct Shown {
        int step = 0;
        int a = 0;
        int b = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
    bool removed_ = false;
    bool depositsGathered_ = false;
    std::vector<DepositOperator*> deposits_;  // every deposit, in scene order, gathered once

    std::string textOf(const Shown& s) const;
};

} // namespace isles
