/*
 * Each frame runs a detection if its time has come, then lets the delay grow back and clamps it.
 * The delay therefore drops inside DetectCharecter and recovers in onFrame, and a changed delay
 * counts only when the next detection is scheduled.
 */
#include "economy/ResourceExchangerDetector.h"

#include "core/ObjectsDynamicListProximityCheck.h"
#include "economy/HeldResources.h"
#include "economy/ResourceExchanger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace isles {

void ResourceExchangerDetector::onStart() {
    // Must be copied before the first frame alters detectionDelay.
    maxDetectionDelay = detectionDelay;
    objectsDynamicListProximityCheck = ObjectsDynamicListProximityCheck::instance;
}

void ResourceExchangerDetector::onFrame() {
    if (time().time > timeToDetect) DetectCharecter();
    detectionDelay += detectionDelayIncrease;
    if (detectionDelay < kMinDetectionDelay) detectionDelay = kMinDetectionDelay;
    // Applied last, so an authored delay below the minimum wins over it.
    if (detectionDelay > maxDetectionDelay) detectionDelay = maxDetectionDelay;
}

void ResourceExchangerDetector::DetectCharecter() {
    if (!objectsDynamicListProximityCheck || !heldResourcesDetectorPivot || !resourceReceiver) return;
    objectsDynamicListProximityCheck->AnyCharacterHeldResourcesProximityCheck(
        heldResourcesDetectorPivot->transform().position(), resourcesDetectionRadius, inRange_);
    for (HeldResources* character : inRange_) {
        // Set only when someone is in range, so an empty circle is checked again on the next frame
        // and a newcomer is served without waiting.
        timeToDetect = time().time + detectionDelay;
        resourceReceiver->ExchangeResource(*character);
        // Subtracting the increase too cancels this frame's growth for one character: with delay
        // 0.5, decrease 0.05 and increase 0.01, it falls to 0.44 and onFrame brings it to 0.45.
        detectionDelay -= detectionDelayDecrease + detectionDelayIncrease;
    }
}

void ResourceExchangerDetector::describe(Fields& f) {
    f("resourcesDetectionRadius", resourcesDetectionRadius);
    f("heldResourcesDetectorPivot", heldResourcesDetectorPivot);
    f("detectionDelay", detectionDelay);
    f("detectionDelayIncrease", detectionDelayIncrease);
    f("detectionDelayDecrease", detectionDelayDecrease);
    f("maxDetectionDelay", maxDetectionDelay);
    f("timeToDetect", timeToDetect);
    f("resourceReceiver", resourceReceiver);
    f("objectsDynamicListProximityCheck", objectsDynamicListProximityCheck);
}

} // namespace isles
