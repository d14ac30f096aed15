// The whole island chain, end to end: the autopilot plays the real default world from a fresh save,
// and restarts at points along the way bring back everything the save keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Run.h"

using namespace e2e;

namespace {

// Every island set of the default world, in the order the chain opens them.
const std::vector<std::string> kIslandSets = {"StartIsland", "IslandSet1", "IslandSet2", "IslandSet3",
                                              "IslandSet6",  "IslandSet4", "IslandSet5", "IslandSet7",
                                              "Bridge",      "IslandSet8", "IslandSet18"};
const std::vector<std::string> kWorkerGroups = {"WoodWorkers0", "WoodWorkers1", "WoodWorkers2", "WoodWorkers3",
                                                "StoneWorkers0", "StoneWorkers1", "StoneWorkers2", "StoneWorkers3"};
constexpr double kNinetyMinutes = 90 * 60;
constexpr int kBackpack = 20;  // the player's backpack
// A 20 Hz frame: the same game as at 60 Hz with a third of the frames, so the long runs stay quick.
constexpr const char* kFrameTime = "0.05";

std::vector<std::string> watchArgs() {
    std::vector<std::string> out;
    for (auto& g : kWorkerGroups) {
        out.push_back("--watch");
        out.push_back(g);
    }
    return out;
}

nlohmann::json play(const TempDir& dir, const std::string& save, const std::vector<std::string>& extra,
                    const std::string& report) {
    std::vector<std::string> args = {"--headless", "--frame-time", kFrameTime, "--save", save, "--report",
                                     dir.file(report), "--analytics", "off"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto watch = watchArgs();
    args.insert(args.end(), watch.begin(), watch.end());
    const RunResult r = runGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    if (r.exitCode != 0) return {};
    return readJson(dir.file(report));
}

std::set<std::string> onSets(const nlohmann::json& report) {
    std::set<std::string> out;
    for (auto& [name, at] : report["unlocks"].items()) out.insert(name);
    return out;
}

// What a restart must bring back, as one value to compare.
nlohmann::json kept(const nlohmann::json& report) {
    nlohmann::json k;
    k["sets"] = onSets(report);
    k["inventory"] = report["player"]["resources"];
    k["level"] = report["player"]["level"];
    k["upgrades"] = report["upgrades"];
    for (auto& g : kWorkerGroups) k["groups"][g] = report["objects"][g]["activeSelf"];
    for (auto& [name, p] : report["producers"].items())
        k["producers"][name] = {{"capacity", p["capacity"]}, {"interval", p.value("interval", 0.0)}};
    return k;
}

} // namespace

TEST(Chain, TheAutopilotOpensEverySetWithinNinetyMinutesAndEachRestartKeepsWhatWasWon) {
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    // Played in legs; after each, a one-frame start from the save must show the same world.
    const double legs[] = {240, 900, kNinetyMinutes};
    double played = 0;
    nlohmann::json last;
    for (double until : legs) {
        last = play(dir, save,
                    {"--autoplay", "--until-all-unlocked", "--game-seconds", std::to_string(until - played), "--timeline",
                     dir.file("timeline.jsonl")},
                    "leg.json");
        ASSERT_TRUE(last.is_object());
        // A full backpack always has somewhere to go: every type gathered so far is taken somewhere,
        // so the load falls again within two minutes.
        std::vector<nlohmann::json> samples;
        {
            std::ifstream in(dir.file("timeline.jsonl"));
            for (std::string line; std::getline(in, line);)
                if (!line.empty()) samples.push_back(nlohmann::json::parse(line));
        }
        auto load = [](const nlohmann::json& s) {
            return s["carried"].value("Wood", 0) + s["carried"].value("Stone", 0);
        };
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (load(samples[i]) < kBackpack) continue;
            bool emptied = false;
            for (std::size_t j = i + 1; j < samples.size() && !emptied; ++j) {
                if (samples[j]["t"].get<double>() - samples[i]["t"].get<double>() > 120) break;
                emptied = load(samples[j]) < kBackpack;
            }
            EXPECT_TRUE(emptied || i + 24 >= samples.size()) << "full at " << samples[i]["t"] << " s of a leg";
        }
        played += last["gameTime"].get<double>();
        const nlohmann::json restart = play(dir, save, {"--frames", "1"}, "restart.json");
        ASSERT_TRUE(restart.is_object());
        EXPECT_EQ(kept(restart), kept(last)) << "after " << played << " game seconds";
        // Every restored set is on from the start of the next run.
        for (auto& [name, at] : restart["unlocks"].items()) EXPECT_EQ(at.get<double>(), 0.0) << name;
        if (onSets(last).size() == kIslandSets.size()) break;
    }
    EXPECT_EQ(onSets(last), std::set<std::string>(kIslandSets.begin(), kIslandSets.end()))
        << "after " << played << " game seconds";
    EXPECT_LE(played, kNinetyMinutes);
}
