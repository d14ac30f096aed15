/*
 * Adds the gathering types to the registry it is given, one call per type. The includes bring in
 * the full class definitions, which the forward declarations in the gathering headers do not
 * provide to the templates called here.
 */
#include "gathering/GatheringComponents.h"

#include "gathering/AnimalMove.h"
#include "gathering/AnimalOperator.h"
#include "gathering/AnimalResourceSpawner.h"
#include "gathering/CurrentTools.h"
#include "gathering/DepositFeedback.h"
#include "gathering/DepositOperator.h"
#include "gathering/DepositReducing.h"
#include "gathering/DepositRegenerationProgression.h"
#include "gathering/ImmediateDepositReductor.h"
#include "gathering/ObjectsToInteractDetector.h"
#include "gathering/ResourceGrower.h"
#include "gathering/ShowTool.h"
#include "gathering/SingleWheatOperator.h"
#include "gathering/SuperCuttingToolSet.h"
#include "gathering/ToolData.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerGatheringComponents(ComponentRegistry& r) {
    r.add<CurrentTools>();
    r.add<DepositOperator>();
    r.add<DepositFeedback>();
    r.add<DepositRegenerationProgression>();
    r.add<ObjectsToInteractDetector>();
    r.add<DepositReducing>();
    r.add<ShowTool>();
    r.add<ImmediateDepositReductor>();
    r.add<SuperCuttingToolSet>();
    r.add<AnimalMove>();
    r.add<AnimalOperator>();
    r.add<AnimalResourceSpawner>();
    r.add<ResourceGrower>();
    r.add<SingleWheatOperator>();
    // Registered through addAsset, unlike the components above: tools are data that CurrentTools
    // refers to by pointer, so one entry can serve several characters.
    r.addAsset<ToolData>();
}

} // namespace isles
