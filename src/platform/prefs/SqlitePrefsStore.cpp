#include "platform/prefs/SqlitePrefsStore.h"

#include "platform/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace isles {

namespace {

constexpr const char* kCreateTable =
    "create table prefs(key text primary key, kind integer not null, i integer, f real, s text)";
const std::set<std::string> kColumns{"key", "kind", "i", "f", "s"};

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text ? std::string(text, size_t(sqlite3_column_bytes(st, col))) : std::string();
}

// Runs sql and hands each row to onRow; returns the SQLite result code.
template <typename OnRow>
int query(sqlite3* db, const char* sql, OnRow onRow) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) onRow(st);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

SqlitePrefsStore::OpenOutcome SqlitePrefsStore::open(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The store owns the handle from here on, so every early return closes it.
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, db));
    if (rc != SQLITE_OK) return {OpenStatus::Failed, nullptr, sqlite3_errstr(rc)};
    // SQLite quietly falls back to read-only when the file cannot be written.
    if (sqlite3_db_readonly(db, "main") == 1) return {OpenStatus::Failed, nullptr, "the file is read-only"};
    sqlite3_busy_timeout(db, 1000);
    // Closing would fold the journal into a file that may turn out to be damaged; that waits until the
    // file is known to be ours.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    OpenOutcome outcome = store->load();
    if (outcome.status != OpenStatus::Ok) return outcome;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (const char* kill = std::getenv("ISLES_PREFS_KILL_AT_WRITE")) store->killAtWrite_ = std::atol(kill);
    outcome.store = std::move(store);
    return outcome;
}

// Reads the whole file before anything is written to it, so a file that turns out not to be ours is
// left exactly as it was found.
SqlitePrefsStore::OpenOutcome SqlitePrefsStore::load() {
    auto failed = [this](int rc) {
        return OpenOutcome{isDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed, nullptr, sqlite3_errmsg(db_)};
    };
    auto damaged = [](std::string why) { return OpenOutcome{OpenStatus::Damaged, nullptr, std::move(why)}; };

    // The game is the only user of its save. Holding the lock for the whole session saves two system
    // calls per write and keeps a second copy of the game from writing behind this one's cache.
    int rc = sqlite3_exec(db_, "pragma locking_mode=exclusive", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);

    std::string integrity;
    rc = query(db_, "pragma integrity_check", [&](sqlite3_stmt* st) {
        if (integrity.empty()) integrity = columnText(st, 0);
    });
    if (rc != SQLITE_OK) return failed(rc);
    if (integrity != "ok") return damaged("integrity check: " + integrity);

    int tables = 0;
    std::set<std::string> columns;
    rc = query(db_, "select count(*) from sqlite_master", [&](sqlite3_stmt* st) { tables = sqlite3_column_int(st, 0); });
    if (rc == SQLITE_OK) {
        rc = query(db_, "pragma table_info(prefs)", [&](sqlite3_stmt* st) { columns.insert(columnText(st, 1)); });
    }
    if (rc != SQLITE_OK) return failed(rc);
    bool fresh = tables == 0;
    if (!fresh && columns.empty()) return damaged("it has no prefs table");
    if (!fresh && columns != kColumns) return damaged("its prefs table has other columns");

    std::string badRow;
    if (!fresh) {
        rc = query(db_, "select key, kind, i, f, s from prefs", [&](sqlite3_stmt* st) {
            if (!loadRow(st) && badRow.empty()) {
                badRow = "key '" + columnText(st, 0) + "' has unknown kind " + columnText(st, 1);
            }
        });
    }
    if (rc != SQLITE_OK) return failed(rc);
    if (!badRow.empty()) return damaged(badRow);

    // WAL keeps each committed write in the log file; NORMAL sync loses nothing when the process dies.
    rc = sqlite3_exec(db_, "pragma journal_mode=wal; pragma synchronous=normal", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, "insert or replace into prefs(key, kind, i, f, s) values(?1, ?2, ?3, ?4, ?5)",
                                -1, SQLITE_PREPARE_PERSISTENT, &putStmt_, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, "delete from prefs", -1, SQLITE_PREPARE_PERSISTENT, &clearStmt_, nullptr);
    }
    if (rc != SQLITE_OK) return failed(rc);
    return {OpenStatus::Ok, nullptr, {}};
}

