/*
 * Writes the required level on the lock, then compares it with the player's level, at start or
 * when a caller passes a new level; reaching it hides the lock and switches the gated object on.
 */
#include "progression/LevelLock.h"

#include "core/Rounding.h"
#include "economy/PlayerLevel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"

namespace isles {

void LevelLock::onStart() {
    if (requiredLevelText) requiredLevelText->text = textF0(requiredLevel);
    playerLevel = scene().findFirst<PlayerLevel>();
    // Loads the saved level even if the player level has not started yet.
    if (playerLevel) playerLevel->Setup();
    // Must follow Setup, or the comparison could use a level not yet loaded. With requiredLevel 3,
    // levels 3 and up open it.
    UnlockCheck();
}

void LevelLock::UnlockCheck() {
    if (playerLevel) OpenForLevel(playerLevel->playerLevel);
}

void LevelLock::OpenForLevel(int level) {
    if (level >= requiredLevel) open();
}

void LevelLock::open() {
    if (LevelLockFeedback) LevelLockFeedback->setActive(false);
    if (GameObjectToUnlock) GameObjectToUnlock->setActive(true);
}

void LevelLock::describe(Fields& f) {
    f("requiredLevel", requiredLevel);
    f("requiredLevelText", requiredLevelText);
    f("playerLevel", playerLevel);
    f("LevelLockFeedback", LevelLockFeedback);
    f("GameObjectToUnlock", GameObjectToUnlock);
}

} // namespace isles
