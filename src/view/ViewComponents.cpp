/*
 * Adds the view component types to the registry the caller passes in, one add call per type and
 * with no other state or logic.
 */
#include "view/ViewComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "view/CameraFollowsPlayer.h"
#include "view/CameraPivot.h"
#include "view/ChangeCameraAngle.h"
#include "view/SwitchToTPPcam.h"
#include "view/UnlockCameraLook.h"
#include "view/HideObjectsFarFromPlayer.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"
#include "view/LookWhenUnlocked.h"
#include "view/ObjectRotate.h"
#include "view/WaterPlaneOperator.h"
#include "view/rotatePlatform.h"
#include "view/skyController.h"

namespace isles {

// The list goes beyond cameras: culling, sky, water and spinning objects are added here too. A new
// view component needs its header included above and its own add line.
void registerViewComponents(ComponentRegistry& r) {
    r.add<CameraFollowsPlayer>();
    r.add<CameraPivot>();
    r.add<ChangeCameraAngle>();
    r.add<SwitchToTPPcam>();
    r.add<HideThisIfIsFarFromPlayer>();
    r.add<HideObjectsFarFromPlayer>();
    r.add<IsItSeenByCamera>();
    r.add<skyController>();
    r.add<WaterPlaneOperator>();
    r.add<rotatePlatform>();
    r.add<ObjectRotate>();
    r.add<UnlockCameraLook>();
    r.add<LookWhenUnlocked>();
}

} // namespace isles
