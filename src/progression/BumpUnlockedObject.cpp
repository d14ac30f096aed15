/*
 * Plays the unlock effect from onStart, unless the game clock is still within its first 1.5
 * seconds; Bump can also be called directly.
 */
#include "progression/BumpUnlockedObject.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "player/MoveBlocker.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void BumpUnlockedObject::onStart() {
    if (time().time <= 1.5f) return;
    Bump();
}

void BumpUnlockedObject::Bump() {
    transform().setLocalScale(glm::vec3(0.25f));
    // OutBack swells a little past full size before settling at 1.
    tweensOf(scene()).scale(transform(), glm::vec3(1), 0.5f).setEase(Ease::OutBack);
    if (SoundManager* sounds = SoundManager::instance) sounds->PlaySound("ObjectUnlocked");
    if (VibrationsOperator* vibrations = VibrationsOperator::instance) vibrations->Vibrate("ObjectUnlocked");
    // Passing true matters, as the cached ground list does not yet hold the new ground.
    if (MoveBlocker* bounds = scene().findFirst<MoveBlocker>()) bounds->UpdateMoveBlocker(true);
}

} // namespace isles
