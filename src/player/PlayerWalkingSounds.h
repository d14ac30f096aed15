#pragma once
// A footstep, "Step1" to "Step6" at random, every timeBetweenStepsSounds seconds while the body moves.
#include "platform/scene/Component.h"

namespace isles {

class MovePlayer;
class SoundManager;

class PlayerWalkingSounds : public Component {
    ISLES_COMPONENT(PlayerWalkingSounds)
public:
    MovePlayer* movePlayer = nullptr;
    float timeBetweenStepsSounds = 0;
    SoundManager* soundManager = nullptr;  // SoundManager.instance, taken before the first frame
    float TimeToStepSound = 0;

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
