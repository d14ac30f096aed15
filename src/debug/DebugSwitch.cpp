#include "debug/DebugSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"

namespace isles {

// Counting ends at -1, not 0: from 2, three presses give 1, 0 and -1, and the fourth toggles. Each
// part flips its own state, so parts that differ stay opposite.
void DebugSwitch::Switch() {
    if (showDebugCounterDown >= 0) {
        showDebugCounterDown -= 1;
        return;
    }
    for (GameObject* part : debugSettings)
        if (part) part->setActive(!part->activeSelf());
}

void DebugSwitch::operations(Operations& o) { o("Switch", [this] { Switch(); }); }

void DebugSwitch::describe(Fields& f) {
    f("debugSettings", debugSettings);
    f("showDebugCounterDown", showDebugCounterDown);
}

} // namespace isles
