/*
 * Turns a load and a capacity into fill, text, colour and pulse in one pass. One full test drives
 * the heading, the colour and the pulse, so they change together. The label, the bar and the
 * pulsing object must all be set.
 */
#include "economy/BackpackUI.h"

#include <algorithm>

#include "core/Rounding.h"
#include "economy/pulsingObject.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

void BackpackUI::UpdateBackpackUI(int currentAmount, int maxAmount) {
    // A capacity of 0 or less is always full; show a full bar rather than an undefined fill.
    backpackpProgressbar->fillAmount = maxAmount > 0 ? float(currentAmount) / float(maxAmount) : 1.0f;

    // A load of 12 with capacity 10 reads "10/10" and -2 reads "0/10", while the fill above gets
    // the unclamped ratio.
    const int shown = std::max(0, std::min(currentAmount, maxAmount));
    const std::string numbers = textF0(shown) + "/" + textF0(maxAmount);

    const bool full = currentAmount >= maxAmount;
    backpackUItext->text = full ? "<SIZE=37>FULL !</SIZE>\n" + numbers : numbers;
    backpackpProgressbar->color = full ? backpackFullColor : defaultFontColor;
    _pulsingObject->setEnabled(full);
}

void BackpackUI::describe(Fields& f) {
    f("backpackUItext", backpackUItext);
    f("backpackpProgressbar", backpackpProgressbar);
    f("backpackFullColor", backpackFullColor);
    f("defaultFontColor", defaultFontColor);
    f("_pulsingObject", _pulsingObject);
}

} // namespace isles
