/*
 * Derives the visible models from the amounts alone by comparing each model's index with its
 * type's amount, so repeating the call with the same amounts changes nothing.
 */
#include "economy/ExchangerResourceFeedback.h"

#include "economy/RequiredResources.h"
#include "platform/scene/GameObject.h"

namespace isles {

void ExchangerResourceFeedback::UpdateExchangerResourceFeedback() {
    if (!requiredResources) return;
    for (const auto& r : requiredResources->resources) {
        for (const Resources& row : resources) {
            if (row.Type != r.Type) continue;
            // With amount 3 and five models, indexes 0 to 2 are on and 3 and 4 off. An amount
            // above the row's size shows the whole row.
            for (std::size_t k = 0; k < row.resourceModels.size(); ++k)
                if (GameObject* model = row.resourceModels[k]) model->setActive(int(k) < r.amount);
        }
    }
}

void ExchangerResourceFeedback::describe(Fields& f) {
    f("requiredResources", requiredResources);
    f("resources", resources);
}

} // namespace isles
