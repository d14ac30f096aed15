/*
 * Opens a save at a path and recovers from a damaged one. The parent folder is created first, then
 * SQLite opens the file; if it reports damage, the database and its sidecar files are moved to an
 * unused name and the open is tried once more. Failures come back as a null store with a message.
 */
#include "platform/prefs/OpenPrefsStore.h"

#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <ctime>
#include <cstdlib>
#include <filesystem>

namespace isles {

namespace fs = std::filesystem;

namespace {

// SQLite keeps a WAL save in up to three files; they belong together.
constexpr const char* kSidecars[] = {"", "-wal", "-shm"};

// An error while checking counts as existing, so asideName skips a name it cannot be sure is free.
bool anyExists(const std::string& base) {
    std::error_code ec;
    for (const char* suffix : kSidecars) {
        if (fs::exists(base + suffix, ec) || ec) return true;
    }
    return false;
}

// "<path>.damaged-<YYYYmmdd-HHMMSS>", with "-2", "-3", ... when a save was already moved there.
std::string asideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; anyExists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames from to to; where that is refused, copies and then empties from. Never removes data that
// was not copied first.
bool moveFile(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // A missing file counts as moved, since the sidecars need not exist.
    if (!fs::exists(from, ec)) return true;
    fs::rename(from, to, ec);
    if (!ec) return true;
    std::error_code copyEc;
    // copy_file refuses an existing target by default, so an earlier copy is not overwritten.
    if (!fs::copy_file(from, to, copyEc) || copyEc) {
        error = "cannot move or copy '" + from + "' to '" + to + "': " + ec.message();
        return false;
    }
    // Reached only after a complete copy. SQLite treats an empty database file as new, so the
    // fresh save can start in it.
    fs::resize_file(from, 0, ec);
    if (ec) {
        error = "copied '" + from + "' to '" + to + "' but cannot empty it: " + ec.message();
        return false;
    }
    return true;
}

// The suffixes carry over, so the moved database still finds its own WAL file under the new name.
bool moveAside(const std::string& path, const std::string& aside, std::string& error) {
    for (const char* suffix : kSidecars) {
        if (!moveFile(path + suffix, aside + suffix, error)) return false;
    }
    return true;
}

} // namespace

PrefsOpenResult openPrefsStore(const std::string& path) {
    if (path == ":memory:") return {std::make_unique<MemoryPrefsStore>(), {}};
    if (path.empty()) return {nullptr, "no save path given"};

    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    // A bare file name such as "save.sqlite" has an empty parent path and needs no folder.
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return {nullptr, "cannot create the save folder '" + folder.string() + "': " + ec.message()};
    }

    auto outcome = SqlitePrefsStore::open(path);
    if (outcome.status == SqlitePrefsStore::OpenStatus::Damaged) {
        std::string aside = asideName(path);
        std::string moveError;
        if (!moveAside(path, aside, moveError)) {
            return {nullptr, "the save '" + path + "' is damaged (" + outcome.error + ") and " + moveError};
        }
        Log::get().error("the save '" + path + "' is damaged (" + outcome.error + "); moved it to '" + aside +
                         "' and started a fresh save");
        // Tried only once: if this open reports damage again, the status check below turns it into
        // an error.
        outcome = SqlitePrefsStore::open(path);
    }
    if (outcome.status != SqlitePrefsStore::OpenStatus::Ok) {
        return {nullptr, "cannot open the save '" + path + "': " + outcome.error};
    }
    return {std::move(outcome.store), {}};
}

std::string defaultSavePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG specification ignores relative paths, so "data" falls through to the home folder.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/isles/save.sqlite";
    std::string home;
    // An unset or empty HOME falls back to the user's entry in the password database.
    if (const char* h = std::getenv("HOME"); h && h[0]) {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    return home + "/.local/share/isles/save.sqlite";
}

} // namespace isles
