#pragma once
// Opening the game's save, and where it lives by default.
#include "platform/prefs/PrefsStore.h"

#include <memory>
#include <string>

namespace isles {

struct PrefsOpenResult {
    std::unique_ptr<PrefsStore> store; // null when the save could not be opened
    std::string error;                 // says what failed and where, for the app to print
    explicit operator bool() const { return store != nullptr; }
};

// ":memory:" gives a store that keeps nothing past the process. Any other path is an SQLite save,
// created with its missing folders. A damaged save is renamed to "<path>.damaged-<YYYYmmdd-HHMMSS>"
// (with its journal files), never deleted, with one error line naming both paths, and a fresh save
// is started in its place. A folder or file that cannot be created or written is an error.
PrefsOpenResult openPrefsStore(const std::string& path);

// $XDG_DATA_HOME/isles/save.sqlite when XDG_DATA_HOME is set and absolute, otherwise
// $HOME/.local/share/isles/save.sqlite.
std::string defaultSavePath();

} // namespace isles
