#pragma once
// A character's inventory. The player's is loaded from the preferences store before its first frame
// and every change adds its delta to the stored amount; a worker's lives in memory and starts from
// the authored amounts. All changes go through AddResource with a signed delta; amounts are not
// clamped. The player's inventory needs services().prefs.
#include <string>
#include <string_view>
#include <vector>

#include "core/TrackedPointer.h"
#include "platform/scene/Component.h"

namespace isles {

class BackpackOperator;
class IsPlayerCheck;
class ResourcesPlayerPrefs;

class HeldResources : public Component {
    ISLES_COMPONENT(HeldResources)
public:
    struct Resources {
        static constexpr const char* kTypeName = "HeldResources.Resources";
        std::string Type;
        int amount = 0;
        bool weighs = false;  // counts against the backpack capacity and can be sold

        void describe(Fields& f) {
            f("Type", Type);
            f("amount", amount);
            f("weighs", weighs);
        }
    };

    ResourcesPlayerPrefs* resourcesPlayerPrefs = nullptr;
    BackpackOperator* backpackOperator = nullptr;
    // Counted, so that the proximity queries know when a character's body changes.
    TrackedPointer<IsPlayerCheck> isPlayerCheck;
    std::vector<Resources> resources;

    // Adds `value` to every entry of the type; for the player also to the stored amount, then
    // refreshes the backpack display. A type the list lacks changes only the store.
    void AddResource(std::string_view Type, int value);
    // The amount of the last entry of the type; 0 when there is none.
    int GetResourceAmount(std::string_view Type) const;

    bool isPlayer() const;

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles
