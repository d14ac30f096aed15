/*
 * Polls the player's distance and acts only when the answer changes: feedbacksShown remembers the
 * last state, so tweens start once per crossing and not once per frame. Start forces the hidden
 * state, then stores the radius and the shared proximity helper that the frame check depends on.
 */
#include "economy/ShowExchangerFeedbackNearPlayer.h"

#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "economy/ResourceExchangerDetector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/SphereCollider.h"
#include "platform/tween/Tweens.h"

namespace isles {

void ShowExchangerFeedbackNearPlayer::onStart() {
    // The frame check hides only while feedbacksShown is true, so without this call a player who
    // starts outside the radius would leave the detector and the displays as authored.
    HideFeedbacks();
    if (const SphereCollider* sphere = gameObject().getComponent<SphereCollider>()) detectionRadius = sphere->radius;
    objectsDynamicListProximityCheck = ObjectsDynamicListProximityCheck::instance;
}

void ShowExchangerFeedbackNearPlayer::onFrame() {
    // Without the helper, its list or a player, the last state stays: displays already shown
    // remain up and the detector stays on.
    if (!objectsDynamicListProximityCheck || !objectsDynamicListProximityCheck->objectsDynamicList) return;
    // Read again on each frame, so a change of player in the list is picked up.
    const GameObject* player = objectsDynamicListProximityCheck->objectsDynamicList->player;
    if (!player) return;
    const bool near = objectsDynamicListProximityCheck->ProximityCheck(transform().position(),
                                                                       player->transform().position(), detectionRadius);
    if (near && !feedbacksShown) ShowFeedbacks();
    else if (!near && feedbacksShown) HideFeedbacks();
}

void ShowExchangerFeedbackNearPlayer::ShowFeedbacks() {
    feedbacksShown = true;
    // The detector is switched at once, so exchanges can begin while the displays are still
    // growing.
    if (resourceExchangerDetector) resourceExchangerDetector->setEnabled(true);
    Tweens& tweens = tweensOf(scene());
    for (GameObject* display : exchangerFeedbacks)
        if (display) tweens.scale(display->transform(), glm::vec3(1), showTime).setEase(showEase);
}

void ShowExchangerFeedbackNearPlayer::HideFeedbacks() {
    feedbacksShown = false;
    if (resourceExchangerDetector) resourceExchangerDetector->setEnabled(false);
    Tweens& tweens = tweensOf(scene());
    for (GameObject* display : exchangerFeedbacks)
        if (display) tweens.scale(display->transform(), glm::vec3(0), hideTime).setEase(hideEase);
}

void ShowExchangerFeedbackNearPlayer::describe(Fields& f) {
    f("exchangerFeedbacks", exchangerFeedbacks);
    f("showTime", showTime);
    f("showEase", showEase);
    f("hideTime", hideTime);
    f("hideEase", hideEase);
    f("resourceExchangerDetector", resourceExchangerDetector);
    f("objectsDynamicListProximityCheck", objectsDynamicListProximityCheck);
    f("detectionRadius", detectionRadius);
    f("feedbacksShown", feedbacksShown);
}

} // namespace isles
