// The SQLite save: what survives a killed process, what a damaged save turns into, and the errors
// for places that cannot hold a save.
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>

namespace isles {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Copies the file unformatted, so whitespace and nul bytes are kept. A file that cannot be opened
// gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the bytes are in
    // the file when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs sql on the file with SQLite itself, returning the first column of the first row.
std::string sqlite(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string first;
    char* err = nullptr;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            auto& s = *static_cast<std::string*>(out);
            // The callback runs once for each row; later rows are ignored once s has text.
            // values[0] is null for an SQL NULL.
            if (s.empty() && values[0]) s = values[0];
            return 0;
        },
        &first, &err);
    // An error replaces the result, so callers see it as an ordinary mismatch with the text they
    // expected. The message is copied before it is freed below.
    if (err) first = std::string("error: ") + err;
    sqlite3_free(err);
    sqlite3_close(db);
    return first;
}

// Opens a save that is expected to work. A damaged save that was replaced by a fresh one counts as
// working too, so error must be empty in that case as well.
std::unique_ptr<PrefsStore> open(const std::string& path) {
    auto result = openPrefsStore(path);
    EXPECT_TRUE(result) << result.error;
    EXPECT_TRUE(result.error.empty());
    return std::move(result.store);
}

// A child process opens the save, runs writes, commits them (unless told not to) and is killed the
// moment that returns.
void writeThenKill(const std::string& path, void (*writes)(PrefsStore&), bool commit = true) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto result = openPrefsStore(path);
        // _exit() skips the exit handlers and stream buffers the child inherited from the test
        // runner. The code 3 appears in the parent's failure message and means the save did not
        // open.
        if (!result) _exit(3);
        writes(*result.store);
        if (commit) result.store->commit();
        // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to save on
        // closing. Only what was committed before can survive.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended by _exit() did not reach the kill, so the rest of the test would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

std::vector<std::string> damagedCopies(const TempFolder& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        std::string name = entry.path().filename().string();
        // A moved save may bring its -wal and -shm files along. Leaving them out gives one entry
        // per damaged save.
        bool journal = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("save.sqlite.damaged-") && !journal) found.push_back(entry.path().string());
    }
    // Directory iteration has no defined order, so the paths are sorted by name.
    std::sort(found.begin(), found.end());
    return found;
}

int keyCount(const PrefsStore& store) {
    int n = 0;
    store.forEach([&](const std::string&, const PrefsValue&) { ++n; });
    return n;
}

TEST(SqlitePrefsStore, WritesSurviveTheProcessBeingKilled) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    writeThenKill(path, [](PrefsStore& store) {
        store.setInt("Resource_Wood", 8);
        store.setFloat("playerXP", 12.5f);
        store.setString("AudioSettings", "NO");
        store.setInt("Resource_Wood", 9);
    });
    auto store = open(path);
    EXPECT_EQ(store->getInt("Resource_Wood", 0), 9);
    EXPECT_EQ(store->getFloat("playerXP", 0.f), 12.5f);
    EXPECT_EQ(store->getString("AudioSettings", "YES"), "NO");

    // A second killed session sees the first one's writes and adds to them.
    store.reset();
    writeThenKill(path, [](PrefsStore& store) {
        // Reads the 9 left by the first session and writes 12, which deleteAll() then erases in
        // the same batch. Only Resource_Stone remains.
        store.setInt("Resource_Wood", store.getInt("Resource_Wood", 0) + 3);
        store.deleteAll();
        store.setInt("Resource_Stone", 1);
    });
    store = open(path);
    EXPECT_EQ(store->getInt("Resource_Wood", -1), -1);
    EXPECT_EQ(store->getInt("Resource_Stone", 0), 1);
    EXPECT_EQ(keyCount(*store), 1);
}

// The writes of one batch (one frame) are kept together or not at all: a unit taken from the player
// and given to a site never vanishes in between.
TEST(SqlitePrefsStore, AKillBeforeTheCommitKeepsTheLastCommittedBatchWhole) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    writeThenKill(path, [](PrefsStore& store) {
        store.setInt("Resource_Wood", 5);
        store.setInt("Exchanger0-4IslandWood", 10);
        // The last commit of this child, since false is passed to writeThenKill(). The 4, the 9
        // and the deleteAll() after it must all be lost, leaving 5 and 10. A mix such as 4 and 10
        // would mean a batch had been split.
        store.commit();
        store.setInt("Resource_Wood", 4);
        store.setInt("Exchanger0-4IslandWood", 9);
        store.deleteAll();
    }, false);
    auto store = open(path);
    EXPECT_EQ(store->getInt("Resource_Wood", -1), 5);
    EXPECT_EQ(store->getInt("Exchanger0-4IslandWood", -1), 10);
}

