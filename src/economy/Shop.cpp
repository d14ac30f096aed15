/*
 * Drives the shop panel from trigger events: the player's entry shows the panel and rebuilds the
 * bars from the inventory, while the exit only hides it. The rebuild switches the bars off, then
 * hands them out by position to the entries that can be sold. SellAll relies on that active state
 * to choose its bars, and each bar sells the amount it was given at the rebuild.
 */
#include "economy/Shop.h"

#include <string>

#include "core/IsPlayerCheck.h"
#include "economy/HeldResources.h"
#include "economy/SellBar.h"
#include "economy/ShowUI.h"
#include "platform/log/Log.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"
#include "platform/scenephysics/Collider.h"

namespace isles {

bool isPlayerCollider(Collider& other) {
    if (!other.CompareTag("Character")) return false;
    const auto* mark = other.gameObject().getComponent<IsPlayerCheck>();
    // A tagged object without the component counts as not the player.
    return mark && mark->isPlayer;
}

void Shop::onTriggerEnter(Collider& other) {
    if (!isPlayerCollider(other)) return;
    if (showUI) showUI->Show();
    UpdateSellBars();
}

void Shop::onTriggerExit(Collider& other) {
    if (!isPlayerCollider(other)) return;
    if (showUI) showUI->Hide();
}

void Shop::UpdateSellBars() {
    // Clearing first removes the row of a type that has run out since the last visit, and SellAll
    // then skips it.
    for (SellBar* bar : sellBars)
        if (bar) bar->gameObject().setActive(false);
    if (!playersHeldResources) return;
    // k counts filled bars, not inventory entries. With wood 5, coins 20 and stone 3, wood takes
    // bar 0 and stone takes bar 1.
    std::size_t k = 0;
    for (const auto& entry : playersHeldResources->resources) {
        if (!(entry.amount > 0 && entry.weighs)) continue;  // coins and empty types get no bar
        // An unset slot ends the filling just as running out of bars does, even if later slots are
        // set; bars already filled stay on.
        if (k >= sellBars.size() || !sellBars[k]) {
            Log::get().error("Shop " + gameObject().path() + ": no sell bar left for " + entry.Type);
            return;
        }
        sellBars[k]->gameObject().setActive(true);
        sellBars[k]->Setup(entry.Type, entry.amount, playersHeldResources);
        ++k;
    }
}

void Shop::SellAll() {
    for (SellBar* bar : sellBars)
        if (bar && bar->gameObject().activeSelf()) bar->Sell();
}

void Shop::operations(Operations& o) { o("SellAll", [this] { SellAll(); }); }

void Shop::checkData(DataCheck& check) {
    if (!showUI) check.error("showUI", "is not set: the shop has no panel");
    if (!playersHeldResources) {
        check.error("playersHeldResources", "is not set: the shop has no inventory to buy from");
        return;
    }
    std::size_t weighing = 0;
    // Amounts are ignored, so the check covers the player carrying every weighing type at once.
    for (const auto& entry : playersHeldResources->resources) weighing += entry.weighs;
    if (sellBars.size() < weighing)
        check.error("sellBars", std::to_string(sellBars.size()) + " sell bars for the " + std::to_string(weighing) +
                                    " weighing types of " + playersHeldResources->gameObject().path() +
                                    "; each weighing type needs its own bar");
    for (std::size_t i = 0; i < sellBars.size(); ++i)
        if (!sellBars[i]) check.error("sellBars", "entry " + std::to_string(i) + " is not set");
}

void Shop::describe(Fields& f) {
    f("showUI", showUI);
    f("playersHeldResources", playersHeldResources);
    f("sellBars", sellBars);
}

} // namespace isles
