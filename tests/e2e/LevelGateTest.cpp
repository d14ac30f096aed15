// A level-up in the real game: the player, one experience point short of level 10 in a prepared save,
// walks to the tree north-west of the start, chops it and collects the first piece. That piece opens
// the level gate on the south shore (the south island appears and becomes walkable) and the analytics
// file gains the level event 3 s later.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Run.h"
#include "platform/prefs/OpenPrefsStore.h"

using namespace e2e;

namespace {

// Toward the tree at (-5, 5) until the trunk stops the player, let go so the player faces it and
// swings; later, down the screen and a little right to the middle of the bridge, then straight down
// over it onto the south island.
const char* kScript = R"(1.205 down 270 400
1.305 move 170 500
2.9 up
7.505 down 270 400
7.605 move 304 250
11.6 move 270 250
15.5 up
)";

constexpr int kGateLevel = 11;

struct Outcome {
    nlohmann::json report;
    std::vector<nlohmann::json> events;  // the analytics file, one event a line
};

// One run from a fresh copy of the prepared save, `seconds` of game time long.
Outcome playFor(double seconds) {
    TempDir dir;
    const std::string save = dir.file("save.sqlite");
    {
        auto opened = isles::openPrefsStore(save);
        EXPECT_TRUE(opened) << opened.error;
        if (!opened) return {};
        opened.store->setInt("playerLevel", kGateLevel - 1);
        opened.store->setFloat("playerXP", 399.0f);  // level 10 asks for 400
    }
    writeFile(dir.file("input.txt"), kScript);
    const RunResult r = runGame({"--headless", "--game-seconds", std::to_string(seconds), "--save", save, "--report",
                                 dir.file("r.json"), "--input-script", dir.file("input.txt"), "--watch", "IslandSet8",
                                 "--watch", "LockDisplay"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    Outcome out;
    if (r.exitCode != 0) return out;
    out.report = readJson(dir.file("r.json"));
    std::ifstream in(dir.file("analytics.jsonl"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.events.push_back(nlohmann::json::parse(line));
    return out;
}

const nlohmann::json* levelEvent(const Outcome& r) {
    for (const auto& e : r.events)
        if (e["event"] == "Player_Level_" + std::to_string(kGateLevel)) return &e;
    return nullptr;
}

bool gateOpen(const Outcome& r) { return r.report["objects"]["IslandSet8"]["activeSelf"].get<bool>(); }

} // namespace

TEST(LevelGate, TheLevelUpOpensTheGateAndIsReportedThreeSecondsLater) {
    // The whole story: level 10, the gate open, its lock display gone, the event sent, and the player
    // standing on the south island, which the world bounds took in when it appeared.
    const Outcome full = playFor(16.5);
    ASSERT_TRUE(full.report.is_object());
    EXPECT_EQ(full.report["prefs"]["playerLevel"], kGateLevel);
    EXPECT_TRUE(gateOpen(full));
    EXPECT_FALSE(full.report["objects"]["LockDisplay"]["activeSelf"].get<bool>());
    const nlohmann::json* event = levelEvent(full);
    ASSERT_NE(event, nullptr) << "no level event in the analytics file";
    EXPECT_EQ((*event)["params"]["testParameter"], "parameter");
    EXPECT_LT(full.report["player"]["position"][2].get<float>(), -26.0f);  // the south island begins at -25

    // Pin the level-up to the 3 s before the event: a run that stops just after that moment is at
    // level 2 with the gate open and nothing reported yet; one that stops just before is still at
    // level 1 with the gate shut.
    const double levelUp = (*event)["gameTime"].get<double>() - 3.0;
    const Outcome after = playFor(levelUp + 0.02);
    EXPECT_EQ(after.report["prefs"]["playerLevel"], kGateLevel);
    EXPECT_TRUE(gateOpen(after));
    EXPECT_EQ(levelEvent(after), nullptr);
    const Outcome before = playFor(levelUp - 0.03);
    EXPECT_EQ(before.report["prefs"].value("playerLevel", 1), kGateLevel - 1);
    EXPECT_FALSE(gateOpen(before));
}
