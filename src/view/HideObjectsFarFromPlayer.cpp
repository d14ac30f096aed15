#include "view/HideObjectsFarFromPlayer.h"

#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"

namespace isles {

void HideObjectsFarFromPlayer::onFrame() {
    if (!woken_.empty()) testWoken();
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

HideObjectsFarFromPlayer::~HideObjectsFarFromPlayer() {
    if (follow_) follow_->owner = nullptr;
}

bool HideObjectsFarFromPlayer::prepare() {
    // Without a camera nothing counts as seen.
    const bool canSee = isItSeenByCamera->PrepareFootprints();
    // The kept answers hold while the projection and the safety factor stay as they were.
    const std::uint32_t projection = isItSeenByCamera->ProjectionVersion(), factor = bitsOf(seenByCameraSizeSafetyScaleFactor);
    if (projection != keptProjection_ || factor != keptFactor_ || answers_ == 0) {
        keptProjection_ = projection;
        keptFactor_ = factor;
        ++answers_;
    }
    return canSee;
}

// A marker listed once and not followed by another culling tells this one when it switches; one
// listed twice is read by every pass, as are all markers the first time they are seen in a slot.
void HideObjectsFarFromPlayer::adopt(Tested& t, HideThisIfIsFarFromPlayer& object, std::size_t slot) {
    if (!follow_) follow_ = std::make_shared<CullingFollow>(CullingFollow{this});
    const bool takenHere = object.follow_ == follow_ && object.followSlot_ < tested_.size() &&
                           object.followSlot_ != slot && tested_[object.followSlot_].marker == &object &&
                           tested_[object.followSlot_].followed;
    const bool takenElsewhere = object.follow_ && object.follow_ != follow_ && object.follow_->owner;
    if (takenHere || takenElsewhere) return;
    object.follow_ = follow_;
    object.followSlot_ = std::uint32_t(slot);
    t.followed = true;
    t.live = object.isActiveAndEnabled();
}

void HideObjectsFarFromPlayer::test(Tested& t, HideThisIfIsFarFromPlayer& object, bool canSee) {
    bool seen = false;
    if (canSee) {
        const std::uint64_t sizes =
            std::uint64_t(bitsOf(object.ObjectVisibilityWidth)) << 32 | bitsOf(object.ObjectVisibilityHeight);
        const std::uint32_t pose = t.transform->version();
        if (t.answers != answers_ || t.pose != pose || t.sizes != sizes) {
            const float w = object.ObjectVisibilityWidth * 0.5f * seenByCameraSizeSafetyScaleFactor;
            const float h = object.ObjectVisibilityHeight * 0.5f * seenByCameraSizeSafetyScaleFactor;
            t.seen = isItSeenByCamera->PreparedFootprintSeen(t.transform->position(), w, h);
            t.answers = answers_;
            t.pose = pose;
            t.sizes = sizes;
        }
        seen = t.seen;
    }
    if (seen && !object.isShown) object.Show();
    else if (!seen && object.isShown) object.Hide();
}

void HideObjectsFarFromPlayer::Woke(std::uint32_t slot, HideThisIfIsFarFromPlayer& marker) {
    if (slot >= tested_.size() || tested_[slot].marker != &marker || !tested_[slot].followed) return;
    tested_[slot].live = true;
    woken_.push_back(slot);
}

// Markers that came back on since the last frame are tested in this one, not at the next pass.
void HideObjectsFarFromPlayer::testWoken() {
    if (!isItSeenByCamera || answers_ == 0) {  // before the first pass: it tests everything
        woken_.clear();
        return;
    }
    const bool canSee = prepare();
    for (std::uint32_t slot : woken_) {
        if (slot >= tested_.size()) continue;
        Tested& t = tested_[slot];
        if (t.marker && t.live && t.marker->alive() && ObjectsToHideCheck.size() > slot &&
            ObjectsToHideCheck[slot] == t.marker)
            test(t, *t.marker, canSee);
    }
    woken_.clear();
}

void HideObjectsFarFromPlayer::WentOff(std::uint32_t slot, const HideThisIfIsFarFromPlayer& marker) {
    if (slot < tested_.size() && tested_[slot].marker == &marker) tested_[slot].live = false;
}

// Eight points on the border, corners first, at the object's own height; the centre is not tested
// (IsFootprintSeen answers as IsSeen on each of the eight would). A marker that is switched off (its
// object or an island above it inactive) keeps its renderers as they were and is tested again the
// moment it comes back on.
void HideObjectsFarFromPlayer::TestAll() {
    frameToShow = 5;
    if (!isItSeenByCamera) return;
    const bool canSee = prepare();
    const std::size_t n = ObjectsToHideCheck.size();
    tested_.resize(n);
    constexpr std::size_t ahead = 8;
    const Tested* last = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            // What the pass reads of a live object ahead: its marker (alive, sizes, shown) and the
            // transform's version; the rest only when it moved.
            const Tested& next = tested_[i + ahead];
            if (next.marker && (next.live || !next.followed)) {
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
            adopt(t, *object, i);  // and tested below whatever its state
        } else if (t.followed && !t.live) {
            continue;
        }
        // A marker dies with its object (the scene removes an object's components with it), so its
        // own flag tells for both.
        if (!object->alive()) continue;
        test(t, *object, canSee);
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
