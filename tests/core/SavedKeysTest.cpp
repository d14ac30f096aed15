/*
 * Checks the names under which progress and settings are saved, and what reading them returns.
 * Keys are compared as literal text because an existing save is found only by its exact spelling.
 * Typed keys also carry a default for an absent entry, and a damaged experience value is repaired
 * on reading.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/SavedKeys.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"

using namespace isles;

TEST(SavedKeys, PatternKeysJoinTheirPartsWithoutSeparators) {
    EXPECT_EQ(SavedKeys::resourceKey("Wood"), "Resource_Wood");
    // The dash is the minus sign of -4, not a separator.
    EXPECT_EQ(SavedKeys::buildSiteIdentifier(12, -4, "IslandSet5"), "Exchanger12-4IslandSet5");
    EXPECT_EQ(SavedKeys::exchangerEntryKey("Exchanger12-4IslandSet5", "Wood"), "Exchanger12-4IslandSet5Wood");
    EXPECT_EQ(SavedKeys::exchangerEntryKey("", "Stone"), "Stone");  // identifier never built
    EXPECT_EQ(SavedKeys::unlockLoggedKey("IslandSet5"), "IslandSet5UnlockLogged");
}

// A first start reads every key from an empty store: level 1 with no experience, quest 0, no
// upgrades, sound and haptics on.
TEST(SavedKeys, FixedKeysAndTheirFirstStartValues) {
    // The store is const, so reading a missing key returns its default without writing it.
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

// A damaged save's experience is read into the range where its whole part is an int; a NaN reads as
// the first-start value. Each repair names the key in an error line.
TEST(SavedKeys, ExperienceFromADamagedSaveIsRepairedWithAnErrorLine) {
    const struct {
        float stored;
        float read;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 1e9f},
        {3e9f, 1e9f},
        {-5e9f, -1e9f},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count to that case's single error.
        LogCapture log;
        MemoryPrefsStore prefs;
        prefs.setFloat("playerXP", c.stored);
        EXPECT_EQ(SavedKeys::read(prefs, SavedKeys::kPlayerXP), c.read) << c.stored;
        EXPECT_TRUE(log.contains("the save's value of \"playerXP\"")) << c.stored;
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    LogCapture log;
    MemoryPrefsStore prefs;
    // An ordinary value, fraction included, passes unchanged and logs nothing.
    prefs.setFloat("playerXP", 2.5f);
    EXPECT_EQ(SavedKeys::read(prefs, SavedKeys::kPlayerXP), 2.5f);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}
