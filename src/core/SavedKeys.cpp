#include "core/SavedKeys.h"

#include "platform/prefs/PrefsStore.h"

namespace isles::SavedKeys {

int read(const PrefsStore& prefs, IntKey k) { return prefs.getInt(k.key, k.fallback); }
float read(const PrefsStore& prefs, FloatKey k) { return prefs.getFloat(k.key, k.fallback); }
std::string read(const PrefsStore& prefs, StringKey k) { return prefs.getString(k.key, k.fallback); }
void write(PrefsStore& prefs, IntKey k, int value) { prefs.setInt(k.key, value); }
void write(PrefsStore& prefs, FloatKey k, float value) { prefs.setFloat(k.key, value); }
void write(PrefsStore& prefs, StringKey k, std::string_view value) { prefs.setString(k.key, value); }

std::string resourceKey(std::string_view type) { return std::string(kResourcePrefix).append(type); }

std::string buildSiteIdentifier(int localX, int localZ, std::string_view grandparentName) {
    return std::string(kBuildSitePrefix) + std::to_string(localX) + std::to_string(localZ) +
           std::string(grandparentName);
}

std::string exchangerEntryKey(std::string_view uniqueIdentifier, std::string_view type) {
    return std::string(uniqueIdentifier).append(type);
}

std::string unlockLoggedKey(std::string_view objectName) {
    return std::string(objectName).append(kUnlockLoggedSuffix);
}

} // namespace isles::SavedKeys
