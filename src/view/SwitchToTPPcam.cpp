/*
 * Polls one key each frame and toggles two camera objects.
 */
#include "view/SwitchToTPPcam.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

void SwitchToTPPcam::onFrame() {
    const Input* input = services().input;
    if (!input || !input->keyDown(activationKey)) return;
    // Each object flips its own flag, so they alternate only if they start in opposite states.
    normalCam->setActive(!normalCam->activeSelf());
    TPPcam->setActive(!TPPcam->activeSelf());
}

void SwitchToTPPcam::describe(Fields& f) {
    f("activationKey", activationKey);
    f("normalCam", normalCam);
    f("TPPcam", TPPcam);
}

} // namespace isles
