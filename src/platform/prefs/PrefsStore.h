#pragma once
// The preferences store: a persistent key-value store holding, per key, one 32-bit int, one 32-bit
// float or one string. Keys are case-sensitive and compared exactly. A read names the default it
// returns when the key is missing or holds a value of another kind; writing a key with a new kind
// replaces the old value.
//
// Writes are kept in batches: everything written (and erased) since the last commit() reaches
// storage together, or none of it does when the process dies first. Reads see every write at once.
// The frame driver commits at the end of every frame, so the writes of one exchange (the player's
// unit and the site's need) are never kept apart, and a killed process loses at most the frame it
// was in. Every backend (memory, SQLite, browser storage) honours the same contract.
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

    // Erases every key (part of the current batch, like a write).
    virtual void deleteAll() = 0;
    // Ends the current batch: what was written since the last commit is kept from now on, together.
    // Cheap when nothing was written.
    virtual void commit() = 0;
    // Commits, then pushes everything to storage now, so it is also safe against the device losing
    // power ("write to storage now").
    virtual void save() = 0;

    // Visits every key in key order (for the state report).
    virtual void forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const = 0;
};

} // namespace isles
