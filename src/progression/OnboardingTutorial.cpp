/*
 * Guides the player through a fixed table of steps, worked out afresh each frame from which island
 * sets are switched on and what the player holds; no progress is stored. The chosen step gives the
 * arrow its target, through findClosestNotEmptyDeposit where wood or stone must be gathered, and
 * gives the panel its text through textOf. The text is rewritten only when the step or its numbers
 * change. Once a late island set or the bridge is on, the panel is hidden, the arrow cleared and
 * the object destroyed.
 */
#include "progression/OnboardingTutorial.h"

#include <glm/geometric.hpp>

#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "gathering/DepositOperator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/DataCheck.h"
#include "platform/ui/RichTextLabel.h"
#include "player/TouchInput.h"
#include "progression/PlayerDestinationPointer.h"

namespace isles {

namespace {

// Null and destroyed sets count as off, so a step that waits for such a set does not come up.
bool on(const GameObject* set) { return set && set->alive() && set->activeSelf(); }

// What site n still needs: the amount of the first entry of its list.
int needs(const RequiredResources* site) {
    // A missing site or an empty list gives 0, which a held amount of zero or more already meets.
    return site && !site->resources.empty() ? site->resources.front().amount : 0;
}

GameObject* objectOf(RequiredResources* site) { return site ? &site->gameObject() : nullptr; }

} // namespace

GameObject* OnboardingTutorial::findClosestNotEmptyDeposit(const std::string& requiredDepositType) {
    // The scene is searched once, on the first call, and the list is kept; deposits created later
    // are not in it. Life, activity and hit points can change, so they are tested on each call
    // below.
    if (!depositsGathered_) {
        deposits_ = scene().findAll<DepositOperator>(true);
        depositsGathered_ = true;
    }
    if (!Player) return nullptr;
    const glm::vec3 from = Player->transform().position();
    GameObject* kept = nullptr;
    float keptDistance = 0;
    for (DepositOperator* d : deposits_) {
        if (!d->alive() || !d->gameObject().activeInHierarchy() || d->depositHP < 1 || d->Type != requiredDepositType)
            continue;
        const float distance = glm::distance(from, d->transform().position());
        // The strict comparison keeps the earlier deposit in the list on a tie.
        if (!kept || distance < keptDistance) {
            kept = &d->gameObject();
            keptDistance = distance;
        }
    }
    return kept;
}

std::string OnboardingTutorial::textOf(const Shown& s) const {
    const std::string L = std::to_string(largeTextSize);
    const std::string a = std::to_string(s.a);
    const std::string b = std::to_string(s.b);
    switch (s.step) {
    case 1:
        // Two string literals cannot be added, so the brackets here, and std::string in the next
        // case, make sure that one side is already a string.
        return "P1_Collect <b>Wood</b>" + ("<color=" + notEnoughResourcesColorHash + ">") + "\n<sprite=0>" + "<b><size=" +
               L + "> " + a + "/" + b;
    case 2: return "P2_Unlock <b>New Island</b>" + std::string("\n<sprite=0>") + "<b><size=" + L + "> " + a + "/" + b;
    case 3: return "P3_Collect <b>Wood</b>" + ("\n<size=" + L + "><sprite=0>") + a + "/" + b;
    case 4: return "P4_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1>";
    case 5: return "P5_Use <b>Coins</b> <sprite=1> to unlock New Island !";
    case 6: return "P6.5_Use <b>Wood</b > <sprite=0> to unlock Sawmill Island!\n<size=" + L + "><sprite=0>" + a + "/" + b;
    case 7: return "P7_Use <b>Wood</b > <sprite=0> to unlock Market Island!\n<size=" + L + "><sprite=0>" + a + "/" + b;
    case 8:
        return "P8_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1> to unlock Wood Worker Island!" +
               ("\n<size=" + L + "><sprite=1>") + a + "/" + b;
    case 9: return "P9_Use <b>Coins</b> <sprite=1> to unlock Storage!";
    case 10:
        return "P10_Sell<b> Wood</b> <sprite=0> to get<b> Coins</b> <sprite=1> to unlock Stone Mine Island!" +
               ("\n<size=" + L + "><sprite=1>") + a + "/" + b;
    case 11:
        return "P10.5_Use <b>Coins</b> <sprite=1> to unlock Stone Mine!" + ("\n<size=" + L + "><sprite=1>") + a + "/" + b;
    case 12: return "P11_Collect <b>Stone</b> <sprite=2>\n<size=" + L + "><sprite=2>" + a + "/" + b;
    case 13: return "P12_Unlock new island";
    case 14: return "P13_Explore the world and Have Fun\n<size=" + L + "><sprite=15>";
    default: return {};
    }
}

void OnboardingTutorial::onFrame() {
    // After the ending, the object may still get a frame before it is gone; removed_ keeps that
    // frame from setting the arrow or the panel again.
    if (removed_ || !playerHeldResources) return;
    const bool on1 = on(IslandSet1), on2 = on(IslandSet2), on3 = on(IslandSet3), on4 = on(IslandSet4),
               on5 = on(IslandSet5), on6 = on(IslandSet6), on7 = on(IslandSet7);
    const int W = playerHeldResources->GetResourceAmount("Wood");
    const int C = playerHeldResources->GetResourceAmount("Currency");
    const int S = playerHeldResources->GetResourceAmount("Stone");
    const int R1 = needs(IslandSet1RequiredResources), R2 = needs(IslandSet2RequiredResources),
              R3 = needs(IslandSet3RequiredResources), R4 = needs(IslandSet4RequiredResources),
              R5 = needs(IslandSet5RequiredResources), R6 = needs(IslandSet6RequiredResources),
              R7 = needs(IslandSet7RequiredResources);
    // Two wood for each coin still missing for set 2: with R2 = 10 and C = 4 that is 12. Enough
    // coins make it zero or negative, but steps 3 and 4 also demand C < R2.
    const int woodForCoins = 2 * (R2 - C);

    // The table, in order; the last step that holds is the one left standing.
    Shown s;
    // The order of these lines matters, as several can hold at once and a later one replaces an
    // earlier one. With sets 1 and 2 on, the others off, W = 25, C = 0, R2 = 10 and R3 = 20, step
    // 4 holds first (25 >= 20 wood for coins), then step 6 overwrites it and the panel shows
    // 25/20.
    if (!on1 && W < R1) s = {1, W, R1};
    if (!on1 && W >= R1) s = {2, W, R1};
    if (on1 && W < woodForCoins && C < R2) s = {3, W, woodForCoins};
    // Steps whose text shows no amounts carry zeros, so a change in holdings does not rewrite the
    // label.
    if (on1 && W >= woodForCoins && C < R2) s = {4, 0, 0};
    if (!on2 && C > 9) s = {5, 0, 0};
    if (on2 && !on3 && W >= R3) s = {6, W, R3};
    if (on3 && !on6) s = {7, W, R6};
    if (on3 && on6 && !on4 && C < R4) s = {8, C, R4};
    if (on6 && !on4 && C >= R4) s = {9, 0, 0};
    if (on4 && !on5 && C < R5) s = {10, C, R5};
    if (on4 && !on5 && C >= R5) s = {11, C, R5};
    if (on5 && !on7 && S < R7) s = {12, S, R7};
    if (on5 && !on7 && S >= R7) s = {13, 0, 0};
    if (on5 && on7) s = {14, 0, 0};

    // When no step holds, for instance with set 2 on, set 3 off, enough coins and too little wood
    // for set 3, the previous text and target stay. Otherwise the target is set every frame, since
    // the nearest deposit changes as the player walks.
    if (s.step != 0 && playerDestinationPointer) {
        GameObject* target = nullptr;
        switch (s.step) {
        case 1: case 3: target = findClosestNotEmptyDeposit("Wood"); break;
        case 12: target = findClosestNotEmptyDeposit("Stone"); break;
        case 2: target = objectOf(IslandSet1RequiredResources); break;
        case 5: target = objectOf(IslandSet2RequiredResources); break;
        case 6: target = objectOf(IslandSet3RequiredResources); break;
        case 7: target = objectOf(IslandSet6RequiredResources); break;
        case 9: target = objectOf(IslandSet4RequiredResources); break;
        case 11: target = objectOf(IslandSet5RequiredResources); break;
        case 13: target = objectOf(IslandSet7RequiredResources); break;
        // Steps that ask for coins lead to the converter, where wood is sold.
        case 4: case 8: case 10: target = ConverterSet; break;
        // Step 14 comes here and clears the arrow, as exploring has no single goal.
        default: break;
        }
        playerDestinationPointer->DestinationToPointAt = target;
    }
    if (s.step != 0 && !(s == shown_)) {
        shown_ = s;
        if (QuestInfoText) QuestInfoText->setText(textOf(s));
    }

    // 15. A late island set or the bridge is open: the tutorial is over.
    if (on(IslandSet8) || on(IslandSet18) || on(Bridge)) {
        // The label's parent is the whole panel, so scaling it to zero hides the frame along with
        // the text.
        if (QuestInfoText && QuestInfoText->gameObject().parent())
            QuestInfoText->gameObject().parent()->transform().setLocalScale(glm::vec3(0));
        if (playerDestinationPointer) playerDestinationPointer->DestinationToPointAt = nullptr;
        // Stops later frames only; the rest of this one still runs, so the HUD scale below is
        // applied a last time.
        removed_ = true;
        scene().destroy(&gameObject());
    }
    // 16. The HUD reveal.
    const glm::vec3 scale(on2 ? 1.0f : 0.0f);
    // Set on every frame, so another script's change to these two scales would not last while the
    // tutorial runs.
    for (GameObject* o : {PlayerLevelUI, BackpackUI})
        if (o) o->transform().setLocalScale(scale);
    // The touch limit is only lifted here, never imposed; whatever was set before holds until set
    // 2 is on.
    if (on2 && touchInput) touchInput->OnlyBottomHalfScreenInputAccepted = false;
}

void OnboardingTutorial::describe(Fields& f) {
    f("touchInput", touchInput);
    f("PlayerLevelUI", PlayerLevelUI);
    f("BackpackUI", BackpackUI);
    f("playerDestinationPointer", playerDestinationPointer);
    f("Player", Player);
    f("playerHeldResources", playerHeldResources);
    f("IslandSet1", IslandSet1);
    f("IslandSet2", IslandSet2);
    f("IslandSet3", IslandSet3);
    f("IslandSet4", IslandSet4);
    f("IslandSet5", IslandSet5);
    f("IslandSet6", IslandSet6);
    f("IslandSet7", IslandSet7);
    f("IslandSet8", IslandSet8);
    f("IslandSet18", IslandSet18);
    f("Bridge", Bridge);
    f("IslandSet1RequiredResources", IslandSet1RequiredResources);
    f("IslandSet2RequiredResources", IslandSet2RequiredResources);
    f("IslandSet3RequiredResources", IslandSet3RequiredResources);
    f("IslandSet4RequiredResources", IslandSet4RequiredResources);
    f("IslandSet5RequiredResources", IslandSet5RequiredResources);
    f("IslandSet6RequiredResources", IslandSet6RequiredResources);
    f("IslandSet7RequiredResources", IslandSet7RequiredResources);
    f("ConverterSet", ConverterSet);
    f("QuestInfoText", QuestInfoText);
    f("largeTextSize", largeTextSize);
    f("notEnoughResourcesColorHash", notEnoughResourcesColorHash);
}

void OnboardingTutorial::checkData(DataCheck& check) {
    auto need = [&](const void* ref, const char* field) {
        if (!ref) check.error(field, "must be set");
    };
    need(playerDestinationPointer, "playerDestinationPointer");
    need(Player, "Player");
    need(playerHeldResources, "playerHeldResources");
    need(QuestInfoText, "QuestInfoText");
    // The ending hides the panel through this parent; without one the text would stay on screen.
    if (QuestInfoText && !QuestInfoText->gameObject().parent())
        check.error("QuestInfoText", "the label must sit in its panel (it has no parent)");
    const RequiredResources* sites[] = {IslandSet1RequiredResources, IslandSet2RequiredResources,
                                        IslandSet3RequiredResources, IslandSet4RequiredResources,
                                        IslandSet5RequiredResources, IslandSet6RequiredResources,
                                        IslandSet7RequiredResources};
    // Site n sits at index n - 1, so the array must keep the order of the sets or a message would
    // name the wrong field. Missing sites are accepted, because needs and objectOf both handle
    // null.
    for (int n = 1; n <= 7; ++n) {
        const RequiredResources* site = sites[n - 1];
        if (!site) continue;
        const std::string field = "IslandSet" + std::to_string(n) + "RequiredResources";
        const auto* exchanger = site->gameObject().getComponent<ResourceExchanger>();
        if (!exchanger || !exchanger->isGatherer || !exchanger->gathererFinishCheck)
            check.error(field, site->gameObject().path() + " is not a build site");
        else if (site->resources.empty())
            check.error(field, "the build site " + site->gameObject().path() + " lists no resource");
    }
}

} // namespace isles