// The test hook places the kill right after the N-th write, wherever it happens.
TEST(SqlitePrefsStore, KillHookEndsTheProcessAfterTheNamedWrite) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    // Forks by itself instead of using writeThenKill(), whose own SIGKILL would hide a hook that
    // did not fire.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, and before the store opens, so the parent's environment is
        // unchanged and its later open() is not killed.
        setenv("ISLES_PREFS_KILL_AT_WRITE", "3", 1);
        auto result = openPrefsStore(path);
        if (!result) _exit(3);
        // Writes 1 and 2 are each committed. The third setInt() ends the process before its
        // commit() is reached.
        for (int i = 1; i <= 5; ++i) {
            result.store->setInt("n", i);
            result.store->commit();
        }
        // Reached only when the hook did not fire; the parent then fails on the status.
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(open(path)->getInt("n", -1), 2);  // the third write was made but not committed
}

TEST(SqlitePrefsStore, WritesAValidWalDatabaseWithCreatedFolders) {
    TempFolder folder;
    // Neither a nor b exists yet, so opening the store has to create both.
    std::string path = folder / "a/b/save.sqlite";
    auto store = open(path);
    store->setInt("playerLevel", 2);
    store->save();
    store->setString("HapticSettings", "NO");
    // Closing the store keeps HapticSettings, written after save(), which is why the count below
    // is 2. It also releases the file before SQLite opens it directly.
    store.reset();
    EXPECT_EQ(sqlite(path, "pragma integrity_check"), "ok");
    // SQLite records WAL mode in the database file, so a separate connection sees it too.
    EXPECT_EQ(sqlite(path, "pragma journal_mode"), "wal");
    EXPECT_EQ(sqlite(path, "select count(*) from prefs"), "2");
}

TEST(SqlitePrefsStore, EmptyFileIsAFreshSave) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    // SQLite accepts a zero-length file as an empty database, so this must not be reported or
    // moved aside as damage.
    writeBytes(path, "");
    LogCapture log;
    auto store = open(path);
    ASSERT_TRUE(store);
    store->setInt("OnboardingQuest", 1);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_TRUE(damagedCopies(folder).empty());
}

// The values alone take 2000 * 40 = 80000 bytes, about 20 pages of 4096 bytes, well above the five
// pages fillAndScribble() asks for.
void fillWithManyKeys(PrefsStore& store) {
    for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
}

// Writes over a stretch of every page after the first one of the save at path.
void fillAndScribble(const std::string& path) {
    {
        // The inner scope closes the store, so its contents are in the main file before the bytes
        // are read.
        auto store = openPrefsStore(path).store;
        fillWithManyKeys(*store);
    }
    std::string bytes = readBytes(path);
    // Guards against a save so small that there would be hardly any pages to damage.
    ASSERT_GT(bytes.size(), 5 * 4096u);
    // Starts at byte 4196, inside the second page, so the file header stays intact and the file
    // still looks like a database. Replacing 300 bytes with 300 keeps the file's length.
    for (size_t at = 4096 + 100; at < bytes.size(); at += 4096) bytes.replace(at, 300, 300, '\xab');
    writeBytes(path, bytes);
}

// Builds a database without going through the store. sql must return no rows, since any output
// counts as a failure.
void makeDatabase(const std::string& path, const std::string& sql) { ASSERT_EQ(sqlite(path, sql), "") << sql; }

