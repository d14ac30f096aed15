#pragma once
// Keeps a 3 x 3 block of blocking pieces centred on the player's 10-unit ground cell and hides the
// pieces over cells that have ground, so the player walks anywhere on the ground but never off it.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class MoveBlocker : public Component {
    ISLES_COMPONENT(MoveBlocker)
public:
    int moveBlockerPosX = 0;
    int moveBlockerPosZ = 0;
    GameObject* playerTransform = nullptr;
    GameObject* MoveBlocker_Central = nullptr;
    GameObject* MoveBlocker_N = nullptr;
    GameObject* MoveBlocker_S = nullptr;
    GameObject* MoveBlocker_W = nullptr;
    GameObject* MoveBlocker_E = nullptr;
    GameObject* MoveBlocker_NW = nullptr;
    GameObject* MoveBlocker_NE = nullptr;
    GameObject* MoveBlocker_SW = nullptr;
    GameObject* MoveBlocker_SE = nullptr;
    std::vector<GameObject*> groundChunks;

    // Re-centres the block on the current cell and decides again which pieces show; with true it
    // first gathers the shown ground pieces anew.
    void UpdateMoveBlocker(bool refreshGroundChunksList);

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    Sequence refreshAfterStart();
};

} // namespace isles
