/*
 * Turns trigger events of one zone into calls on the scene's info panel. The panel is looked up
 * once at start, and both events do nothing when none was found. Each event first filters the
 * collider, so only the player opens or closes the panel.
 */
#include "hud/UIinfoDetector.h"

#include "core/IsPlayerCheck.h"
#include "hud/UIinfo.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/Collider.h"

namespace isles {

namespace {

// The tag alone is not enough, since workers may share it; a character without the marker
// component counts as not the player.
bool isThePlayer(const Collider& other) {
    if (!other.CompareTag("Character")) return false;
    const IsPlayerCheck* check = other.gameObject().getComponent<IsPlayerCheck>();
    return check && check->isPlayer;
}

} // namespace

void UIinfoDetector::onStart() { uiInfo = scene().findFirst<UIinfo>(); }

void UIinfoDetector::onTriggerEnter(Collider& other) {
    if (uiInfo && isThePlayer(other)) uiInfo->Show(UIinfoTitle, UIinfoText);
}

void UIinfoDetector::onTriggerExit(Collider& other) {
    if (uiInfo && isThePlayer(other)) uiInfo->Hide();
}

void UIinfoDetector::describe(Fields& f) {
    f("UIinfoTitle", UIinfoTitle);
    f("UIinfoText", UIinfoText);
    f("uiInfo", uiInfo);
}

} // namespace isles
