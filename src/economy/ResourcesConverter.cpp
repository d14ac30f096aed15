/*
 * Turns a used-up batch at one exchange point into output at another: start fills the input's
 * counter, and a per-frame check refills it and credits the output.
 */
#include "economy/ResourcesConverter.h"

#include "core/Rounding.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/RequiredResources.h"

namespace isles {

namespace {

RequiredResources::Resources* firstEntry(RequiredResources* list) {
    return list && !list->resources.empty() ? &list->resources.front() : nullptr;
}

} // namespace

void ResourcesConverter::onStart() {
    if (auto* input = firstEntry(receiverRequiredResources)) input->amount = receiverAmount;
}

void ResourcesConverter::resourcesConversionCheck() {
    auto* input = firstEntry(receiverRequiredResources);
    auto* output = firstEntry(giverRequiredResources);
    // A missing or empty list on either side, or a count other than 0, leaves both sides
    // untouched.
    if (!input || !output || input->amount != 0) return;
    input->amount = receiverAmount;
    // With receiverAmount 5 and giverAmount 2, an input at 0 and an output at 7 become 5 and 9.
    output->amount = addSaturated(output->amount, giverAmount);
}

void ResourcesConverter::describe(Fields& f) {
    f("receiverRequiredResources", receiverRequiredResources);
    f("giverRequiredResources", giverRequiredResources);
    f("receiverPlayerPrefs", receiverPlayerPrefs);
    f("receiverAmount", receiverAmount);
    f("giverAmount", giverAmount);
}

} // namespace isles
