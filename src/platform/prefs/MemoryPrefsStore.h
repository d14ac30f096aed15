#pragma once
// A preferences store that lives in memory only: for tests, and the read cache of the SQLite store.
#include "platform/prefs/PrefsStore.h"

#include <map>

namespace isles {

class MemoryPrefsStore final : public PrefsStore {
public:
    int getInt(std::string_view key, int def) const override;
    float getFloat(std::string_view key, float def) const override;
    std::string getString(std::string_view key, std::string_view def) const override;

    void setInt(std::string_view key, int value) override { put(key, value); }
    void setFloat(std::string_view key, float value) override { put(key, value); }
    void setString(std::string_view key, std::string_view value) override { put(key, std::string(value)); }

    void deleteAll() override { values_.clear(); }
    void commit() override {}
    void save() override {}

    void forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const override;

    // The stored value, or null when the key is missing.
    const PrefsValue* find(std::string_view key) const;
    void put(std::string_view key, PrefsValue value);

private:
    std::map<std::string, PrefsValue, std::less<>> values_;
};

} // namespace isles
