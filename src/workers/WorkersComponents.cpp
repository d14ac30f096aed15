/*
 * Hands the worker's mind and its walker to the registry, which creates components by name.
 */
#include "workers/WorkersComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "workers/MoveWorker.h"
#include "workers/WorkerOperator.h"

namespace isles {

void registerWorkersComponents(ComponentRegistry& r) {
    r.add<WorkerOperator>();
    r.add<MoveWorker>();
}

} // namespace isles
