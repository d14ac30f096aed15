#pragma once
// The preferences store: a persistent key-value store holding, per key, one 32-bit int, one 32-bit
// float or one string. Keys are case-sensitive and compared exactly. A read names the default it
// returns when the key is missing or holds a value of another kind; writing a key with a new kind
// replaces the old value.
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace isles {

// The index of each alternative is also the kind number kept in the save file.
using PrefsValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int getInt(std::string_view key, int def) const = 0;
    virtual float getFloat(std::string_view key, float def) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // Erases every key.
    virtual void deleteAll() = 0;
    // Pushes everything written so far to storage now. Writes are already kept when the process dies;
    // this also makes them safe against the device losing power.
    virtual void save() = 0;

    // Visits every key in key order (for the state report).
    virtual void forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const = 0;
};

} // namespace isles
