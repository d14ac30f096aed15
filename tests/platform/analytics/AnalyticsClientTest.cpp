/*
 * Checks the analytics client, which appends each event to a local file as one line of JSON, using
 * real files in a folder per test. Events go in through a client and are read back by parsing the
 * file, so the checks cover what is on disk as well as the client's own counter. Other cases cover
 * the check for a writable file, the collection switch and the path beside the save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsClient.h"

using namespace isles;
namespace fs = std::filesystem;

namespace {

// The folder is emptied first because the client appends, and lines from an earlier run would
// spoil the counts. It is named after the running test, so it must be created inside a test body,
// where current_test_info() is not null.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::path(ISLES_BINARY_DIR) / "analytics-test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(path);
        fs::create_directories(path);
    }
    std::string file(const char* name) const { return (path / name).string(); }
};

// Ordered JSON keeps the keys as they stand in the file, where the plain type would sort them. A
// malformed line throws and fails the test; a missing file gives an empty list.
std::vector<nlohmann::ordered_json> linesOf(const std::string& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

} // namespace

TEST(AnalyticsClient, AppendsOneJsonLinePerEventKeepingParameterOrder) {
    TempDir dir;
    const std::string file = dir.file("analytics.jsonl");
    {
        // The inner scope ends this client before the next one opens the same path, as separate
        // runs would; 2 + 1 events make three lines.
        AnalyticsClient client(file);
        client.logEvent("Player_Level_2", {{"testParameter", "parameter"}}, 12.5);
        client.logEvent(AnalyticsClient::kEventLevelEnd,
                        {{AnalyticsClient::kParameterLevelName, "Level1"}, {AnalyticsClient::kParameterSuccess, "Fail"}}, 0);
    }
    AnalyticsClient later(file);  // a later run adds to the file
    later.logEvent("Unl_Island2", {}, 3);

    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Player_Level_2");
    EXPECT_EQ(lines[0]["params"], nlohmann::ordered_json({{"testParameter", "parameter"}}));
    EXPECT_EQ(lines[0]["gameTime"], 12.5);
    EXPECT_TRUE(lines[0]["wallTime"].is_string());
    EXPECT_EQ(lines[1]["params"].dump(), R"({"level_name":"Level1","success":"Fail"})");
    EXPECT_EQ(lines[2]["event"], "Unl_Island2");
    // An event without parameters still carries an object, not null or an array.
    EXPECT_TRUE(lines[2]["params"].is_object());
}

TEST(AnalyticsClient, TheDependencyCheckTriesTheFile) {
    TempDir dir;
    AnalyticsClient good(dir.file("analytics.jsonl"));
    const DependencyCheck ok = good.checkDependencies();
    EXPECT_TRUE(ok.status().available);
    EXPECT_EQ(ok.status().name, "Available");
    // The check is complete as soon as it returns, and it leaves the file in place even though no
    // event was logged.
    EXPECT_TRUE(ok.done());
    EXPECT_TRUE(fs::exists(dir.file("analytics.jsonl")));

    // A file where the folder should be: the events file cannot be made, whoever runs the test.
    std::ofstream(dir.file("save.sqlite")) << "x";
    // The stream above is a temporary and has closed by now, so save.sqlite exists as a plain file
    // and cannot serve as a folder.
    AnalyticsClient bad(dir.file("save.sqlite") + "/analytics.jsonl");
    const DependencyCheck failed = bad.checkDependencies();
    EXPECT_FALSE(failed.status().available);
    EXPECT_EQ(failed.status().name, AnalyticsClient::kStatusNotWritable);
    EXPECT_NE(failed.status().detail.find("save.sqlite/analytics.jsonl"), std::string::npos);

    bad.defaultInstance();  // sends after a failed check are dropped quietly
    bad.logEvent("Player_Level_2", {}, 0);
    EXPECT_EQ(bad.eventsWritten(), 0);
}

TEST(AnalyticsClient, CollectionSwitchAndDisabledClient) {
    TempDir dir;
    AnalyticsClient client(dir.file("analytics.jsonl"));
    client.setCollectionEnabled(false);
    client.logEvent("dropped", {}, 0);
    client.setCollectionEnabled(true);
    client.logEvent("kept", {}, 0);
    // An event logged while collection is off is dropped, not held back: switching it on again
    // leaves just the later one in the file.
    ASSERT_EQ(linesOf(dir.file("analytics.jsonl")).size(), 1u);
    EXPECT_EQ(linesOf(dir.file("analytics.jsonl"))[0]["event"], "kept");

    AnalyticsClient off("");
    EXPECT_TRUE(off.disabled());
    // A disabled client still reports itself as available, so callers can go on as usual while
    // nothing is written.
    EXPECT_TRUE(off.checkDependencies().status().available);
    off.defaultInstance();
    off.logEvent("nothing", {}, 0);
    EXPECT_EQ(off.eventsWritten(), 0);
}

TEST(AnalyticsClient, LivesBesideTheSave) {
    // The folder of the save is kept and the file name is replaced.
    EXPECT_EQ(AnalyticsClient::pathBesideSave("/home/p/.local/share/isles/save.sqlite"),
              "/home/p/.local/share/isles/analytics.jsonl");
    EXPECT_EQ(AnalyticsClient::pathBesideSave(":memory:"), "");
}
