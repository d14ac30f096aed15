#pragma once
// A character's striker: keeps the cutting animation going while deposits are in reach; the
// animation's strike event hits every deposit within the action range and its end event closes the
// swing.
#include <string_view>
#include <vector>

#include "platform/animator/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

namespace isles {

class CurrentTools;
class DepositOperator;
class IsPlayerCheck;
class ObjectsDynamicListProximityCheck;
class PlayerAnimations;

class DepositReducing : public Component, public AnimationEventReceiver {
    ISLES_COMPONENT(DepositReducing)
public:
    bool PlayerIsReducing = false;  // from the start of a swing to its end
    float reducingRadius = 0;       // the action range, copied before the first frame
    // Free for the swing timing; the authored cutting animation places its two events.
    float cutTime = 0;
    float animationAfterCutTime = 0;
    PlayerAnimations* playerAnimations = nullptr;
    CurrentTools* currentTools = nullptr;
    IsPlayerCheck* isPlayerCheck = nullptr;
    ObjectsDynamicListProximityCheck* objectsDynamicListProximityCheck = nullptr;

    // Starts the cutting animation, or keeps the one running.
    void ReduceDeposites();
    // One strike: every deposit in range loses the tool's strength for its type.
    void ReduceNearDeposites();
    // The end of a swing.
    void EndReducing();

    bool onAnimationEvent(std::string_view name) override;
    void onStart() override;
    void describe(Fields& f) override;

private:
    std::vector<DepositOperator*> inRange_;  // kept between strikes so a strike allocates nothing
};

} // namespace isles
