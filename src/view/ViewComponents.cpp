#include "view/ViewComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "view/CameraFollowsPlayer.h"
#include "view/CameraPivot.h"
#include "view/ChangeCameraAngle.h"
#include "view/SwitchToTPPcam.h"

namespace isles {

void registerViewComponents(ComponentRegistry& r) {
    r.add<CameraFollowsPlayer>();
    r.add<CameraPivot>();
    r.add<ChangeCameraAngle>();
    r.add<SwitchToTPPcam>();
}

} // namespace isles
