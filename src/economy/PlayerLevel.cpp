#include "economy/PlayerLevel.h"

#include <algorithm>
#include <cmath>

#include "analytics/CustomLogEventManager.h"
#include "core/Rounding.h"
#include "core/SavedKeys.h"
#include "economy/LevelGate.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

namespace {

// Experience read from the save stays within +-1e9; a huge XPincreaseAmount cannot push it out of
// the int range either.
int wholeXP(float xp) { return int(std::clamp(std::floor(double(xp)), -2e9, 2e9)); }

} // namespace

void PlayerLevel::onStart() {
    Setup();
    UpdateLevelUI();
}

void PlayerLevel::Setup() {
    const PrefsStore& prefs = *services().prefs;
    playerLevel = SavedKeys::read(prefs, SavedKeys::kPlayerLevel);
    // Past the end of the table the last requirement holds, and a level below 1 (a damaged save)
    // uses the first one, so the lookup never leaves the table.
    const int last = int(levelXPrequirements.size()) - 1;
    requiredXP = last < 0 ? 0 : levelXPrequirements[std::size_t(std::clamp(playerLevel, 0, last))];
    playerXP = SavedKeys::read(prefs, SavedKeys::kPlayerXP);
}

void PlayerLevel::UpdateLevelUI() {
    const int shown = wholeXP(playerXP);
    if (PlayerLevelText) PlayerLevelText->text = textF0(playerLevel);
    if (XPprogression) XPprogression->text = textF0(shown) + "/" + textF0(requiredXP);
    // A requirement of 0 (only from a damaged save) is met already: a full bar, not a division by 0.
    if (XPprogressbar) XPprogressbar->fillAmount = requiredXP > 0 ? float(shown) / float(requiredXP) : 1.0f;
}

void PlayerLevel::AddXP() {
    playerXP += XPincreaseAmount;
    SavedKeys::write(*services().prefs, SavedKeys::kPlayerXP, playerXP);
    UpdateLevelUI();
    LevelUpCheck();
}

void PlayerLevel::LevelUpCheck() {
    if (wholeXP(playerXP) < requiredXP) return;
    PrefsStore& prefs = *services().prefs;
    SavedKeys::write(prefs, SavedKeys::kPlayerLevel, addSaturated(playerLevel, 1));
    SavedKeys::write(prefs, SavedKeys::kPlayerXP, 0.0f);
    Setup();
    UpdateLevelUI();
    for (LevelGate* gate : scene().findAll<LevelGate>()) gate->OpenForLevel(playerLevel);
    if (customLogEventManager) customLogEventManager->LogLevelUpEvent(playerLevel);
}

void PlayerLevel::describe(Fields& f) {
    f("playerLevel", playerLevel);
    f("PlayerLevelText", PlayerLevelText);
    f("XPprogression", XPprogression);
    f("XPprogressbar", XPprogressbar);
    f("XPincreaseAmount", XPincreaseAmount);
    f("levelXPrequirements", levelXPrequirements);
    f("requiredXP", requiredXP);
    f("playerXP", playerXP);
    f("customLogEventManager", customLogEventManager);
}

} // namespace isles
