#pragma once
// The onboarding quest chain: one quest at a time, each naming a build site. The quest panel says
// what to do next ("get Wood", "Sell Wood to get Coins", or the quest's own text once enough is
// carried) with an icon and a progress bar with its count, and the pointer arrow leads to the
// nearest deposit that yields what is missing, to the converter or to the site. A site that needs
// nothing more finishes its quest with a check-mark sequence and the next quest begins. The first
// two quests hide part of the HUD and accept only touches low on the screen. The index of the current
// quest is saved under "OnboardingQuest"; past the last quest the panel is gone for good.
#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class HeldResources;
class ObjectsDynamicList;
class PlayerDestinationPointer;
class RequiredResources;
class ResourcesHolder;
class RichTextLabel;
class TouchInput;
class UIImage;

class OnboardingQuests : public Component {
    ISLES_COMPONENT(OnboardingQuests)
public:
    struct OnboardingQuest {
        static constexpr const char* kTypeName = "OnboardingQuests.OnboardingQuest";
        std::string description;
        RequiredResources* requiredResources = nullptr;  // may be missing: the quest is skipped

        void describe(Fields& f);
    };

    int currentQuest = 0;
    GameObject* QuestInfoUI = nullptr;
    UIImage* QuestIcon = nullptr;
    UIImage* Progressbar = nullptr;
    RichTextLabel* QuestInfoText = nullptr;
    RichTextLabel* ProgressbarAmount = nullptr;
    HeldResources* playerHeldResources = nullptr;
    PlayerDestinationPointer* playerDestinationPointer = nullptr;
    ResourcesHolder* resourcesHolder = nullptr;
    Sprite* newIsland = nullptr;
    Sprite* convertWoodToCoins = nullptr;
    Sprite* checkMark = nullptr;
    GameObject* Player = nullptr;
    ObjectsDynamicList* objectsDynamicList = nullptr;
    GameObject* ConverterSet = nullptr;
    bool OnboardingQuestCheckIsActive = true;
    GameObject* PlayerLevelUI = nullptr;
    GameObject* BackpackUI = nullptr;
    GameObject* Map_Button_UI = nullptr;
    TouchInput* touchInput = nullptr;
    std::vector<OnboardingQuest> quests;

    // Loads the current quest from the store, applies the HUD reveal, skips quests without a site
    // and ends the chain when every quest is done. Run by the scene setup and after each quest.
    void SetupOnboardingQuest();
    // The deposit of the type nearest the player among those with hit points left on a switched-on
    // island set; the earlier one in the registry wins a tie. Null when none qualifies.
    GameObject* findClosestNotEmptyDeposit(const std::string& requiredDepositType) const;
    // True once the chain is over (every quest done): the component and its panel are going.
    bool finished() const { return finished_; }

    void onFrame() override;
    void describe(Fields& f) override;
    void checkData(DataCheck& check) override;

private:
    // What the panel shows, so that texts are written only when it changes.
    enum class Shows { Nothing, GetWood, SellWood, GetType, GoToSite };
    struct View {
        Shows shows = Shows::Nothing;
        int had = 0;
        int needed = 0;
        bool operator==(const View&) const = default;
    };
    View shown_;
    bool setUp_ = false;
    bool finished_ = false;

    void OnboardingQuestCheck();
    void UIrestRevealCheck(int quest);
    void CurrentOnboardingQuestFinished();
    Sequence newQuestFeedback();
    void show(const View& view, const std::string& type, Sprite* icon);
};

} // namespace isles
