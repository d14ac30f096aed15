#include "view/HideObjectsFarFromPlayer.h"

#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"

namespace isles {

void HideObjectsFarFromPlayer::onFrame() {
    if (frameToShow <= 0) TestAll();
    frameToShow -= 1;
}

namespace {

std::uint32_t bitsOf(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

} // namespace

// Eight points on the border, corners first, at the object's own height; the centre is not tested
// (IsFootprintSeen answers as IsSeen on each of the eight would).
void HideObjectsFarFromPlayer::TestAll() {
    frameToShow = 5;
    if (!isItSeenByCamera) return;
    // Without a camera nothing counts as seen.
    const bool canSee = isItSeenByCamera->PrepareFootprints();
    // The kept answers hold while the projection and the safety factor stay as they were.
    const std::uint32_t projection = isItSeenByCamera->ProjectionVersion(), factor = bitsOf(seenByCameraSizeSafetyScaleFactor);
    if (projection != keptProjection_ || factor != keptFactor_ || answers_ == 0) {
        keptProjection_ = projection;
        keptFactor_ = factor;
        ++answers_;
    }
    const std::size_t n = ObjectsToHideCheck.size();
    tested_.resize(n);
    constexpr std::size_t ahead = 8;
    const Tested* last = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            // What the pass reads of the object ahead: its marker (alive, sizes, shown) and the
            // transform's version; the rest only when it moved.
            const Tested& next = tested_[i + ahead];
            if (next.marker) {
                __builtin_prefetch(next.marker);
                __builtin_prefetch(&next.marker->isShown);
                __builtin_prefetch(next.transform->versionAddress());
            }
        }
        Tested& t = tested_[i];
        HideThisIfIsFarFromPlayer* object = ObjectsToHideCheck[i];
        if (t.marker != object || !object) {
            t = object ? Tested{object, &object->gameObject(), &object->gameObject().transform()} : Tested{};
            if (!object) continue;
        }
        // A marker dies with its object (the scene removes an object's components with it), so its
        // own flag tells for both.
        if (!object->alive()) continue;
        bool seen = false;
        if (canSee) {
            const std::uint64_t sizes =
                std::uint64_t(bitsOf(object->ObjectVisibilityWidth)) << 32 | bitsOf(object->ObjectVisibilityHeight);
            const std::uint32_t pose = t.transform->version();
            if (t.answers != answers_ || t.pose != pose || t.sizes != sizes) {
                const float w = object->ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
                const float h = object->ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
                t.seen = isItSeenByCamera->PreparedFootprintSeen(t.transform->position(), w, h);
                t.answers = answers_;
                t.pose = pose;
                t.sizes = sizes;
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
