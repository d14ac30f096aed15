#pragma once
// The preferences store kept in an SQLite file (WAL journal), one row per key with its kind.
// The first write after a commit opens a transaction and commit() ends it, so a process killed
// between two commits keeps exactly what the earlier commit had (see PrefsStore.h). Closing the
// store commits. Reads are served from a copy loaded at open. The file is locked while the store is
// open: a second store on the same file fails to open.
//
// Test hook: when the environment variable ISLES_PREFS_KILL_AT_WRITE holds N > 0 at open, the
// process kills itself (SIGKILL) right after the N-th write or erase that reached SQLite, so a test
// can place a kill between any two writes of the game.
#include "platform/prefs/MemoryPrefsStore.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace isles {

class SqlitePrefsStore final : public PrefsStore {
public:
    enum class OpenStatus { Ok, Damaged, Failed };
    struct OpenOutcome {
        OpenStatus status = OpenStatus::Failed;
        std::unique_ptr<SqlitePrefsStore> store; // set when Ok
        std::string error;                       // what went wrong otherwise
    };
    // Opens the save at path, creating it when missing (its folder must exist). Damaged means the file
    // is not a save of ours (not a database, fails the integrity check, wrong schema); Failed means it
    // could not be opened or written at all.
    static OpenOutcome open(const std::string& path);

    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    int getInt(std::string_view key, int def) const override { return cache_.getInt(key, def); }
    float getFloat(std::string_view key, float def) const override { return cache_.getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def) const override {
        return cache_.getString(key, def);
    }

    void setInt(std::string_view key, int value) override { put(key, value); }
    void setFloat(std::string_view key, float value) override { put(key, value); }
    void setString(std::string_view key, std::string_view value) override;

    void deleteAll() override;
    void commit() override;
    void save() override;

    // Writes and erases that reached SQLite since open (what the kill hook counts).
    long writeCount() const { return writes_; }

    void forEach(const std::function<void(const std::string& key, const PrefsValue&)>& visit) const override {
        cache_.forEach(visit);
    }

private:
    SqlitePrefsStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

    OpenOutcome load();
    bool loadRow(sqlite3_stmt* st);
    void put(std::string_view key, const PrefsValue& value);
    bool sameAsStored(std::string_view key, const PrefsValue& value) const;
    bool reportFailure(int rc);
    void logWriteError(const std::string& what);
    void beginBatch();
    void wrote();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* putStmt_ = nullptr;
    sqlite3_stmt* clearStmt_ = nullptr;
    MemoryPrefsStore cache_;
    bool writeFailing_ = false;
    bool inBatch_ = false;
    long writes_ = 0;
    long killAtWrite_ = 0;
};

} // namespace isles
