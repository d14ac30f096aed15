#pragma once
// Put beside the unlock effect on an object that opens during play: the first time the object is on
// (after the first 1.5 s of the game, as for the unlock effect) the scene's UnlockCameraLook takes a
// short look at it, so the player sees what opened while it grows in.
#include "platform/scene/Component.h"

namespace isles {

class LookWhenUnlocked : public Component {
    ISLES_COMPONENT(LookWhenUnlocked)
public:
    void onStart() override;
};

} // namespace isles
