#include "gathering/ObjectsToInteractDetector.h"

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "gathering/CurrentTools.h"
#include "gathering/DepositOperator.h"
#include "gathering/DepositReducing.h"
#include "gathering/ShowTool.h"
#include "player/MovePlayer.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace isles {

void ObjectsToInteractDetector::onStart() {
    if (auto* data = scene().findFirst<DataHolder>(); data && data->playerSettingsData)
        objectDetectionRadius = data->playerSettingsData->_ACTION_RANGE;
    objectsDynamicListProximityCheck = ObjectsDynamicListProximityCheck::instance;
}

void ObjectsToInteractDetector::onFrame() {
    if (time().time > TimeToReduce) DetectObjects();
}

void ObjectsToInteractDetector::DetectObjects() {
    if (!objectsDynamicListProximityCheck) return;
    std::vector<DepositOperator*>& deposits = inRange_;
    objectsDynamicListProximityCheck->DepositProximityCheck(transform().position(), objectDetectionRadius, deposits);

    auto live = [](const DepositOperator* d) { return d->islandSet && d->depositHP > 0 && d->islandSet->activeSelf(); };
    resourceDetected = false;
    for (DepositOperator* d : deposits) {
        if (live(d)) resourceDetected = true;
        detectedDepositType = d->Type;  // ends as the type of the last one listed, live or not
    }

    if (!resourceDetected) {
        if (movePlayer) movePlayer->animationCheckEnabled = true;
        return;
    }

    // Only for facing: the last listed deposit tagged "Deposit", else the first one. A worker looks
    // among the live ones only: facing a depleted stump listed after a live deposit at the edge of
    // its range would walk it out of that range and back again for good.
    const bool isPlayer = isPlayerCheck && isPlayerCheck->isPlayer;
    DepositOperator* target = nullptr;
    for (DepositOperator* d : deposits) {
        if (!isPlayer && !live(d)) continue;
        if (!target || d->gameObject().compareTag("Deposit")) target = d;
    }
    const Input* input = services().input;
    const bool fingerDown = input && input->pointerHeld();
    if (!isPlayer || !fingerDown) transform().lookAt(target->transform().position());

    if (depositReducing) depositReducing->ReduceDeposites();
    if (showTool) showTool->EnableToolModel(currentTools ? currentTools->GetToolName(detectedDepositType) : nullptr);
    if (movePlayer) movePlayer->animationCheckEnabled = false;
}

void ObjectsToInteractDetector::describe(Fields& f) {
    f("objectDetectionRadius", objectDetectionRadius);
    f("depositReducing", depositReducing);
    f("movePlayer", movePlayer);
    f("TimeToReduce", TimeToReduce);
    f("detectedDepositType", detectedDepositType);
    f("showTool", showTool);
    f("currentTools", currentTools);
    f("isPlayerCheck", isPlayerCheck);
    f("objectsDynamicListProximityCheck", objectsDynamicListProximityCheck);
    f("resourceDetected", resourceDetected);
}

} // namespace isles
