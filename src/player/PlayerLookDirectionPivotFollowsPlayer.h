#pragma once
// Keeps the pivot that carries the look-direction marker on the player (position only).
#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class PlayerLookDirectionPivotFollowsPlayer : public Component {
    ISLES_COMPONENT(PlayerLookDirectionPivotFollowsPlayer)
public:
    GameObject* _player = nullptr;

    void onFrame() override;
    void describe(Fields& f) override { f("_player", _player); }
};

} // namespace isles
