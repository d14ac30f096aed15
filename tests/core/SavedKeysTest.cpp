#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "platform/prefs/MemoryPrefsStore.h"

using namespace isles;

TEST(SavedKeys, PatternKeysJoinTheirPartsWithoutSeparators) {
    EXPECT_EQ(SavedKeys::resourceKey("Wood"), "Resource_Wood");
    EXPECT_EQ(SavedKeys::buildSiteIdentifier(12, -4, "IslandSet5"), "Exchanger12-4IslandSet5");
    EXPECT_EQ(SavedKeys::exchangerEntryKey("Exchanger12-4IslandSet5", "Wood"), "Exchanger12-4IslandSet5Wood");
    EXPECT_EQ(SavedKeys::exchangerEntryKey("", "Stone"), "Stone");  // identifier never built
    EXPECT_EQ(SavedKeys::unlockLoggedKey("IslandSet5"), "IslandSet5UnlockLogged");
}

// A first start reads every key from an empty store: level 1 with no experience, quest 0, no
// upgrades, sound and haptics on.
TEST(SavedKeys, FixedKeysAndTheirFirstStartValues) {
    const MemoryPrefsStore empty;
    const struct {
        SavedKeys::IntKey k;
        const char* text;
        int value;
    } ints[] = {
        {SavedKeys::kPlayerLevel, "playerLevel", 1},       {SavedKeys::kOnboardingQuest, "OnboardingQuest", 0},
        {SavedKeys::kWorkerWoodLevel, "WorkerWoodLevel", 0}, {SavedKeys::kWorkerStoneLevel, "WorkerStoneLevel", 0},
        {SavedKeys::kSawmillLevel, "SawmillLevel", 0},     {SavedKeys::kStoneMineLevel, "StoneMineLevel", 0},
        {SavedKeys::kLevelNr, "LevelNr", 1},               {SavedKeys::kLevel, "Level", 1},
    };
    for (const auto& c : ints) {
        EXPECT_STREQ(c.k.key, c.text);
        EXPECT_EQ(SavedKeys::read(empty, c.k), c.value) << c.text;
    }
    EXPECT_STREQ(SavedKeys::kPlayerXP.key, "playerXP");
    EXPECT_EQ(SavedKeys::read(empty, SavedKeys::kPlayerXP), 0.0f);

    const struct {
        SavedKeys::StringKey k;
        const char* text;
        const char* value;
    } strings[] = {
        {SavedKeys::kAudioSettings, "AudioSettings", "YES"},
        {SavedKeys::kHapticSettings, "HapticSettings", "YES"},
        {SavedKeys::kAudio, "AUDIO", "ON"},
    };
    for (const auto& c : strings) {
        EXPECT_STREQ(c.k.key, c.text);
        EXPECT_EQ(SavedKeys::read(empty, c.k), c.value) << c.text;
    }
}
