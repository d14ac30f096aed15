#include "player/PlayerLookDirectionPivotFollowsPlayer.h"

#include "platform/scene/GameObject.h"

namespace isles {

// Copies the position every frame and leaves the pivot's own rotation alone.
void PlayerLookDirectionPivotFollowsPlayer::onFrame() { transform().setPosition(_player->transform().position()); }

} // namespace isles
