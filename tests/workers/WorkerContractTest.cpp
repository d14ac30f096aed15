#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "workers/WorkersComponents.h"

using namespace isles;

// Scene data and the world generator name the worker classes and their fields; names and order are
// the contract.
TEST(WorkerContract, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    registerWorkersComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Worker");
    test::expectComponentFields(registry, *o, {
        {"WorkerOperator",
         {"workerMode", "Type", "resourceExchangerDetector", "requiredResources", "moveWorker", "backpackOperator",
          "selectedDepositOperator", "waitBetweenActionsTime", "storageIsFullFeedback"}},
        {"MoveWorker", {"movePlayer", "playerLookDirection", "destinatedPosition"}},
    });
}
