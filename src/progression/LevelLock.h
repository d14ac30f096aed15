#pragma once
// A level gate: keeps its object switched off and shows the lock with the required level until
// the player reaches it. It opens at its own start when the saved level suffices, or at the
// level-up that reaches it, and never closes again.
#include "economy/LevelGate.h"
#include "platform/scene/Operations.h"

namespace isles {

class PlayerLevel;
class RichTextLabel;

class LevelLock : public LevelGate {
    ISLES_COMPONENT(LevelLock)
public:
    int requiredLevel = 0;
    RichTextLabel* requiredLevelText = nullptr;  // world-space label
    PlayerLevel* playerLevel = nullptr;          // found in the scene at set-up
    GameObject* LevelLockFeedback = nullptr;
    GameObject* GameObjectToUnlock = nullptr;

    // Opens the gate if the player's level suffices (for scene bindings).
    void UnlockCheck();
    void operations(Operations& o) override { o("UnlockCheck", [this] { UnlockCheck(); }); }
    void OpenForLevel(int level) override;

    void onStart() override;
    void describe(Fields& f) override;

private:
    void open();
};

} // namespace isles