bool SqlitePrefsStore::loadRow(sqlite3_stmt* st) {
    std::string key = columnText(st, 0);
    switch (sqlite3_column_int(st, 1)) {
    case 0: {
        // A value outside 32 bits (a damaged or hand-edited save) saturates instead of wrapping.
        const sqlite3_int64 stored = sqlite3_column_int64(st, 2);
        const int value = int(std::clamp<sqlite3_int64>(stored, INT32_MIN, INT32_MAX));
        if (value != stored) {
            Log::get().error("the save's key '" + key + "' holds " + std::to_string(stored) +
                             ", outside the int range; it is read as " + std::to_string(value));
        }
        cache_.put(key, value);
        return true;
    }
    case 1:
        // i holds the exact bits (SQLite turns -0 and NaN into 0 and NULL); f is there for people reading
        // the file, and is taken when a hand-made row has no bits.
        if (sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
            cache_.put(key, std::bit_cast<float>(uint32_t(sqlite3_column_int64(st, 2))));
        } else {
            cache_.put(key, float(sqlite3_column_double(st, 3)));
        }
        return true;
    case 2: cache_.put(key, columnText(st, 4)); return true;
    default: return false;
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    commit();
    sqlite3_finalize(putStmt_);
    sqlite3_finalize(clearStmt_);
    sqlite3_close(db_);
}

void SqlitePrefsStore::setString(std::string_view key, std::string_view value) {
    const std::string* old = nullptr;
    if (const PrefsValue* v = cache_.find(key)) old = std::get_if<std::string>(v);
    if (old && *old == value) return;
    put(key, std::string(value));
}

bool SqlitePrefsStore::sameAsStored(std::string_view key, const PrefsValue& value) const {
    const PrefsValue* old = cache_.find(key);
    if (!old || old->index() != value.index()) return false;
    // Floats compare by bits, so -0 replaces 0 and an unchanged NaN is not written again.
    if (const float* f = std::get_if<float>(&value)) {
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(*old));
    }
    return *old == value;
}

void SqlitePrefsStore::put(std::string_view key, const PrefsValue& value) {
    if (sameAsStored(key, value)) return;
    beginBatch();
    sqlite3_stmt* st = putStmt_;
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, int(value.index()));
    sqlite3_bind_null(st, 3);
    sqlite3_bind_null(st, 4);
    sqlite3_bind_null(st, 5);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int64(st, 3, std::bit_cast<uint32_t>(*f));
        sqlite3_bind_double(st, 4, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(st, 5, s.data(), int(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (reportFailure(rc)) logWriteError("cannot write key '" + std::string(key) + "'");
    // The game plays on with the value even when storage failed; the error line says it was not kept.
    cache_.put(key, value);
    wrote();
}

void SqlitePrefsStore::deleteAll() {
    beginBatch();
    int rc = sqlite3_step(clearStmt_);
    sqlite3_reset(clearStmt_);
    if (reportFailure(rc)) logWriteError("cannot erase all keys");
    cache_.deleteAll();
    wrote();
}

// When the transaction cannot be opened the writes go on one by one (each kept on its own), which is
// the best that is left.
void SqlitePrefsStore::beginBatch() {
    if (inBatch_) return;
    inBatch_ = sqlite3_exec(db_, "begin immediate", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePrefsStore::wrote() {
    ++writes_;
    if (killAtWrite_ > 0 && writes_ == killAtWrite_) std::raise(SIGKILL);
}

void SqlitePrefsStore::commit() {
    if (!inBatch_) return;
    inBatch_ = false;
    // A failed write (a full disk) may have rolled the transaction back already.
    if (sqlite3_get_autocommit(db_)) return;
    const int rc = sqlite3_exec(db_, "commit", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    Log::get().error("cannot commit the writes of this frame to the save '" + path_ + "': " + sqlite3_errmsg(db_));
    // A failed commit may leave the transaction open; end it so the next frame starts clean.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "rollback", nullptr, nullptr, nullptr);
}

void SqlitePrefsStore::save() {
    commit();
    int rc = sqlite3_exec(db_, "pragma wal_checkpoint(truncate)", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::get().error("cannot write the save '" + path_ + "' to storage: " + sqlite3_errmsg(db_));
}

// A full disk fails every write after the first: one error line when writes start failing, and one
// more each time they fail again after working.
bool SqlitePrefsStore::reportFailure(int rc) {
    bool failing = rc != SQLITE_DONE;
    bool report = failing && !writeFailing_;
    writeFailing_ = failing;
    return report;
}

void SqlitePrefsStore::logWriteError(const std::string& what) {
    Log::get().error(what + " in the save '" + path_ + "': " + sqlite3_errmsg(db_) +
                     " (further failures are not reported until a write works again)");
}

} // namespace isles
