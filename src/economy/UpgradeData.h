#pragma once
// One upgrade line (more wood workers, a bigger sawmill, ...): the store key of its bought level,
// its name and icon, and one entry per level from level 0. The last entry describes the final
// level and is never bought; every other entry's price buys the step to the next level.
#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class UpgradeData : public Asset {
    ISLES_ASSET(UpgradeData)
public:
    struct UpgradesDetails {
        static constexpr const char* kTypeName = "UpgradeData.UpgradesDetails";
        std::string upgradeDescription;
        int price = 0;  // coins to go from this level to the next

        void describe(Fields& f) {
            f("upgradeDescription", upgradeDescription);
            f("price", price);
        }
    };

    std::string upgradePlayerPrefs;  // "WorkerWoodLevel", "WorkerStoneLevel", "SawmillLevel", "StoneMineLevel"
    std::string upgradeName;
    Sprite* upgradeIcon = nullptr;
    std::vector<UpgradesDetails> upgradesList;

    void describe(Fields& f) override {
        f("upgradePlayerPrefs", upgradePlayerPrefs);
        f("upgradeName", upgradeName);
        f("upgradeIcon", upgradeIcon);
        f("upgradesList", upgradesList);
    }
};

} // namespace isles
