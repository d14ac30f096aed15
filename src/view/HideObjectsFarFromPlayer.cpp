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

// Eight points on the border, corners first, at the object's own height; the centre is not tested
// (IsFootprintSeen answers as IsSeen on each of the eight would).
void HideObjectsFarFromPlayer::TestAll() {
    frameToShow = 5;
    if (!isItSeenByCamera) return;
    refreshTested();
    // Without a camera nothing counts as seen.
    const bool canSee = isItSeenByCamera->PrepareFootprints();
    const std::uint32_t projection = isItSeenByCamera->ProjectionVersion();
    constexpr std::size_t ahead = 8;
    const std::size_t n = tested_.size();
    const Tested* last = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            const Tested& next = tested_[i + ahead];
            __builtin_prefetch(next.marker);
            __builtin_prefetch(next.object);
            __builtin_prefetch(next.transform);
        }
        Tested& t = tested_[i];
        HideThisIfIsFarFromPlayer* object = t.marker;
        if (!object || !object->alive() || !t.object->alive()) continue;
        const float w = object->ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
        const float h = object->ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
        bool seen = false;
        if (canSee) {
            const std::uint32_t pose = t.transform->version();
            if (t.projection != projection || t.pose != pose || t.w != w || t.h != h) {
                t.seen = isItSeenByCamera->PreparedFootprintSeen(t.transform->position(), w, h);
                t.projection = projection;
                t.pose = pose;
                t.w = w;
                t.h = h;
            }
            seen = t.seen;
        }
        if (seen && !object->isShown) object->Show();
        else if (!seen && object->isShown) object->Hide();
        last = &t;
    }
    // The checker's last screen position is the last point of the last footprint, as if each had
    // been asked through IsFootprintSeen.
    if (canSee && last && last->marker->alive() && last->object->alive()) {
        const float w = last->marker->ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
        const float h = last->marker->ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
        isItSeenByCamera->IsFootprintSeen(last->transform->position(), w, h);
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
