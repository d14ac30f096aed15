/*
 * Reacts to colliders entering and leaving the zone: an entering player opens the panel and then
 * refreshes the bars collected at start, and a leaving player hides it.
 */
#include "economy/UpgradesPlayerDetector.h"

#include "economy/Shop.h"
#include "economy/ShowUI.h"
#include "economy/UpgradeBar.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/Scene.h"

namespace isles {

// Searches the scene once, so a bar created later is never refreshed from here.
void UpgradesPlayerDetector::onStart() { upgradeBars = scene().findAll<UpgradeBar>(); }

void UpgradesPlayerDetector::onTriggerEnter(Collider& other) {
    if (!isPlayerCollider(other)) return;
    if (showUI) showUI->Show();
    // The bars refresh even when no panel is set.
    for (UpgradeBar* bar : upgradeBars) bar->UpdateUpgradeBar();
}

void UpgradesPlayerDetector::onTriggerExit(Collider& other) {
    if (!isPlayerCollider(other)) return;
    if (showUI) showUI->Hide();
}

void UpgradesPlayerDetector::checkData(DataCheck& check) {
    if (!showUI) check.error("showUI", "is not set: the zone has no panel");
}

void UpgradesPlayerDetector::describe(Fields& f) {
    f("showUI", showUI);
    f("upgradeBars", upgradeBars);
}

} // namespace isles
