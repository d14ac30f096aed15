#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "app/Report.h"
#include "platform/log/Log.h"

using namespace isles;

// Strings that are not UTF-8 (a damaged save's keys and values) do not stop the report: they are
// written replaced, and the file is valid JSON.
TEST(Report, IsWrittenWhenSavedStringsAreNotUtf8) {
    LogCapture quiet;
    Options o;
    o.headless = true;
    o.save = ":memory:";
    Game game(o);
    ASSERT_EQ(game.start(), 0);
    game.prefs().setString("Island\xff" "UnlockLogged", "YES\xc3");
    game.prefs().setString("AudioSettings", "\xfe\xfe");
    game.frame(1 / 60.0f);

    const std::string path = (std::filesystem::temp_directory_path() / "isles-report-utf8.json").string();
    std::string error;
    ASSERT_TRUE(writeReport(buildReport(game, 0.5), path, error)) << error;
    std::ifstream in(path);
    const nlohmann::json r = nlohmann::json::parse(in);
    std::filesystem::remove(path);
    EXPECT_EQ(r["prefs"]["Island\xef\xbf\xbdUnlockLogged"], "YES\xef\xbf\xbd");
    EXPECT_EQ(r["prefs"]["AudioSettings"], "\xef\xbf\xbd\xef\xbf\xbd");
}
