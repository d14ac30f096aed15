/*
 * Feeds arbitrary bytes to the program's readers of scenes, data assets, input scripts, rich text
 * and saves. Targets that need the game's classes, a font atlas or a file go through one
 * process-wide Shared object; readers that take a path get the bytes through a file in its scratch
 * folder, overwritten from run to run. Results and error lists are dropped and the return value is
 * 0, so a finding shows up as a crash, a hang or a stopped precondition.
 */
#include "targets/FuzzTargets.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "core/SavedKeys.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/log/Precondition.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RichTextParser.h"
#include "platform/scene/Scene.h"

namespace isles::fuzz {

namespace fs = std::filesystem;

namespace {

// Set up once per process: a quiet log, the game's classes, a scratch folder for files.
struct Shared {
    ComponentRegistry registry;
    FontAtlas atlas;
    // Named after the process id, so fuzz processes running side by side do not overwrite each
    // other's files.
    std::string folder;
    Shared() {
        Log::get().setEcho(false);
        setPreconditionsStop(true);  // a broken precondition is a finding, also in an optimised build
        registerGameComponents(registry);
        atlas.loadDefault(24.0f);
        // On Linux /dev/shm is held in memory, which spares the disk a file write per run;
        // elsewhere the system's temporary folder serves.
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        folder = (base / ("isles-fuzz-" + std::to_string(getpid()))).string();
        fs::create_directories(folder);
    }
    ~Shared() {
        // The error_code form reports failure without throwing; an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Truncation keeps the tail of a longer earlier input out of the file. The stream is a
    // temporary, so it is flushed and closed before the path is returned for reading.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return path;
    }
};

// Built on the first call and destroyed at normal process exit, which is when the scratch folder
// goes away.
Shared& shared() {
    static Shared s;
    return s;
}

// Borrows the bytes without a terminating zero, so the view is good only while the fuzzer's buffer
// lives.
std::string_view text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace

int sceneAndTemplate(const std::uint8_t* data, std::size_t size) {
    Shared& s = shared();
    {
        // The scene is given pointers to the store and the library, so it is declared last and
        // destroyed first. The block ends all three before the second half builds its own.
        MemoryPrefsStore prefs;
        AssetLibrary assets(ISLES_ASSETS_DIR, s.registry);
        Scene scene("fuzz", Services{.prefs = &prefs, .assets = &assets});
        (void)loadSceneText(scene, assets, std::string(text(data, size)), "fuzz.json");
    }
    {
        const std::string path = s.write("Template.json", data, size);
        MemoryPrefsStore prefs;
        AssetLibrary assets(ISLES_ASSETS_DIR, s.registry);
        Scene scene("fuzz", Services{.prefs = &prefs, .assets = &assets});
        // Places the same template twice, once with a name of its own and once without, so both
        // forms are loaded in one scene.
        const nlohmann::json placed = {{"objects", {{{"prefab", path}, {"name", "Placed"}}, {{"prefab", path}}}}};
        (void)loadSceneText(scene, assets, placed.dump(), "placed.json");
    }
    return 0;
}

int dataAsset(const std::uint8_t* data, std::size_t size) {
    Shared& s = shared();
    const std::string path = s.write("Data.json", data, size);
    // The path is the same on each run, so a fresh library makes sure nothing kept from an earlier
    // input answers for this one.
    AssetLibrary assets(ISLES_ASSETS_DIR, s.registry);
    std::vector<std::string> errors;
    (void)assets.load(path, errors);
    return 0;
}

int inputScript(const std::uint8_t* data, std::size_t size) {
    std::vector<TimedInputEvent> events;
    (void)parseInputScript(text(data, size), events, "fuzz.txt");
    return 0;
}

int richText(const std::uint8_t* data, std::size_t size) {
    // The four header bytes must be there before they are read; exactly four leave empty markup,
    // which is still laid out.
    if (size < 4) return 0;
    LayoutParams p;
    // Gives sizes from 1 to 256, so never zero. The wrap width below runs from 0 to 1020 in steps
    // of 4, and each box side from 0 to 600 in steps of 40.
    p.fontSize = 1.0f + float(data[0]);
    p.wrapWidth = float(data[1]) * 4.0f;
    p.boxWidth = float(data[2] & 0x0f) * 40.0f;
    p.boxHeight = float(data[2] >> 4) * 40.0f;
    // One byte holds both alignments and two flags. 200, for example, gives 200 % 3 = 2 and 66 % 3
    // = 0 for the alignments, and its two top bits turn rich text off and bold on.
    p.hAlign = HAlign(data[3] % 3);
    p.vAlign = VAlign((data[3] / 3) % 3);
    p.richText = (data[3] & 0x80) == 0;
    p.bold = (data[3] & 0x40) != 0;
    const std::string_view markup = text(data + 4, size - 4);
    std::vector<TextRun> runs;
    // The parser is run on its own first, so it sees the markup even when the header byte turns
    // rich text off for the layout.
    parseRichText(markup, TextStyle{}, runs);
    RichTextLayout layout;
    layoutRichText(shared().atlas, markup, p, layout);
    layoutRichText(shared().atlas, markup, p, layout);  // again into the grown buffers
    return 0;
}

namespace {

// Reads rows from the bytes: kind (1 byte), i (8), f (8), key length (1), key, s length (1), s.
void writeRows(const std::string& path, const std::uint8_t* data, std::size_t size) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "create table prefs(key text primary key, kind integer not null, i integer, f real, s text)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // The key is the primary key, so a key that comes twice in the input replaces its earlier row.
    sqlite3_prepare_v2(db, "insert or replace into prefs values(?1, ?2, ?3, ?4, ?5)", -1, &st, nullptr);
    std::size_t at = 0;
    // Gives null when fewer than n bytes are left, but moves on all the same, so later takes of
    // that row fail too. A take of 0 exactly at the end still succeeds, which lets a row end in an
    // empty string.
    auto take = [&](std::size_t n) {
        const std::uint8_t* p = at + n <= size ? data + at : nullptr;
        at += n;
        return p;
    };
    while (at < size) {
        const std::uint8_t* kind = take(1);
        const std::uint8_t* i = take(8);
        const std::uint8_t* f = take(8);
        const std::uint8_t* keyLength = take(1);
        // Tested before the key length is read through its pointer. A row cut short ends the loop,
        // and the rows before it stay; the shortest full row is 19 bytes.
        if (!kind || !i || !f || !keyLength) break;
        const std::uint8_t* key = take(*keyLength);
        const std::uint8_t* sLength = take(1);
        if (!key || !sLength) break;
        const std::uint8_t* str = take(*sLength);
        if (!str) break;
        std::int64_t iv;
        double fv;
        // Copied because the bytes may start at an address that does not suit an 8-byte type.
        std::memcpy(&iv, i, 8);
        std::memcpy(&fv, f, 8);
        // SQLITE_STATIC makes SQLite use the bytes in place, which works because the input
        // outlives the step. The explicit length lets a key hold zero bytes.
        sqlite3_bind_text(st, 1, reinterpret_cast<const char*>(key), *keyLength, SQLITE_STATIC);
        // The low two bits give kinds 0 to 3. A kind byte of 6 gives kind 2 with an empty i column
        // and a filled f column.
        sqlite3_bind_int(st, 2, *kind % 4);
        // Bit 2 and 3 of the kind byte leave a column empty, as a hand-made row might.
        if (*kind & 4) sqlite3_bind_null(st, 3);
        else sqlite3_bind_int64(st, 3, iv);
        if (*kind & 8) sqlite3_bind_null(st, 4);
        else sqlite3_bind_double(st, 4, fv);
        sqlite3_bind_text(st, 5, reinterpret_cast<const char*>(str), *sLength, SQLITE_STATIC);
        sqlite3_step(st);
        // Makes the statement ready for the next row. Bindings survive a reset, but the loop binds
        // all five columns anew, so nothing leaks from row to row.
        sqlite3_reset(st);
    }
    // Must come before the close: SQLite refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

} // namespace

int saveValues(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Shared& s = shared();
    const std::string path = s.folder + "/save.sqlite";
    std::error_code ec;
    // Matches by prefix, so side files such as a journal go as well; one left from an earlier
    // input could otherwise be applied to the new save.
    for (const auto& entry : fs::directory_iterator(s.folder, ec))
        if (entry.path().filename().string().rfind("save.sqlite", 0) == 0) fs::remove(entry.path(), ec);
    if (data[0] == 0) s.write("save.sqlite", data + 1, size - 1);
    else writeRows(path, data + 1, size - 1);

    PrefsOpenResult opened = openPrefsStore(path);
    // Bytes that do not form a save are a normal case, and a refused open ends the run.
    if (!opened) return 0;
    PrefsStore& store = *opened.store;
    // What the game reads at start, and the report's view of every key.
    (void)SavedKeys::read(store, SavedKeys::kPlayerLevel);
    (void)SavedKeys::read(store, SavedKeys::kPlayerXP);
    (void)SavedKeys::read(store, SavedKeys::kAudioSettings);
    nlohmann::json prefs = nlohmann::json::object();
    // Each key is read through the three typed getters whatever its stored kind, so mismatched
    // kinds are tried too.
    store.forEach([&](const std::string& key, const PrefsValue& v) {
        (void)store.getInt(key, 0);
        (void)store.getFloat(key, 0);
        (void)store.getString(key, "");
        // Stored text need not be valid UTF-8, which would make a plain dump throw; the dump below
        // uses the replacing error handler.
        std::visit([&](auto&& x) { prefs[key] = x; }, v);
    });
    (void)prefs.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Tries the write path as well, on a store whose content came from the input.
    store.setInt("Resource_Wood", 1);
    store.commit();
    return 0;
}

} // namespace isles::fuzz
