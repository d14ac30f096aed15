/*
 * Splits a swing into calls made at different times. ReduceDeposites only raises the flag and sets
 * the animation; the damage and the end of the swing come later, when onAnimationEvent receives
 * their names. An animation without those events would hit nothing and leave PlayerIsReducing set.
 */
#include "gathering/DepositReducing.h"

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "gathering/CurrentTools.h"
#include "gathering/DepositOperator.h"
#include "player/PlayerAnimations.h"
#include "platform/scene/Scene.h"

namespace isles {

void DepositReducing::onStart() {
    // Without the settings data the radius keeps the value it already had.
    if (auto* data = scene().findFirst<DataHolder>(); data && data->playerSettingsData)
        reducingRadius = data->playerSettingsData->_ACTION_RANGE;
    objectsDynamicListProximityCheck = ObjectsDynamicListProximityCheck::instance;
}

void DepositReducing::ReduceDeposites() {
    PlayerIsReducing = true;
    if (playerAnimations) playerAnimations->SetAnimation("DepositReducing");
}

void DepositReducing::ReduceNearDeposites() {
    if (!objectsDynamicListProximityCheck) return;
    const bool byPlayer = isPlayerCheck && isPlayerCheck->isPlayer;
    // Range is measured from where the character stands at the strike, not where the swing began.
    objectsDynamicListProximityCheck->DepositProximityCheck(transform().position(), reducingRadius, inRange_);
    // The same tools go to each deposit, which looks up the strength for its own type.
    for (DepositOperator* deposit : inRange_) deposit->ReduceThisDeposit(currentTools, byPlayer);
}

void DepositReducing::EndReducing() {
    PlayerIsReducing = false;
    if (playerAnimations) playerAnimations->SetAnimation("Idle");
}

bool DepositReducing::onAnimationEvent(std::string_view name) {
    if (name == "ReduceNearDeposites") ReduceNearDeposites();
    else if (name == "EndReducing") EndReducing();
    else return false;
    // True means the event was handled here; an unknown name returns false and changes nothing.
    return true;
}

void DepositReducing::describe(Fields& f) {
    f("PlayerIsReducing", PlayerIsReducing);
    f("reducingRadius", reducingRadius);
    f("cutTime", cutTime);
    f("animationAfterCutTime", animationAfterCutTime);
    f("playerAnimations", playerAnimations);
    f("currentTools", currentTools);
    f("isPlayerCheck", isPlayerCheck);
    f("objectsDynamicListProximityCheck", objectsDynamicListProximityCheck);
}

} // namespace isles