// A hand-edited or damaged save may hold ints beyond 32 bits: they saturate rather than wrap
// (4294967303 is not 7), and each names its key in an error line.
TEST(SqlitePrefsStore, IntsOutside32BitsSaturateWithAnErrorLine) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    // Uses the column layout the store accepts, with kind 0 for ints. Only Resource_Currency fits
    // in 32 bits; 4294967303 is 2^32 + 7, so wrapping would turn it into the same 7.
    makeDatabase(path, "create table prefs(key text primary key, kind integer not null, i integer, f real, s text);"
                       "insert into prefs values('Resource_Wood', 0, 4294967303, null, null),"
                       "('Resource_Stone', 0, -9999999999, null, null), ('Resource_Currency', 0, 7, null, null)");
    LogCapture log;
    auto store = open(path);
    EXPECT_EQ(store->getInt("Resource_Wood", 0), INT32_MAX);
    EXPECT_EQ(store->getInt("Resource_Stone", 0), INT32_MIN);
    EXPECT_EQ(store->getInt("Resource_Currency", 0), 7);
    EXPECT_TRUE(log.contains("the save's key 'Resource_Wood' holds 4294967303")) << log.lines().size();
    EXPECT_TRUE(log.contains("'Resource_Stone' holds -9999999999"));
    // One line for each value out of range and none for the 7. Moving the save aside would have
    // lost all three values.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

// One way to spoil a save. make must leave a file at path, and it is a plain function pointer, so
// its lambda cannot capture anything.
struct DamageCase {
    const char* name;
    void (*make)(const std::string& path);
};

// The cases run from files that are not databases, through sound databases with tables or kinds
// the store does not accept, to damaged pages behind an intact header.
const DamageCase kDamageCases[] = {
    {"TextFile", [](const std::string& path) { writeBytes(path, "Resource_Wood=5\n"); }},
    {"RandomPage", [](const std::string& path) { writeBytes(path, std::string(4096, '\x5a')); }},
    {"ForeignDatabase", [](const std::string& path) { makeDatabase(path, "create table scores(x int)"); }},
    {"PrefsTableWithOtherColumns",
     [](const std::string& path) {
         makeDatabase(path, "create table prefs(key text primary key, value text); insert into prefs values('a','b')");
     }},
    {"UnknownKind",
     [](const std::string& path) {
         // One row of an unknown kind condemns the whole save, although the Resource_Wood row
         // beside it is valid.
         makeDatabase(path, "create table prefs(key text primary key, kind integer not null, i integer, f real, s text);"
                            "insert into prefs values('Resource_Wood', 0, 5, null, null);"
                            "insert into prefs values('future', 7, null, null, 'x')");
     }},
    {"ScribbledPages",
     [](const std::string& path) {
         // The temporary store is destroyed at the end of this statement, so fillAndScribble() can
         // open the same path.
         openPrefsStore(path).store->deleteAll();
         fillAndScribble(path);
     }},
};

class DamagedSave : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSave, IsMovedAsideWithItsBytesAndAFreshSaveStarts) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    GetParam().make(path);
    // Read before opening, because opening moves this file away and puts a new one in its place.
    std::string oldBytes = readBytes(path);

    LogCapture log;
    auto store = open(path);
    ASSERT_TRUE(store);

    auto copies = damagedCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
    EXPECT_TRUE(readBytes(copies[0]) == oldBytes) << "the moved file differs from the damaged one";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // The closing quote matters: the copy's path begins with the save's path, so without the quote
    // the copy's name alone would satisfy this check.
    EXPECT_TRUE(log.contains(path + "'")) << log.lines()[0].text;
    EXPECT_TRUE(log.contains(copies[0])) << log.lines()[0].text;

    EXPECT_EQ(keyCount(*store), 0);
    store->setInt("Resource_Wood", 1);
    store.reset();
    EXPECT_EQ(sqlite(path, "pragma integrity_check"), "ok");
    EXPECT_EQ(open(path)->getInt("Resource_Wood", 0), 1);
    // Still the single line from the first open, so the fresh save was accepted without complaint
    // when opened again.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsStore, DamagedSaveTakesItsJournalAlong) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    // A session fills the save and is killed with its last writes still in the journal; then the
    // main file gets damaged.
    writeThenKill(path, [](PrefsStore& store) {
        fillWithManyKeys(store);
        store.save();
        store.setInt("Resource_Wood", 5);
    });
    std::string journal = readBytes(path + "-wal");
    // With an empty journal the comparison further down would pass without testing anything.
    ASSERT_FALSE(journal.empty());
    std::string bytes = readBytes(path);
    for (size_t at = 4096 + 100; at < bytes.size(); at += 4096) bytes.replace(at, 300, 300, '\xab');
    // Only the main file is overwritten; the -wal file beside it stays as the killed session left
    // it.
    writeBytes(path, bytes);

    LogCapture log;
    auto store = open(path);
    ASSERT_TRUE(store);
    auto copies = damagedCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(copies[0]) == bytes);
    // SQLite finds a journal by adding -wal to the database's name, so the copy's journal must be
    // renamed to match for the two to stay a pair.
    EXPECT_TRUE(readBytes(copies[0] + "-wal") == journal);
    EXPECT_EQ(keyCount(*store), 0);
    store.reset();
    // Had the old journal stayed beside the fresh save, its Resource_Wood of 5 might have come
    // back.
    EXPECT_EQ(open(path)->getInt("Resource_Wood", -1), -1);
}

