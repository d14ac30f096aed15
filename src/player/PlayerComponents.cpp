/*
 * Adds the player component types to the registry it is given, one call per type. The class is the
 * template argument of add, so the header of each listed component is included here, and a new
 * component needs both an include and a call.
 */
#include "player/PlayerComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "player/InvisibleWall.h"
#include "player/MoveBlocker.h"
#include "player/MovePlayer.h"
#include "player/PlayerAnimations.h"
#include "player/PlayerLookDirectionPivotFollowsPlayer.h"
#include "player/PlayerMovement.h"
#include "player/PlayerWalkingSounds.h"
#include "player/StompingParticle.h"
#include "player/TouchInput.h"
#include "player/UIjoystick.h"

namespace isles {

void registerPlayerComponents(ComponentRegistry& r) {
    r.add<TouchInput>();
    r.add<UIjoystick>();
    r.add<MovePlayer>();
    r.add<PlayerAnimations>();
    r.add<PlayerLookDirectionPivotFollowsPlayer>();
    r.add<PlayerMovement>();
    r.add<StompingParticle>();
    r.add<PlayerWalkingSounds>();
    r.add<MoveBlocker>();
    r.add<InvisibleWall>();
}

} // namespace isles
