#pragma once
// Looks for characters around an exchange point and asks its exchanger to move one unit per
// character per detection. The delay between detections shrinks for every character served and
// grows back every frame, between 0.01 s and its authored value, so a pile drains or fills with an
// accelerating rhythm and slows down once exchanges stop.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class HeldResources;
class ObjectsDynamicListProximityCheck;
class ResourceExchanger;

class ResourceExchangerDetector : public Component {
    ISLES_COMPONENT(ResourceExchangerDetector)
public:
    static constexpr float kMinDetectionDelay = 0.01f;

    float resourcesDetectionRadius = 0;
    GameObject* heldResourcesDetectorPivot = nullptr;  // centre of the circle; workers walk to it
    float detectionDelay = 0;                          // current delay; the authored value is the maximum
    float detectionDelayIncrease = 0;                  // added every frame
    float detectionDelayDecrease = 0;                  // removed per character served, on top
    float maxDetectionDelay = 0;
    float timeToDetect = 0;                            // game time of the next detection
    ResourceExchanger* resourceReceiver = nullptr;
    ObjectsDynamicListProximityCheck* objectsDynamicListProximityCheck = nullptr;

    // One detection: every active character within the radius of the pivot, in registry order,
    // gets one exchange.
    void DetectCharecter();

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    std::vector<HeldResources*> inRange_;  // kept between detections, so a detection allocates nothing
};

} // namespace isles
