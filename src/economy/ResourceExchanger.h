#pragma once
// An exchange point: where units change hands, one at a time, between a character's inventory and a
// place in the world. Its detector calls ExchangeResource for every character in range.
//
// Towards the player, two flags give the point its role:
// - isExchanger, a source: hands units of its listed types to the player while the backpack has
//   room; its amounts count down.
// - isGatherer, a build site or converter input: takes units it still needs; its amounts count
//   down, and every unit given starts the completion test.
// Workers always deliver into the point, whatever its flags, while it is below its capacity; for
// them the amounts count up.
//
// Every effect of a unit (inventory, flying piece, sound, pulse, caption, experience, labels, save)
// happens in the call that moves it. The service references are copied from the scene registry
// before the first frame; a service the scene lacks is skipped.
#include <string>

#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "platform/scene/Component.h"

namespace isles {

class ExchangerPlayerPrefs;
class ExchangerResourceFeedback;
class GameObject;
class GathererFinishCheck;
class ManyResourcesCaption;
class ObjectBump;
class PlayerLevel;
class ResourcesHolder;
class ResourcesTransferFeedback;
class ResourcesUI;

class ResourceExchanger : public Component {
    ISLES_COMPONENT(ResourceExchanger)
public:
    static constexpr const char* kExchangeSound = "click";
    static constexpr const char* kExchangeVibration = "ResourceExchanged";

    bool isExchanger = false;
    bool isGatherer = false;
    RequiredResources* requiredResources = nullptr;
    ExchangerPlayerPrefs* receiverPlayerPrefs = nullptr;  // optional
    GathererFinishCheck* gathererFinishCheck = nullptr;   // optional
    GameObject* resourcesReceiverPivot = nullptr;         // where flying pieces start or land
    ResourcesUI* resourcesUI = nullptr;
    ResourcesHolder* resourcesHolder = nullptr;
    ObjectBump* objectBump = nullptr;
    ResourcesTransferFeedback* resourcesTransferFeedback = nullptr;
    bool showCapacityOnFeedback = false;
    ManyResourcesCaption* manyResourcesCaption = nullptr;
    PlayerLevel* playerLevel = nullptr;
    ExchangerResourceFeedback* exchangerResourceFeedback = nullptr;  // optional

    // Moves at most one unit between the inventory and this point (a point that is both source and
    // build site may take and give on the same entry), then saves the amounts if it has
    // receiverPlayerPrefs, whether or not a unit moved.
    void ExchangeResource(HeldResources& heldResources);

    // At the end of the frame: every label shows its entry's amount (and "/capacity" when
    // showCapacityOnFeedback), the label of `Type` bumps, every icon shows its type's picture, and
    // the pile of models follows. Hosted by whoever starts it.
    Sequence UpdateReceiverAmountFeedbacks(std::string Type);

    void onStart() override;
    void describe(Fields& f) override;

private:
    using Held = HeldResources::Resources;
    using Required = RequiredResources::Resources;

    bool exchangeWithPlayer(HeldResources& heldResources, Held& h, Required& r);
    bool deliverFromWorker(HeldResources& heldResources, Held& h, Required& r);
    void transfer(const std::string& Type, GameObject* from, GameObject* to);
    void playExchangeFeedback();
    void reportMissingSceneData() const;
};

} // namespace isles
