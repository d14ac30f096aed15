/*
 * Rewrites the label each frame with the rounded time, so 2.4 shows "2" and 2.6 shows "3".
 */
#include "debug/DebugTime.h"

#include "core/Rounding.h"
#include "platform/scene/GameTime.h"
#include "platform/ui/RichTextLabel.h"

namespace isles {

void DebugTime::onFrame() {
    if (DebugTimeText) DebugTimeText->setText(textF0(time().time));
}

void DebugTime::describe(Fields& f) { f("DebugTimeText", DebugTimeText); }

} // namespace isles
