#include "view/HideObjectsFarFromPlayer.h"

#include "platform/scene/GameObject.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"

namespace isles {

void HideObjectsFarFromPlayer::onFrame() {
    if (frameToShow <= 0) TestAll();
    frameToShow -= 1;
}

void HideObjectsFarFromPlayer::TestAll() {
    frameToShow = 5;
    if (!isItSeenByCamera) return;
    for (HideThisIfIsFarFromPlayer* object : ObjectsToHideCheck) {
        if (!object || !object->alive() || !object->gameObject().alive()) continue;
        const bool seen = footprintSeen(*object);
        if (seen && !object->isShown) object->Show();
        else if (!seen && object->isShown) object->Hide();
    }
}

// Eight points on the border, corners first, at the object's own height; the centre is not tested,
// and all eight are always projected (IsFootprintSeen is IsSeen on each of them).
bool HideObjectsFarFromPlayer::footprintSeen(const HideThisIfIsFarFromPlayer& object) {
    const float w = object.ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
    const float h = object.ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
    return isItSeenByCamera->IsFootprintSeen(object.transform().position(), w, h);
}

void HideObjectsFarFromPlayer::describe(Fields& f) {
    f("Player", Player);
    f("HideDistanceX", HideDistanceX);
    f("HideDistanceZUp", HideDistanceZUp);
    f("HideDistanceZDown", HideDistanceZDown);
    f("ObjectsToHideCheck", ObjectsToHideCheck);
    f("frameToShow", frameToShow);
    f("isItSeenByCamera", isItSeenByCamera);
    f("seenByCameraSizeSafetyScaleFactor", seenByCameraSizeSafetyScaleFactor);
}

} // namespace isles
