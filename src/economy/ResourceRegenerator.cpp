/*
 * Polls the game clock each frame and, once a unit is due and the point has room, raises the
 * amount, saves the list, sets the next due time and refreshes the display.
 */
#include "economy/ResourceRegenerator.h"

#include "core/Rounding.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "platform/scene/GameTime.h"

namespace isles {

// The first unit comes only after one full interval.
void ResourceRegenerator::onStart() { lastRegenTime = time().time + resourceRegenerationTime; }

void ResourceRegenerator::onFrame() {
    if (!requiredResources || !(time().time > lastRegenTime) || requiredResources->CapacityCheck()) return;
    // Every entry of the type gains a unit in the same frame.
    for (auto& r : requiredResources->resources) {
        if (r.Type != Type) continue;
        r.amount = addSaturated(r.amount, 1);
        if (exchangerPlayerPrefs) exchangerPlayerPrefs->SaveRequiredResources();
        // Counted from now, not from the previous due time, so a long frame or a full spell yields
        // one unit and no backlog.
        lastRegenTime = time().time + resourceRegenerationTime;
        if (resourceExchanger) startSequence(resourceExchanger->UpdateReceiverAmountFeedbacks(Type));
        // Models change at once, while the labels wait for the end of the frame.
        if (exchangerResourceFeedback) exchangerResourceFeedback->UpdateExchangerResourceFeedback();
    }
}

void ResourceRegenerator::describe(Fields& f) {
    f("Type", Type);
    f("resourceRegenerationTime", resourceRegenerationTime);
    f("requiredResources", requiredResources);
    f("exchangerPlayerPrefs", exchangerPlayerPrefs);
    f("resourceExchanger", resourceExchanger);
    f("exchangerResourceFeedback", exchangerResourceFeedback);
    f("lastRegenTime", lastRegenTime);
}

} // namespace isles
