/*
 * Compares the exchange-point classes and their nested entry types with fixed lists of field names
 * in order. It is the counterpart of the economy contract test and needs the core registration
 * too. Changing a name or the order here means changing the scene data that uses it.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/RequiredResources.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Scene.h"

using namespace isles;

using test::fieldsOf;

// Scene data names the exchange-point classes and their fields; names and order are the contract.
TEST(ExchangerContract, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    // Both functions fill the same registry, so the list below can name classes from either of
    // them.
    registerCoreComponents(registry);
    registerEconomyComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Holder");

    using Names = std::vector<std::string>;
    // The lists also hold values that change while the game runs, such as timeToDetect,
    // maxDetectionDelay, unlocked and feedbacksShown. Scene data can therefore set them, and they
    // cannot be dropped or moved as if they were private state. Letter case counts as well: "Type"
    // and "GameObjectToActivate" start with a capital, unlike their neighbours.
    test::expectComponentFields(registry, *o, {
        {"ObjectsDynamicListProximityCheck", {"objectsDynamicList"}},
        {"RequiredResources", {"resources", "capacity"}},
        {"ResourceExchanger",
         {"isExchanger", "isGatherer", "requiredResources", "receiverPlayerPrefs", "gathererFinishCheck",
          "resourcesReceiverPivot", "resourcesUI", "resourcesHolder", "objectBump", "resourcesTransferFeedback",
          "showCapacityOnFeedback", "manyResourcesCaption", "playerLevel", "exchangerResourceFeedback"}},
        {"ResourceExchangerDetector",
         {"resourcesDetectionRadius", "heldResourcesDetectorPivot", "detectionDelay", "detectionDelayIncrease",
          "detectionDelayDecrease", "maxDetectionDelay", "timeToDetect", "resourceReceiver",
          "objectsDynamicListProximityCheck"}},
        {"ExchangerPlayerPrefs", {"uniqueIdentifier", "requiredResources"}},
        {"GathererFinishCheck", {"GameObjectToActivate", "requiredResources", "unlocked"}},
        {"ExchangerAmountFeedback", {"amount", "icon"}},
        {"ExchangerResourceFeedback", {"requiredResources", "resources"}},
        {"ShowExchangerFeedbackNearPlayer",
         {"exchangerFeedbacks", "showTime", "showEase", "hideTime", "hideEase", "resourceExchangerDetector",
          "objectsDynamicListProximityCheck", "detectionRadius", "feedbacksShown"}},
        {"SpriteRenderer", {"sprite", "material"}},
        {"ResourceRegenerator",
         {"Type", "resourceRegenerationTime", "requiredResources", "exchangerPlayerPrefs", "resourceExchanger",
          "exchangerResourceFeedback", "lastRegenTime"}},
        {"ResourcesConverter",
         {"receiverRequiredResources", "giverRequiredResources", "receiverPlayerPrefs", "receiverAmount",
          "giverAmount"}},
    });

    RequiredResources::Resources entry;
    // Tests fill this entry by position, as in {"Wood", 2, nullptr, true}, with the label third
    // and weighs last. A new order would have to be followed there as well.
    EXPECT_EQ(fieldsOf(entry), (Names{"Type", "amount", "receiverAmountFeedback", "weighs"}));
    ExchangerResourceFeedback::Resources row;
    // A row ties one type to its list of models. The amounts are not repeated here, as they come
    // from the RequiredResources entries.
    EXPECT_EQ(fieldsOf(row), (Names{"Type", "resourceModels"}));
}
