/*
 * Animates the pivot and switches the progress models for two events, a hit and a regrowth. Both
 * work on the pivot's scale through the scene's tweens, and both skip the parts that are unset.
 */
#include "gathering/DepositFeedback.h"

#include "platform/scene/Scene.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/tween/Tweens.h"

namespace isles {

void DepositFeedback::DepositReducingFeedback(int progress) {
    if (depositModelPivot) {
        Transform& pivot = depositModelPivot->transform();
        Tweens& tweens = tweensOf(scene());
        // Ends what is left of the previous hit's tweens first; otherwise they would keep writing
        // to the pivot alongside the new ones.
        tweens.kill(&pivot);
        pivot.setLocalScale({0.9f, 1.1f, 0.9f});  // thinner and taller
        tweens.scale(pivot, 1.0f, 0.25f);
        tweens.shakeRotation(pivot, 0.3f, {9, 0, 9}, 20);
    }
    if (depositPiecesParticle) depositPiecesParticle->Play();
    // With four models a progress of 2 leaves only index 2 active; a progress of 4 or more, or
    // below 0, hides them all.
    for (std::size_t i = 0; i < ProgressModels.size(); ++i)
        if (ProgressModels[i]) ProgressModels[i]->setActive(progress >= 0 && i == std::size_t(progress));
}

void DepositFeedback::regenerateDeposit() {
    if (depositModelPivot) {
        Transform& pivot = depositModelPivot->transform();
        pivot.setLocalScale(glm::vec3(0));
        tweensOf(scene()).scale(pivot, 1.0f, 0.45f).setEase(Ease::OutBack);
    }
    // Only the full look switches on; the depleted look stays until the next hit switches the models.
    if (!ProgressModels.empty() && ProgressModels.back()) ProgressModels.back()->setActive(true);
}

void DepositFeedback::describe(Fields& f) {
    f("depositModelPivot", depositModelPivot);
    f("depositPiecesParticle", depositPiecesParticle);
    f("ProgressModels", ProgressModels);
}

} // namespace isles
