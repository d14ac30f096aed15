#pragma once
// The market's trigger zone. When the player walks in, the panel pops up with one sell bar per
// weighing type the player carries (in inventory order); leaving shrinks the panel away and leaves
// the bars as they are. Only the player counts: a collider tagged "Character" whose IsPlayerCheck
// has isPlayer set.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class HeldResources;
class SellBar;
class ShowUI;

class Shop : public Component {
    ISLES_COMPONENT(Shop)
public:
    ShowUI* showUI = nullptr;
    HeldResources* playersHeldResources = nullptr;
    // In display order; at least as many as the player's inventory has weighing entries.
    std::vector<SellBar*> sellBars;

    // Bound to the panel's sell-all button: sells every bar that is switched on, in order.
    void SellAll();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void operations(Operations& o) override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;

private:
    void UpdateSellBars();
};

// The trigger rule the shop and the upgrade zone share: the player's collider only.
bool isPlayerCollider(Collider& other);

} // namespace isles
