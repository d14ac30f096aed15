#include "view/HideObjectsFarFromPlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"

namespace isles {

void HideObjectsFarFromPlayer::onFrame() {
    if (frameToShow <= 0) TestAll();
    frameToShow -= 1;
}

void HideObjectsFarFromPlayer::refreshTested() {
    tested_.resize(ObjectsToHideCheck.size());
    for (std::size_t i = 0; i < tested_.size(); ++i) {
        HideThisIfIsFarFromPlayer* marker = ObjectsToHideCheck[i];
        if (tested_[i].marker == marker && marker) continue;
        tested_[i] = marker ? Tested{marker, &marker->gameObject(), &marker->gameObject().transform()} : Tested{};
    }
}

// Eight points on the border, corners first, at the object's own height; the centre is not tested,
// and all eight are always projected (IsFootprintSeen is IsSeen on each of them).
void HideObjectsFarFromPlayer::TestAll() {
    frameToShow = 5;
    if (!isItSeenByCamera) return;
    refreshTested();
    constexpr std::size_t ahead = 8;
    const std::size_t n = tested_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            const Tested& next = tested_[i + ahead];
            __builtin_prefetch(next.marker);
            __builtin_prefetch(next.object);
            __builtin_prefetch(next.transform);
        }
        const Tested& t = tested_[i];
        HideThisIfIsFarFromPlayer* object = t.marker;
        if (!object || !object->alive() || !t.object->alive()) continue;
        const float w = object->ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
        const float h = object->ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
        const bool seen = isItSeenByCamera->IsFootprintSeen(t.transform->position(), w, h);
        if (seen && !object->isShown) object->Show();
        else if (!seen && object->isShown) object->Hide();
    }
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
