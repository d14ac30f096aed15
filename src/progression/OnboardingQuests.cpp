/*
 * Drives the quest chain from a saved index. SetupOnboardingQuest must run first: it loads the
 * index, passes over quests whose site is gone and opens the per-frame check. That check compares
 * what the player holds with the first resource the site asks for, then sets the arrow's target
 * and hands a View to show, which touches the panel only on a change. When the site needs nothing
 * more, the index is advanced and saved, the setup runs again, and a timed sequence pauses the
 * check while it animates the panel.
 */
#include "progression/OnboardingQuests.h"

#include <algorithm>

#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/ResourcesHolder.h"
#include "core/SavedKeys.h"
#include "economy/BackpackOperator.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "gathering/DepositOperator.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/DataCheck.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"
#include "player/TouchInput.h"
#include "progression/PlayerDestinationPointer.h"

namespace isles {

namespace {

const std::string kWood = "Wood";
const std::string kCurrency = "Currency";

// A site that has been destroyed counts as missing, so its quest is skipped like one that never
// had a site.
bool present(const RequiredResources* site) { return site && site->alive(); }

void setScale(GameObject* o, float s) {
    if (o) o->transform().setLocalScale(glm::vec3(s));
}

} // namespace

void OnboardingQuests::SetupOnboardingQuest() {
    setUp_ = true;
    shown_ = {};
    PrefsStore& prefs = *services().prefs;
    const int count = int(quests.size());
    // Each skip saves the index plus one and the next pass reads it back, so the loop ends at the
    // first quest with a living site or past the last quest. With quests 0 and 1 gone, a stored 0
    // becomes 1, then 2, and quest 2 is kept.
    for (;;) {
        // A damaged store may hold a negative index; the chain then starts again.
        currentQuest = std::max(0, SavedKeys::read(prefs, SavedKeys::kOnboardingQuest));
        UIrestRevealCheck(currentQuest);
        if (currentQuest > count - 1 && !finished_) {
            // The flag is set with the first destroy calls, so a later setup cannot destroy the
            // panel and this object a second time, and onFrame stops checking.
            finished_ = true;
            if (QuestInfoUI) scene().destroy(QuestInfoUI);
            scene().destroy(&gameObject());
        }
        Log::get().info("currentQuest" + std::to_string(currentQuest));
        if (currentQuest >= count) return;
        if (present(quests[std::size_t(currentQuest)].requiredResources)) return;
        Log::get().info("Quest skipped");
        SavedKeys::write(prefs, SavedKeys::kOnboardingQuest, currentQuest + 1);
    }
}

void OnboardingQuests::UIrestRevealCheck(int quest) {
    const bool early = quest <= 1;
    // Hidden by scale, not switched off, so these objects stay active. Quests 0 and 1 give scale
    // 0, quest 2 and later give 1.
    for (GameObject* o : {PlayerLevelUI, BackpackUI, Map_Button_UI}) setScale(o, early ? 0.0f : 1.0f);
    if (touchInput) touchInput->OnlyBottomHalfScreenInputAccepted = early;
}

GameObject* OnboardingQuests::findClosestNotEmptyDeposit(const std::string& requiredDepositType) const {
    if (!objectsDynamicList || !Player) return nullptr;
    const glm::vec3 from = Player->transform().position();
    // Asked every frame: the proximity query over the same registry looks near the player first.
    const ObjectsDynamicListProximityCheck* query = ObjectsDynamicListProximityCheck::instance;
    // The shared query serves only if it was built over this very registry; otherwise the whole
    // registry is walked, so an absent or foreign query cannot point the arrow at the wrong
    // deposits.
    DepositOperator* closest =
        query && query->objectsDynamicList == objectsDynamicList
            ? query->ClosestNotEmptyDeposit(from, requiredDepositType)
            : ObjectsDynamicListProximityCheck::ClosestNotEmptyDepositByWalk(objectsDynamicList->depositOperators.items(),
                                                                             from, requiredDepositType);
    return closest ? &closest->gameObject() : nullptr;
}

void OnboardingQuests::onFrame() {
    if (setUp_ && !finished_ && OnboardingQuestCheckIsActive) OnboardingQuestCheck();
}

void OnboardingQuests::show(const View& view, const std::string& type, Sprite* icon) {
    // The view carries neither type nor icon, so a new quest with equal numbers would look
    // unchanged; the setup clears shown_ for that reason.
    if (view == shown_) return;
    shown_ = view;
    switch (view.shows) {
    case Shows::GetWood: QuestInfoText->setText("get Wood"); break;
    case Shows::SellWood: QuestInfoText->setText("Sell Wood to get Coins"); break;
    case Shows::GetType: QuestInfoText->setText("get " + type); break;
    case Shows::GoToSite: QuestInfoText->setText(quests[std::size_t(currentQuest)].description); break;
    case Shows::Nothing: return;
    }
    ProgressbarAmount->setText(std::to_string(view.had) + "/" + std::to_string(view.needed));
    // The division needs an amount above zero: the other views are shown only while less is held
    // than needed, so with no negative holdings needed is at least 1. Holding 3 of 12 fills a
    // quarter. The way to the site shows 0/1 and an empty bar.
    Progressbar->fillAmount = view.shows == Shows::GoToSite ? 0.0f : float(view.had) / float(view.needed);
    QuestIcon->sprite = icon;
}

void OnboardingQuests::OnboardingQuestCheck() {
    if (currentQuest < 0 || currentQuest >= int(quests.size())) return;
    const OnboardingQuest& quest = quests[std::size_t(currentQuest)];
    RequiredResources* site = quest.requiredResources;
    if (!site || site->resources.empty()) return;
    const std::string& T = site->resources.front().Type;
    const int R = site->resources.front().amount;
    const int H = playerHeldResources->GetResourceAmount(T);
    // A reference to the arrow's own field, so each assignment below retargets it at once; null is
    // stored when no deposit qualifies.
    GameObject*& pointer = playerDestinationPointer->DestinationToPointAt;
    // A full backpack carries all it can: with some of what is asked for, the way leads on to where
    // it goes (a site that needs more than a backpack holds takes it in loads).
    const BackpackOperator* backpack = playerHeldResources->backpackOperator;
    const bool full = backpack && backpack->BackpackCapacityCheck();

    if (T == kCurrency) {
        const int W = playerHeldResources->GetResourceAmount(kWood);
        const int C = H;
        // Two wood are reckoned for each missing coin. With R = 30 and C = 10, N is 40: 25 wood
        // sends the player to a deposit, 40 to the converter. A full backpack with at least one
        // wood also goes to the converter, since no more could be gathered.
        const int N = 2 * (R - C);
        const bool enoughWood = W >= N || (full && W >= 1);
        if (!enoughWood && C < R) {
            pointer = findClosestNotEmptyDeposit(kWood);
            show({Shows::GetWood, W, N}, T, resourcesHolder ? resourcesHolder->GetResourceIcon(kWood) : nullptr);
        }
        if (enoughWood && C < R) {
            pointer = ConverterSet;
            show({Shows::SellWood, C, R}, T, convertWoodToCoins);
        }
    }
    // With R = 50 and H = 20, a full backpack already leads to the site, and a partly filled one
    // to a deposit. Coins are left out of this rule: they must reach the full amount.
    const bool carriesAll = H >= R || (T != kCurrency && full && H >= 1);
    if (!carriesAll && T != kCurrency) {
        pointer = findClosestNotEmptyDeposit(T);
        show({Shows::GetType, H, R}, T, resourcesHolder ? resourcesHolder->GetResourceIcon(T) : nullptr);
    }
    if (carriesAll) {
        pointer = &site->gameObject();
        show({Shows::GoToSite, 0, 1}, T, newIsland);
    }
    // Reached with nothing left to deliver: H >= R then holds as well, so the panel has just been
    // sent to the site view before the quest ends.
    if (R >= 1) return;
    CurrentOnboardingQuestFinished();
}

void OnboardingQuests::CurrentOnboardingQuestFinished() {
    startSequence(newQuestFeedback());
    currentQuest += 1;
    // Saved before the setup, which reads the index from the store and would otherwise load the
    // finished quest again.
    SavedKeys::write(*services().prefs, SavedKeys::kOnboardingQuest, currentQuest);
    SetupOnboardingQuest();
}

Sequence OnboardingQuests::newQuestFeedback() {
    Tweens& tweens = tweensOf(scene());
    // The check stays off while the check mark shows, or it would overwrite the icon. It resumes
    // after 0.35 + 1 + 0.75 = 2.1 seconds, when the panel has shrunk to nothing.
    OnboardingQuestCheckIsActive = false;
    if (QuestIcon) QuestIcon->transform().setLocalScale(glm::vec3(0));
    co_await wait(0.35f);

    if (QuestIcon) {
        QuestIcon->sprite = checkMark;
        tweens.scale(QuestIcon->transform(), 1.0f, 0.75f).setEase(Ease::OutBack);
    }
    co_await wait(1);

    if (QuestInfoUI) tweens.scale(QuestInfoUI->transform(), 0.0f, 0.5f).setEase(Ease::InOutSine);
    co_await wait(0.75f);

    // The new quest's texts appear from here on.
    OnboardingQuestCheckIsActive = true;
    // Makes the next check write everything anew, including the icon that the check mark replaced.
    shown_ = {};
    UIRect* panel = QuestInfoUI ? QuestInfoUI->getComponent<UIRect>() : nullptr;
    // The resting place is read from the panel itself, so an earlier sequence must have brought it
    // back by now. That takes about 2.1 + 1.25 + 0.75 = 4.1 seconds, while a follow-up begun at
    // 2.1 seconds reads it at about 4.2. Changing the waits or tween lengths can make the panel
    // drift.
    const glm::vec2 rest = panel ? panel->anchoredPosition : glm::vec2(0);
    if (panel) panel->anchoredPosition = {rest.x, rest.y * 1.4f};
    if (QuestInfoUI) tweens.scale(QuestInfoUI->transform(), 1.3f, 0.65f).setEase(Ease::OutBack);
    co_await wait(1.25f);

    if (panel) tweenAnchoredY(tweens, *panel, rest.y, 0.75f).setEase(Ease::OutBack);
    if (QuestInfoUI) tweens.scale(QuestInfoUI->transform(), 1.0f, 0.75f).setEase(Ease::InOutSine);
}

void OnboardingQuests::OnboardingQuest::describe(Fields& f) {
    f("description", description);
    f("requiredResources", requiredResources);
}

void OnboardingQuests::describe(Fields& f) {
    f("currentQuest", currentQuest);
    f("QuestInfoUI", QuestInfoUI);
    f("QuestIcon", QuestIcon);
    f("Progressbar", Progressbar);
    f("QuestInfoText", QuestInfoText);
    f("ProgressbarAmount", ProgressbarAmount);
    f("playerHeldResources", playerHeldResources);
    f("playerDestinationPointer", playerDestinationPointer);
    f("resourcesHolder", resourcesHolder);
    f("newIsland", newIsland);
    f("convertWoodToCoins", convertWoodToCoins);
    f("checkMark", checkMark);
    f("Player", Player);
    f("objectsDynamicList", objectsDynamicList);
    f("ConverterSet", ConverterSet);
    f("OnboardingQuestCheckIsActive", OnboardingQuestCheckIsActive);
    f("PlayerLevelUI", PlayerLevelUI);
    f("BackpackUI", BackpackUI);
    f("Map_Button_UI", Map_Button_UI);
    f("touchInput", touchInput);
    f("quests", quests);
}

void OnboardingQuests::checkData(DataCheck& check) {
    auto need = [&](const void* ref, const char* field) {
        if (!ref) check.error(field, "must be set");
    };
    // The check and show use most of these without a null test, so they are required; references
    // left out here are tested where they are used.
    need(QuestInfoUI, "QuestInfoUI");
    need(QuestIcon, "QuestIcon");
    need(Progressbar, "Progressbar");
    need(QuestInfoText, "QuestInfoText");
    need(ProgressbarAmount, "ProgressbarAmount");
    need(playerHeldResources, "playerHeldResources");
    need(playerDestinationPointer, "playerDestinationPointer");
    need(Player, "Player");
    need(objectsDynamicList, "objectsDynamicList");
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const RequiredResources* site = quests[i].requiredResources;
        if (!site) continue;  // a quest without a site is skipped at run time
        const std::string field = "quests[" + std::to_string(i) + "].requiredResources";
        // A usable site is a gathering exchanger with its completion check. The tests form one
        // chain, so a quest reports its first problem only.
        const auto* exchanger = site->gameObject().getComponent<ResourceExchanger>();
        if (!exchanger || !exchanger->isGatherer || !exchanger->gathererFinishCheck)
            check.error(field, site->gameObject().path() + " is not a build site (a gathering exchanger with "
                                       "its completion check)");
        else if (site->resources.empty())
            check.error(field, "the build site " + site->gameObject().path() + " lists no resource");
        else if (site->resources.front().Type == kCurrency && !ConverterSet)
            check.error("ConverterSet", "must be set: quest " + std::to_string(i) + " asks for coins");
    }
}

} // namespace isles
