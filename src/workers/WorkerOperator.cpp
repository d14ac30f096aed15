#include "workers/WorkerOperator.h"

#include <glm/geometric.hpp>

#include "core/ObjectsDynamicList.h"
#include "economy/BackpackOperator.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchangerDetector.h"
#include "gathering/DepositOperator.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "workers/MoveWorker.h"

namespace isles {

void WorkerOperator::onFrame() {
    if (!backpackOperator || !requiredResources) return;  // reported at load
    // 1. Gathering without a live target: choose one.
    if (workerMode == kGather && (!selectedDepositOperator || selectedDepositOperator->depositHP == 0))
        startSequence(SelectDepositOperator());
    // 2. Full: head for the storage after the pause. Asked again every frame until the mode changes.
    if (backpackOperator->BackpackCapacityCheck() && workerMode != kFull) startSequence(SwitchFromGatherToFull());
    // 3. Delivered everything: gather again.
    if (workerMode == kFull && backpackOperator->BackpackEmptyCheck()) {
        workerMode = kGather;
        startSequence(SelectDepositOperator());
    }
    // 4. The indicator: waiting at a storage that has no room.
    if (storageIsFullFeedback) storageIsFullFeedback->setActive(workerMode == kFull && requiredResources->CapacityCheck());
}

// The first live deposit of the type in scene order, replaced only by a strictly nearer one
// (straight-line distance, height included), so of two equally near deposits the earlier stays.
void WorkerOperator::choose(DepositOperator& d, float& best) {
    if (!d.alive() || !d.gameObject().activeInHierarchy()) return;  // switched-off island sets are not searched
    if (d.Type != Type || d.depositHP <= 0) return;
    const float distance = glm::distance(d.transform().position(), transform().position());
    if (selectedDepositOperator && !(distance < best)) return;
    selectedDepositOperator = &d;
    best = distance;
}

Sequence WorkerOperator::SelectDepositOperator() {
    workerMode = kGather;
    selectedDepositOperator = nullptr;
    float best = 0;
    // The registry holds every deposit of the scene in scene order, so no scene search is needed.
    if (const ObjectsDynamicList* lists = ObjectsDynamicList::instance) {
        for (DepositOperator* d : lists->depositOperators) choose(*d, best);
    } else {
        for (DepositOperator* d : scene().findAll<DepositOperator>()) choose(*d, best);
    }
    co_await wait(waitBetweenActionsTime);
    MoveToSelectedDepositOperator();
}

void WorkerOperator::MoveToSelectedDepositOperator() {
    if (!selectedDepositOperator || !moveWorker) return;
    const glm::vec3 D = selectedDepositOperator->transform().position();
    const glm::vec3 W = transform().position();
    const glm::vec3 toDeposit = D - W;
    const float length = glm::length(toDeposit);
    const glm::vec3 u = length > 1e-5f ? toDeposit / length : glm::vec3(0);
    moveWorker->destinatedPosition = D - u;
}

Sequence WorkerOperator::SwitchFromGatherToFull() {
    co_await wait(waitBetweenActionsTime);
    if (!backpackOperator->BackpackCapacityCheck() || !resourceExchangerDetector ||
        !resourceExchangerDetector->heldResourcesDetectorPivot)
        co_return;
    moveWorker->destinatedPosition = resourceExchangerDetector->heldResourcesDetectorPivot->transform().position();
    workerMode = kFull;
}

void WorkerOperator::checkData(DataCheck& check) {
    if (!resourceExchangerDetector)
        check.error("resourceExchangerDetector", "is not set: the worker has no storage to deliver to");
    else if (!resourceExchangerDetector->heldResourcesDetectorPivot)
        check.error("resourceExchangerDetector", "the storage " + resourceExchangerDetector->gameObject().path() +
                                                     " has no heldResourcesDetectorPivot: the worker has no drop-off spot");
    if (!requiredResources) check.error("requiredResources", "is not set: the worker cannot tell a full storage");
    if (!moveWorker) check.error("moveWorker", "is not set: the worker cannot walk");
    if (!backpackOperator) check.error("backpackOperator", "is not set: the worker cannot tell a full backpack");
    if (Type.empty()) check.error("Type", "is empty: the worker gathers nothing");
    if (workerMode != kGather && workerMode != kFull)
        check.error("workerMode", "\"" + workerMode + "\" is neither \"Gather\" nor \"Full\"");
}

void WorkerOperator::describe(Fields& f) {
    f("workerMode", workerMode);
    f("Type", Type);
    f("resourceExchangerDetector", resourceExchangerDetector);
    f("requiredResources", requiredResources);
    f("moveWorker", moveWorker);
    f("backpackOperator", backpackOperator);
    f("selectedDepositOperator", selectedDepositOperator);
    f("waitBetweenActionsTime", waitBetweenActionsTime);
    f("storageIsFullFeedback", storageIsFullFeedback);
}

} // namespace isles
