/*
 * Holds typed values in an ordered map; reads go through find and writes through put. A read
 * returns the default both for a missing key and for a value of another type, without converting
 * between them.
 */
#include "platform/prefs/MemoryPrefsStore.h"

namespace isles {

const PrefsValue* MemoryPrefsStore::find(std::string_view key) const {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int MemoryPrefsStore::getInt(std::string_view key, int def) const {
    const PrefsValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float MemoryPrefsStore::getFloat(std::string_view key, float def) const {
    const PrefsValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string MemoryPrefsStore::getString(std::string_view key, std::string_view def) const {
    const PrefsValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

// Builds a key string only for a new key. An existing entry is replaced whole, so its type may
// change, for example from int to string.
void MemoryPrefsStore::put(std::string_view key, PrefsValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void MemoryPrefsStore::forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const {
    // Visits in key order, so equal contents come out in the same sequence.
    for (const auto& [key, value] : values_) visit(key, value);
}

} // namespace isles
