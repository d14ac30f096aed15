#pragma once
// The preferences store of the browser build: the whole save is one item of the browser's own
// storage (localStorage), a JSON text written in one piece when a batch is committed. The browser
// stores an item whole or not at all, so a tab closed or killed mid-frame keeps exactly the last
// committed batch (see PrefsStore.h). Reads are served from memory.
//
// A damaged item (not a save this store wrote) is copied to "<key>.damaged-<stamp>", never deleted,
// with an error line naming both, and the store starts fresh. When the browser refuses to store the
// item (its storage is full), an error line says so, the batch stays pending and the next commit tries
// again; nothing already stored is touched.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/PrefsStore.h"

namespace isles {

// Text items under text keys, as the browser keeps them.
class BrowserStorage {
public:
    virtual ~BrowserStorage() = default;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
    // Stores the item whole; false with the browser's reason in `error` when it was not stored, and
    // then the old item stays.
    virtual bool set(const std::string& key, const std::string& value, std::string& error) = 0;
};

// A stand-in for tests: items in memory, and a quota on the bytes of all items together.
class MemoryBrowserStorage final : public BrowserStorage {
public:
    std::optional<std::string> get(const std::string& key) const override;
    bool set(const std::string& key, const std::string& value, std::string& error) override;

    std::size_t quota = std::size_t(-1);
    std::map<std::string, std::string> items;
};

class BrowserPrefsStore final : public PrefsStore {
public:
    // Reads the save kept under `key`; `stamp` names a damaged save's copy ("20260101-120000").
    BrowserPrefsStore(std::shared_ptr<BrowserStorage> storage, std::string key, const std::string& stamp);
    ~BrowserPrefsStore() override;

    int getInt(std::string_view key, int def) const override { return values_.getInt(key, def); }
    float getFloat(std::string_view key, float def) const override { return values_.getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def) const override {
        return values_.getString(key, def);
    }

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    void commit() override;
    void save() override { commit(); }

    void forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const override {
        values_.forEach(visit);
    }

    // Whether written batches wait for storage the browser refused.
    bool pending() const { return dirty_; }

    // The stored text of a save and back; parse gives nothing for a text this store did not write.
    static std::string serialise(const MemoryPrefsStore& values);
    static std::optional<MemoryPrefsStore> parse(const std::string& text, std::string& problem);

private:
    std::shared_ptr<BrowserStorage> storage_;
    std::string key_;
    MemoryPrefsStore values_;
    bool dirty_ = false;
    bool refused_ = false;  // the last commit was refused; said once until one succeeds
};

} // namespace isles
