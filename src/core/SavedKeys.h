#pragma once
// Every key the game keeps in the preferences store, with its value kind and the default a read
// gives when the key is missing. A missing key always means "never saved", so a first start runs
// on these defaults and on the amounts authored in scene data. Writes go to the store at once.
#include <climits>
#include <string>
#include <string_view>

namespace isles {

class PrefsStore;

namespace SavedKeys {

// A read keeps the value within [min, max], the range the game can use; a stored value outside it
// (only a damaged save holds one) is repaired, the nearest end of the range for a number and the
// fallback for a NaN, with an error line naming the key. The store is not written by a read.
struct IntKey {
    const char* key;
    int fallback;
    int min = INT_MIN;
    int max = INT_MAX;
};
struct FloatKey {
    const char* key;
    float fallback;
    float min = -3.4e38f;
    float max = 3.4e38f;
};
struct StringKey {
    const char* key;
    const char* fallback;
};

int read(const PrefsStore& prefs, IntKey k);
float read(const PrefsStore& prefs, FloatKey k);
std::string read(const PrefsStore& prefs, StringKey k);
void write(PrefsStore& prefs, IntKey k, int value);
void write(PrefsStore& prefs, FloatKey k, float value);
void write(PrefsStore& prefs, StringKey k, std::string_view value);

// The two values of the on/off switches; any other stored string changes nothing.
inline constexpr const char* kYes = "YES";
inline constexpr const char* kNo = "NO";
// The two values of "AUDIO".
inline constexpr const char* kOn = "ON";
inline constexpr const char* kOff = "OFF";

// "Resource_" + type, int, default 0: units of the type the player holds. Every change of the
// player's inventory adds its delta to the stored value.
inline constexpr const char* kResourcePrefix = "Resource_";
inline constexpr int kResourceDefault = 0;
std::string resourceKey(std::string_view type);

// Exchange points: identifier + type, int, default the entry's current (authored) amount. A build
// site's identifier is "Exchanger" + its rounded local x + its rounded local z + the name of the
// object two levels above it, joined without separators; other exchange points use the identifier
// authored in scene data (empty by default) and never read their keys back.
inline constexpr const char* kBuildSitePrefix = "Exchanger";
std::string buildSiteIdentifier(int localX, int localZ, std::string_view grandparentName);
std::string exchangerEntryKey(std::string_view uniqueIdentifier, std::string_view type);

// The player's level and the experience gathered within it. Experience stays within +-1e9, so its
// whole part is always an int.
inline constexpr IntKey kPlayerLevel{"playerLevel", 1};
inline constexpr FloatKey kPlayerXP{"playerXP", 0.0f, -1e9f, 1e9f};

// Index of the current onboarding quest; at or past the number of quests they are over.
inline constexpr IntKey kOnboardingQuest{"OnboardingQuest", 0};

// Bought upgrade levels. An upgrade line names its key in its data (`upgradePlayerPrefs`, int,
// default 0); these are the four the game's upgrade lines use.
inline constexpr int kUpgradeLevelDefault = 0;
inline constexpr IntKey kWorkerWoodLevel{"WorkerWoodLevel", 0};
inline constexpr IntKey kWorkerStoneLevel{"WorkerStoneLevel", 0};
inline constexpr IntKey kSawmillLevel{"SawmillLevel", 0};
inline constexpr IntKey kStoneMineLevel{"StoneMineLevel", 0};

// Settings switches, "YES" or "NO". A settings toggle names its key in its data (`PlayerPrefsName`,
// string, default "YES"); these are the two the settings panel uses.
inline constexpr const char* kToggleDefault = kYes;
inline constexpr StringKey kAudioSettings{"AudioSettings", kYes};
inline constexpr StringKey kHapticSettings{"HapticSettings", kYes};

// Sound flag of the second sound manager, "ON" or "OFF"; never written by the game.
inline constexpr StringKey kAudio{"AUDIO", kOn};

// Level numbers sent with analytics events; never written by the game.
inline constexpr IntKey kLevelNr{"LevelNr", 1};
inline constexpr IntKey kLevel{"Level", 1};

// object name + "UnlockLogged", string, "NO" until that object's unlock event was sent, then "YES".
inline constexpr const char* kUnlockLoggedSuffix = "UnlockLogged";
inline constexpr const char* kUnlockLoggedDefault = kNo;
std::string unlockLoggedKey(std::string_view objectName);

} // namespace SavedKeys
} // namespace isles
