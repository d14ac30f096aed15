#pragma once
// Puts the world into the bought state of the four upgrade lines: the wood-worker and stone-worker
// group of the bought level on and every other group off, and the sawmill's and the stone mine's
// capacity and production interval from their tables. The pass runs in the setup sequence and after
// every purchase. A new capacity applies at once; a new interval from the building's next unit on.
//
// Each list has one entry per level of its line (group i, or table entry i, is the world at level
// i); the upgrade bars check that at load.
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class RequiredResources;
class ResourceRegenerator;

class UpgradesManager : public Component {
    ISLES_COMPONENT(UpgradesManager)
public:
    struct BuildingUpgrades {
        static constexpr const char* kTypeName = "UpgradesManager.BuildingUpgrades";
        int capacity = 0;            // storage capacity at that level
        float regenerationTime = 0;  // seconds between units at that level

        void describe(Fields& f) {
            f("capacity", capacity);
            f("regenerationTime", regenerationTime);
        }
    };

    std::vector<GameObject*> WorkersWood;   // group i: the wood workers at level i
    std::vector<GameObject*> WorkersStone;  // group i: the stone workers at level i
    RequiredResources* SawmillRequiredResources = nullptr;
    ResourceRegenerator* SawmillResourceRegenerator = nullptr;
    std::vector<BuildingUpgrades> SawmillUpgrades;
    RequiredResources* StoneMineRequiredResources = nullptr;
    ResourceRegenerator* StoneMineResourceRegenerator = nullptr;
    std::vector<BuildingUpgrades> StoneMineUpgrades;

    void UpgradePass();

    // The list that holds one entry per level of the line stored under `upgradePlayerPrefs`, by its
    // field name and size; false for a key none of the four lines uses.
    bool levelTable(std::string_view upgradePlayerPrefs, const char*& field, std::size_t& entries) const;

    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;
};

} // namespace isles
