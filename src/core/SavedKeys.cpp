/*
 * Reads and writes preference values through typed key records and builds the composite key
 * strings. A numeric read fetches the stored value or the fallback, clamps it to the key's range
 * and logs when that changed it. Writes pass the value on unchecked, so the range is enforced on
 * reading alone.
 */
#include "core/SavedKeys.h"

#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <algorithm>
#include <cmath>

namespace isles::SavedKeys {

namespace {

template <class T> T repaired(const char* key, T stored, T value) {
    Log::get().error(std::string("the save's value of \"") + key + "\" (" + std::to_string(stored) +
                     ") is outside what the game can use; it is read as " + std::to_string(value));
    return value;
}

} // namespace

int read(const PrefsStore& prefs, IntKey k) {
    const int v = prefs.getInt(k.key, k.fallback);
    const int fixed = std::clamp(v, k.min, k.max);
    return fixed == v ? v : repaired(k.key, v, fixed);
}

float read(const PrefsStore& prefs, FloatKey k) {
    const float v = prefs.getFloat(k.key, k.fallback);
    // NaN has to be caught before the clamp: comparisons with it are false, so std::clamp would
    // hand it straight back.
    if (std::isnan(v)) return repaired(k.key, v, k.fallback);
    const float fixed = std::clamp(v, k.min, k.max);
    return fixed == v ? v : repaired(k.key, v, fixed);
}
std::string read(const PrefsStore& prefs, StringKey k) { return prefs.getString(k.key, k.fallback); }
void write(PrefsStore& prefs, IntKey k, int value) { prefs.setInt(k.key, value); }
void write(PrefsStore& prefs, FloatKey k, float value) { prefs.setFloat(k.key, value); }
void write(PrefsStore& prefs, StringKey k, std::string_view value) { prefs.setString(k.key, value); }

std::string resourceKey(std::string_view type) { return std::string(kResourcePrefix).append(type); }

std::string buildSiteIdentifier(int localX, int localZ, std::string_view grandparentName) {
    // Local x 3 and z -4 under "Island" give "Exchanger3-4Island". Changing this format would
    // leave amounts saved under the old keys unread.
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
