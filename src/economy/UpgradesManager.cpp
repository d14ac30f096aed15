/*
 * Applies the four stored upgrade levels to the world. UpgradePass reads each level from the
 * preferences store and keeps no copy, so it can be repeated and must run after a new level is
 * written. A worker level selects the group of objects to switch on; a building level selects a
 * table entry whose values are copied into the building's storage and producer. levelTable gives
 * the sizes of these same tables by store key, so an upgrade line can be checked against them.
 */
#include "economy/UpgradesManager.h"

#include <string>

#include "core/SavedKeys.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceRegenerator.h"
#include "platform/log/Log.h"
#include "platform/log/NumberText.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

namespace {

// Exactly the group of the level is on; none when the level is beyond the groups.
void switchGroups(const std::vector<GameObject*>& groups, int level) {
    // An unset entry is skipped but keeps its index, so the groups after it still match their
    // levels. With 3 groups, level 1 leaves only group 1 on, and level 3 or -1 matches no index.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i]) groups[i]->setActive(int(i) == level);
}

// A stored level beyond the table (a damaged save) takes the nearest entry, with an error line.
void applyBuilding(const std::vector<UpgradesManager::BuildingUpgrades>& table, int level, const char* key,
                   RequiredResources* storage, ResourceRegenerator* producer) {
    // Without entries the building keeps its present values; going on would make last -1 and leave
    // nothing to index.
    if (table.empty()) return;
    const int last = int(table.size()) - 1;
    // With 3 entries last is 2: a stored 5 uses entry 2 and a stored -1 uses entry 0. The store is
    // not corrected, so the error is logged again on each pass.
    if (level < 0 || level > last) {
        const int used = level < 0 ? 0 : last;
        Log::get().error(std::string("UpgradesManager: the stored ") + key + " " + std::to_string(level) +
                         " has no building entry; entry " + std::to_string(used) + " is used");
        level = used;
    }
    const auto& entry = table[std::size_t(level)];
    // Entries hold full values and not increments, so repeating a pass adds nothing up, and a
    // level does not depend on the entries before it. The storage and the producer are each
    // optional here.
    if (storage) storage->capacity = entry.capacity;
    if (producer) producer->resourceRegenerationTime = entry.regenerationTime;
}

} // namespace

void UpgradesManager::UpgradePass() {
    Log::get().info("UpgradePass()" + floatText(time().time));
    const PrefsStore& prefs = *services().prefs;
    // Worker levels are not clamped as building levels are: one past the groups switches all
    // workers of that kind off.
    switchGroups(WorkersWood, SavedKeys::read(prefs, SavedKeys::kWorkerWoodLevel));
    switchGroups(WorkersStone, SavedKeys::read(prefs, SavedKeys::kWorkerStoneLevel));
    applyBuilding(SawmillUpgrades, SavedKeys::read(prefs, SavedKeys::kSawmillLevel), SavedKeys::kSawmillLevel.key,
                  SawmillRequiredResources, SawmillResourceRegenerator);
    applyBuilding(StoneMineUpgrades, SavedKeys::read(prefs, SavedKeys::kStoneMineLevel),
                  SavedKeys::kStoneMineLevel.key, StoneMineRequiredResources, StoneMineResourceRegenerator);
}

// An unknown key returns false and leaves both outputs as they were, so callers must test the
// result before reading them. The field names are string literals and stay valid after the call.
bool UpgradesManager::levelTable(std::string_view key, const char*& field, std::size_t& entries) const {
    if (key == SavedKeys::kWorkerWoodLevel.key) {
        field = "WorkersWood";
        entries = WorkersWood.size();
    } else if (key == SavedKeys::kWorkerStoneLevel.key) {
        field = "WorkersStone";
        entries = WorkersStone.size();
    } else if (key == SavedKeys::kSawmillLevel.key) {
        field = "SawmillUpgrades";
        entries = SawmillUpgrades.size();
    } else if (key == SavedKeys::kStoneMineLevel.key) {
        field = "StoneMineUpgrades";
        entries = StoneMineUpgrades.size();
    } else {
        return false;
    }
    return true;
}

void UpgradesManager::checkData(DataCheck& check) {
    // Level 0 is applied at every start, so each building needs its table and its two parts.
    auto building = [&](const char* table, const std::vector<BuildingUpgrades>& entries, const char* storage,
                        RequiredResources* storageRef, const char* producer, ResourceRegenerator* producerRef) {
        if (entries.empty()) check.error(table, "is empty: level 0 needs an entry");
        if (!storageRef) check.error(storage, "is not set");
        if (!producerRef) check.error(producer, "is not set");
    };
    // The strings are the field names given in the errors, so they have to be kept in step with
    // the members when one is renamed.
    building("SawmillUpgrades", SawmillUpgrades, "SawmillRequiredResources", SawmillRequiredResources,
             "SawmillResourceRegenerator", SawmillResourceRegenerator);
    building("StoneMineUpgrades", StoneMineUpgrades, "StoneMineRequiredResources", StoneMineRequiredResources,
             "StoneMineResourceRegenerator", StoneMineResourceRegenerator);
}

void UpgradesManager::describe(Fields& f) {
    f("WorkersWood", WorkersWood);
    f("WorkersStone", WorkersStone);
    f("SawmillRequiredResources", SawmillRequiredResources);
    f("SawmillResourceRegenerator", SawmillResourceRegenerator);
    f("SawmillUpgrades", SawmillUpgrades);
    f("StoneMineRequiredResources", StoneMineRequiredResources);
    f("StoneMineResourceRegenerator", StoneMineResourceRegenerator);
    f("StoneMineUpgrades", StoneMineUpgrades);
}

} // namespace isles
