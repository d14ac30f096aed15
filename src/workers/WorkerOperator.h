#pragma once
// A worker's mind: it gathers one resource type and delivers it to one storage, in two modes.
//   "Gather": choose the nearest live deposit of its type, pause, walk to one unit short of it; its
//             detector and collector then chop and pick up as the player's do; when the deposit is
//             depleted it chooses again.
//   "Full":   once the backpack is full (and still full after the pause), walk to the storage's
//             drop-off spot, where the storage's detector takes the load unit by unit; the indicator
//             shows while the storage has no room. With the weighing load at 0, back to "Gather".
// Only weighing units count towards full and empty. The inventory is not saved: a worker starts
// from its scene values at every launch, and starts working when its object is switched on.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class BackpackOperator;
class DepositOperator;
class GameObject;
class MoveWorker;
class RequiredResources;
class ResourceExchangerDetector;

class WorkerOperator : public Component {
    ISLES_COMPONENT(WorkerOperator)
public:
    static constexpr const char* kGather = "Gather";
    static constexpr const char* kFull = "Full";

    std::string workerMode = kGather;
    std::string Type;  // only deposits of exactly this type are chosen
    // The storage's detector; its heldResourcesDetectorPivot is the drop-off spot.
    ResourceExchangerDetector* resourceExchangerDetector = nullptr;
    RequiredResources* requiredResources = nullptr;  // the same storage's contents
    MoveWorker* moveWorker = nullptr;
    BackpackOperator* backpackOperator = nullptr;
    DepositOperator* selectedDepositOperator = nullptr;  // the deposit it heads for, or none
    float waitBetweenActionsTime = 0;                     // seconds before each decision takes effect
    GameObject* storageIsFullFeedback = nullptr;          // shown while it waits at a full storage

    // Chooses a deposit at once and, after the pause, walks to it.
    Sequence SelectDepositOperator();
    // After the pause, heads for the storage if the backpack is still full.
    Sequence SwitchFromGatherToFull();
    // Sets the walk target one unit short of the chosen deposit, on the line from the worker.
    void MoveToSelectedDepositOperator();

    void onFrame() override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;

private:
    void choose(DepositOperator& candidate, float& best);
};

} // namespace isles
