/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its merged
 * stdout and stderr, its JSON report and the files it leaves behind. Tests that need files make
 * their own TempDir, so no save carries over from one to another. Saves are prepared beforehand
 * through the prefs store or as raw text, and checked afterwards by opening them directly with
 * SQLite. Exit code 2 stands for a rejected command line, 1 for a start that failed on its scene,
 * display or save.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "Run.h"
#include "platform/prefs/OpenPrefsStore.h"

using namespace e2e;

namespace {

// Returns "ok" for a sound database. Problem rows are run together into one string, and a file
// that can't be opened gives an empty one, so comparing with "ok" covers both failures. Read-only
// mode keeps a missing file from being created and then passing.
std::string integrity(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "pragma integrity_check",
            [](void* o, int, char** v, char**) {
                *static_cast<std::string*>(o) += v[0] ? v[0] : "";
                // A nonzero value here would abort the query after its first row.
                return 0;
            },
            &out, nullptr);
    }
    // Closed even when opening failed, since SQLite usually hands back a handle then too; closing
    // null does nothing.
    sqlite3_close(db);
    return out;
}

} // namespace

TEST(Startup, HeadlessRunWritesASoundSaveAndAReport) {
    TempDir dir;
    const RunResult r = runGame({"--headless", "--frames", "600", "--save", dir.file("s.sqlite"), "--report", dir.file("r.json"),
                         "--watch", "Player"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(integrity(dir.file("s.sqlite")), "ok");
    const auto rep = readJson(dir.file("r.json"));
    EXPECT_EQ(rep["frames"], 600);
    // 600 frames at 1/60 s each make 10 s of game time, whatever the wall clock says.
    EXPECT_NEAR(rep["gameTime"].get<double>(), 10.0, 1e-3);
    EXPECT_TRUE(rep["wallTime"].is_number());
    EXPECT_TRUE(rep["prefs"].is_object());
    EXPECT_EQ(rep["player"]["position"].size(), 3u);
    EXPECT_EQ(rep["player"]["resources"]["Wood"], 0);
    EXPECT_EQ(rep["objects"]["Player"]["activeSelf"], true);
}

TEST(Startup, SavedInventoryIsRestored) {
    TempDir dir;
    {
        // The inner block ends the life of `opened` before the game runs on the same file. Neither
        // commit() nor save() is called here, so the test also relies on the values being on disk
        // by then.
        auto opened = isles::openPrefsStore(dir.file("s.sqlite"));
        ASSERT_TRUE(opened) << opened.error;
        opened.store->setInt("Resource_Wood", 7);
        opened.store->setInt("Resource_Currency", 12);
    }
    const RunResult r = runGame({"--headless", "--frames", "2", "--save", dir.file("s.sqlite"), "--report", dir.file("r.json")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto rep = readJson(dir.file("r.json"));
    EXPECT_EQ(rep["player"]["resources"]["Wood"], 7);
    EXPECT_EQ(rep["player"]["resources"]["Currency"], 12);
    EXPECT_EQ(rep["prefs"]["Resource_Wood"], 7);
}

TEST(Startup, DamagedSaveIsMovedAsideAndTheGamePlaysOn) {
    TempDir dir;
    writeFile(dir.file("s.sqlite"), "this is not a database, but it is somebody's save");
    const RunResult r = runGame({"--headless", "--frames", "2", "--save", dir.file("s.sqlite")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(dir.file("s.sqlite.damaged-")), std::string::npos) << r.output;
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) {
        // rfind with position 0 matches only at the start of the name, leaving the rest of the
        // suffix open.
        if (e.path().filename().string().rfind("s.sqlite.damaged-", 0) == 0) {
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            kept = text == "this is not a database, but it is somebody's save";
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_EQ(integrity(dir.file("s.sqlite")), "ok");
}

TEST(Startup, BadCommandLinesAreExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--frames", "ten"}, {"--frames"}, {"--seed", "-3"}, {"--analytics", "maybe"},
        {"--size", "12x"}, {"--headless"}, {"--game-seconds", "nan"},
    };
    for (auto& args : cases) {
        const RunResult r = runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.output;
        EXPECT_NE(r.output.find("isles: "), std::string::npos) << r.output;
    }
    const RunResult help = runGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--headless", "--frames", "--game-seconds", "--scene", "--save", "--seed", "--report",
                            "--watch", "--input-script", "--autoplay", "--analytics", "--size", "--screenshot"})
        EXPECT_NE(help.output.find(opt), std::string::npos) << opt;
}

TEST(Startup, SceneWithATypoNamesTheFieldAndItsPlace) {
    TempDir dir;
    writeFile(dir.file("bad.json"), R"({ "objects": [ { "name": "Player",
        "components": [ { "type": "IsPlayerCheck", "isPlayr": true } ] } ] })");
    const RunResult r = runGame({"--headless", "--frames", "1", "--save", ":memory:", "--scene", dir.file("bad.json")});
    // Valid JSON with an unknown field must stop the start, not be skipped.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("object /Player, component IsPlayerCheck, field isPlayr: unknown field"), std::string::npos)
        << r.output;
}

TEST(Startup, NoDisplayExplainsHowToRunHeadless) {
    // runGame puts this text unquoted before the program, so env starts the game with both display
    // variables removed.
    const RunResult r = runGame({"--save", ":memory:"}, "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(Startup, UnwritableSaveFolderIsAClearError) {
    TempDir dir;
    writeFile(dir.file("file"), "x");
    // A regular file stands where the folder should be, so the save can't be created even by root,
    // which permission bits would not ensure.
    const RunResult r = runGame({"--headless", "--frames", "1", "--save", dir.file("file") + "/s.sqlite"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(dir.file("file")), std::string::npos) << r.output;
}
