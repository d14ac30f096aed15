#pragma once
// The upgrade zone's trigger volume: when the player walks in, the upgrade panel pops up and every
// bar refreshes; leaving shrinks the panel away. Only the player counts (see isPlayerCollider).
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class ShowUI;
class UpgradeBar;

class UpgradesPlayerDetector : public Component {
    ISLES_COMPONENT(UpgradesPlayerDetector)
public:
    ShowUI* showUI = nullptr;
    std::vector<UpgradeBar*> upgradeBars;  // every bar active in the scene before the first frame

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;
};

} // namespace isles
