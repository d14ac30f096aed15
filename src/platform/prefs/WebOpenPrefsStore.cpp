// Opening the save in the browser build: the save is an item of the page's localStorage, named by
// the save "path" (default "isles.save"); ":memory:" is a save that is not kept.
#include "platform/prefs/OpenPrefsStore.h"

#include <cstdlib>
#include <ctime>

#include <emscripten.h>

#include "platform/prefs/BrowserPrefsStore.h"
#include "platform/prefs/MemoryPrefsStore.h"

namespace isles {

namespace {

// clang-format off
EM_JS(char*, isles_storage_problem, (), {
    try {
        // Reaching window.localStorage can itself throw when the browser blocks it, and setItem
        // can throw when there is no room, so a real write and erase inside the try covers both. A
        // null answer means the storage works.
        const probe = "isles.probe";
        window.localStorage.setItem(probe, "1");
        window.localStorage.removeItem(probe);
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});

// A missing item answers null while an item holding empty text answers an allocated empty string,
// so the caller can tell the two apart. The text is on the heap and the caller frees it.
EM_JS(char*, isles_storage_get, (const char* key), {
    const value = window.localStorage.getItem(UTF8ToString(key));
    return value === null ? 0 : allocateUTF8(value);
});

EM_JS(char*, isles_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});
// clang-format on

std::string take(char* text) {
    // Copies the text before freeing it, so each pointer may be passed here only once. Null gives
    // an empty string, and free accepts null.
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

class LocalStorage final : public BrowserStorage {
public:
    std::optional<std::string> get(const std::string& key) const override {
        char* value = isles_storage_get(key.c_str());
        if (!value) return std::nullopt;
        return take(value);
    }
    bool set(const std::string& key, const std::string& value, std::string& error) override {
        char* problem = isles_storage_set(key.c_str(), value.c_str());
        if (!problem) return true;
        error = take(problem);
        return false;
    }
};

// Local time as 15 characters, such as 20300102-030405, which fits the buffer with its end mark;
// names made this way sort by time.
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

PrefsOpenResult openPrefsStore(const std::string& path) {
    // Answered ahead of the probe, so a save that is not kept opens even where the page may not
    // use localStorage.
    if (path == ":memory:") return {std::make_unique<MemoryPrefsStore>(), {}};
    if (path.empty()) return {nullptr, "no save name given"};
    if (char* problem = isles_storage_problem())
        return {nullptr, "the browser storage cannot be used for the save '" + path + "' (" + take(problem) +
                             "); allow this site to store data, or leave private browsing"};
    return {std::make_unique<BrowserPrefsStore>(std::make_shared<LocalStorage>(), path, stamp()), {}};
}

std::string defaultSavePath() { return "isles.save"; }

} // namespace isles
