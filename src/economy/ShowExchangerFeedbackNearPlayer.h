#pragma once
// Pops an exchange point's displays up (scale to 1) when the player comes within the radius and
// shrinks them away (scale to 0) when the player leaves, switching the point's detector on and off
// with them: while hidden the point exchanges with nobody, workers included. No delay and no
// hysteresis; each change starts new tweens without stopping the earlier ones.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace isles {

class GameObject;
class ObjectsDynamicListProximityCheck;
class ResourceExchangerDetector;

class ShowExchangerFeedbackNearPlayer : public Component {
    ISLES_COMPONENT(ShowExchangerFeedbackNearPlayer)
public:
    std::vector<GameObject*> exchangerFeedbacks;
    float showTime = 0;
    Ease showEase = Ease::Default;
    float hideTime = 0;
    Ease hideEase = Ease::Default;
    ResourceExchangerDetector* resourceExchangerDetector = nullptr;  // optional
    ObjectsDynamicListProximityCheck* objectsDynamicListProximityCheck = nullptr;
    // Taken before the first frame from the sphere collider on this object; without one the
    // authored value stays.
    float detectionRadius = 0;
    bool feedbacksShown = false;

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    void ShowFeedbacks();
    void HideFeedbacks();
};

} // namespace isles
