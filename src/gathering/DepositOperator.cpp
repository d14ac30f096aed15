/*
 * Moves a deposit between an active and a dormant state held in depositIsActive. A strike takes
 * points, requests the pieces and, once the points are at 0, switches the collider off and sets
 * the regrowth time; the frame step watches the clock and restores everything. onStart has to run
 * before the first strike, because regrowth restores the count it saved.
 */
#include "gathering/DepositOperator.h"

#include <algorithm>

#include "gathering/CurrentTools.h"
#include "gathering/DepositFeedback.h"
#include "gathering/DepositRegenerationProgression.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "progression/BumpUnlockedObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "settings/AudioSettings.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void DepositOperator::onStart() {
    depositHPatStart = depositHP;
    capsuleCollider = gameObject().getComponent<CapsuleCollider>();
    audioSettings = AudioSettings::instance;
    // The nearest unlockable island set at or above the deposit.
    auto* unlockable = gameObject().getComponentInParent<BumpUnlockedObject>();
    islandSet = unlockable ? &unlockable->gameObject() : nullptr;
}

void DepositOperator::ReduceThisDeposit(CurrentTools* currentTools, bool reducedByPlayer) {
    int s = currentTools ? currentTools->GetReducingStrength(Type) : 0;
    if (depositHP > 0) {
        // Limits the strike to the points that are left: strength 5 against 2 points gives 2, so
        // the count ends at 0 and two pieces are requested. A strength of 0 takes nothing, but the
        // feedback, sound and vibration still run.
        s = std::clamp(s, 0, depositHP);
        depositHP -= s;
        if (depositFeedback) depositFeedback->DepositReducingFeedback(depositHP);
        if (resourcesSpawner)
            for (int i = 0; i < s; ++i) resourcesSpawner->GetResourceFromPool(Type);
        if (audioSettings && audioSettings->AudioOn && soundClip) {
            soundClip->Stop();
            soundClip->Play();
        }
        if (reducedByPlayer && VibrationsOperator::instance) VibrationsOperator::instance->Vibrate("DepositReducing");
    }
    // Stands outside the block above, so an active deposit that already has 0 points goes dormant
    // on its first strike. The depositIsActive test keeps strikes on a dormant deposit from
    // pushing its regrowth time back.
    if (depositHP == 0 && depositIsActive) StartDepositRegeneration();
}

void DepositOperator::StartDepositRegeneration() {
    depositIsActive = false;
    if (capsuleCollider) capsuleCollider->setEnabled(false);
    timeToRegenerateDeposit = time().time + regenerationTime;
    if (depositRegenerationProgression) depositRegenerationProgression->ShowRegenerationUI(regenerationTime);
}

void DepositOperator::onFrame() {
    if (depositIsActive) return;
    const float now = time().time;
    // The share of the dormant time that has passed: with 10 seconds in total and 4 left, 1 - 4 /
    // 10 gives 0.6. It ends slightly above 1, since regrowth waits until the clock is past the set
    // time.
    UIregenerationProgression = 1 - (timeToRegenerateDeposit - now) / regenerationTime;
    if (now > timeToRegenerateDeposit) RegenerateDeposit();
}

void DepositOperator::RegenerateDeposit() {
    depositIsActive = true;
    depositHP = depositHPatStart;
    if (capsuleCollider) capsuleCollider->setEnabled(true);
    if (depositFeedback) depositFeedback->regenerateDeposit();
}

void DepositOperator::describe(Fields& f) {
    f("Type", Type);
    f("depositHP", depositHP);
    f("depositHPatStart", depositHPatStart);
    f("regenerationTime", regenerationTime);
    f("depositFeedback", depositFeedback);
    f("resourcesSpawner", resourcesSpawner);
    f("soundClip", soundClip);
    f("audioSettings", audioSettings);
    f("depositRegenerationProgression", depositRegenerationProgression);
    f("depositIsActive", depositIsActive);
    f("timeToRegenerateDeposit", timeToRegenerateDeposit);
    f("UIregenerationProgression", UIregenerationProgression);
    f("capsuleCollider", capsuleCollider);
    f("islandSet", islandSet);
}

} // namespace isles