TEST(SqlitePrefsStore, EachDamagedSaveKeepsItsOwnCopy) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    LogCapture log;
    writeBytes(path, "first damaged save");
    // The returned store is dropped at once, which closes the save before the next line overwrites
    // it.
    open(path);
    writeBytes(path, "second damaged save");
    open(path);

    auto copies = damagedCopies(folder);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents{readBytes(copies[0]), readBytes(copies[1])};
    // The copies are sorted by name, which need not be the order they were made in, so the
    // contents are compared in sorted order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged save", "second damaged save"}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST(SqlitePrefsStore, PlaceThatCannotHoldASaveIsAClearError) {
    TempFolder folder;
    writeBytes(folder / "file.txt", "a regular file");
    // A folder sits where the save file should go, so nothing can be opened there.
    fs::create_directories(folder / "taken/save.sqlite");
    struct Place {
        std::string path;
        std::string named; // what the error must name
    } places[] = {
        {folder / "file.txt/save.sqlite", folder / "file.txt"},
        {folder / "file.txt/deeper/save.sqlite", folder / "file.txt"},
        {folder / "taken/save.sqlite", folder / "taken/save.sqlite"},
        {"", "no save path"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.path);
        LogCapture log;
        auto result = openPrefsStore(place.path);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.store);
        // The error names the obstacle rather than just the requested path: for
        // file.txt/deeper/save.sqlite that is file.txt.
        EXPECT_NE(result.error.find(place.named), std::string::npos) << result.error;
        // The failure is handed to the caller in result.error and is not logged as well.
        EXPECT_EQ(log.count(LogLevel::Error), 0);
    }
    // A place that cannot hold a save is not a damaged save, so nothing there may be moved or
    // changed.
    EXPECT_EQ(readBytes(folder / "file.txt"), "a regular file");
    EXPECT_TRUE(fs::is_directory(folder / "taken/save.sqlite"));
    EXPECT_TRUE(fs::is_empty(folder / "taken/save.sqlite"));
}

TEST(SqlitePrefsStore, SecondStoreOnTheSameSaveIsRefusedAndTheFirstGoesOn) {
    TempFolder folder;
    std::string path = folder / "save.sqlite";
    auto first = open(path);
    first->setInt("Resource_Wood", 1);

    auto second = openPrefsStore(path);
    EXPECT_FALSE(second);
    EXPECT_NE(second.error.find(path), std::string::npos) << second.error;
    // A save in use must not be taken for a damaged one, or the file would be moved away from
    // under the first store.
    EXPECT_TRUE(damagedCopies(folder).empty());

    first->setInt("Resource_Wood", 2);
    first.reset();
    EXPECT_EQ(open(path)->getInt("Resource_Wood", 0), 2);
}

// Restores an environment variable when the test ends, even after a failed assertion. Keeps the
// name as a bare pointer, so the name must outlive the guard; string literals do.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // Copied into a string because a later setenv() may invalidate the pointer from getenv().
        // A variable that was not set leaves old_ empty, which is different from one set to "".
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() { set(old_); }
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultSavePath, FollowsXdgDataHomeWhenAbsolute) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    // Fixes HOME so the fallback paths below do not depend on who runs the test.
    home.set("/home/player");
    struct {
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"/data", "/data/isles/save.sqlite"},
        {std::nullopt, "/home/player/.local/share/isles/save.sqlite"},
        {"", "/home/player/.local/share/isles/save.sqlite"},
        {"relative/data", "/home/player/.local/share/isles/save.sqlite"},
    };
    for (const auto& c : cases) {
        // Unset, empty and relative values all fall back to .local/share under HOME; only the
        // absolute /data is used as given.
        xdg.set(c.xdg);
        EXPECT_EQ(defaultSavePath(), c.expected) << c.xdg.value_or("(unset)");
    }
}

} // namespace
} // namespace isles
