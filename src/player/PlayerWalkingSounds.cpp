/*
 * Plays a random footstep once the due time has passed and MovePlayer reports movement, then sets
 * the next due time.
 */
#include "player/PlayerWalkingSounds.h"

#include <string>

#include "platform/random/Random.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"
#include "player/MovePlayer.h"
#include "settings/SoundManager.h"

namespace isles {

void PlayerWalkingSounds::onStart() { soundManager = SoundManager::instance; }

void PlayerWalkingSounds::onFrame() {
    const float now = time().time;
    if (!(now > TimeToStepSound && movePlayer->isMoving)) return;
    // Counted from now and not from the old due time, so steps missed while standing are not made
    // up in a burst.
    TimeToStepSound = now + timeBetweenStepsSounds;
    Random& random = services().random ? *services().random : Random::get();
    // The upper end is exclusive, giving 1 to 6.
    const int n = random.range(1, 7);
    soundManager->PlaySound("Step" + std::to_string(n));
}

void PlayerWalkingSounds::describe(Fields& f) {
    f("movePlayer", movePlayer);
    f("timeBetweenStepsSounds", timeBetweenStepsSounds);
    f("soundManager", soundManager);
    f("TimeToStepSound", TimeToStepSound);
}

} // namespace isles
