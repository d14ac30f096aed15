/*
 * Collects amounts between frames and lets onFrame turn the sum into a caption after a quiet
 * spell. Each call adds to amount but replaces type, position and deadline.
 */
#include "hud/ManyResourcesCaption.h"

#include "core/ResourcesHolder.h"
#include "hud/CaptionsSpawner.h"
#include "platform/scene/GameTime.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void ManyResourcesCaption::AddAmountToManyResourcesCaption(int addedAmount, const std::string& Type, glm::vec3 spawnPos) {
    resourceType = Type;
    amount += addedAmount;
    // With a wait of 0.5, pieces of 1 and 2 at 10.0 and 10.3 give "+3" after 10.8.
    TimeToSpawn = time().time + waitToCaptionSpawnTime;
    spawnPosition = spawnPos;
}

void ManyResourcesCaption::onFrame() {
    if (amount < 1 || !(time().time > TimeToSpawn)) return;
    // With every pooled caption busy the sum stays pending until one is free.
    std::string text = std::to_string(amount);
    text.insert(text.begin(), '+');
    // The sound, the reset and the vibration come after this test, so a refused caption is tried
    // again next frame, with pieces added meanwhile.
    if (!captionsSpawner->SpawnCustomCaption(text, spawnPosition,
                                             resourcesHolder->GetResourceIcon(resourceType), 1))
        return;
    if (soundManager) soundManager->PlaySound("bump");
    amount = 0;
    if (VibrationsOperator* vibrations = VibrationsOperator::instance) vibrations->Vibrate("ManyResourceCaptions");
}

void ManyResourcesCaption::describe(Fields& f) {
    f("resourcesHolder", resourcesHolder);
    f("captionsSpawner", captionsSpawner);
    f("waitToCaptionSpawnTime", waitToCaptionSpawnTime);
    f("soundManager", soundManager);
    f("TimeToSpawn", TimeToSpawn);
    f("resourceType", resourceType);
    f("spawnPosition", spawnPosition);
    f("amount", amount);
}

} // namespace isles
