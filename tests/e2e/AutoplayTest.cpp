// The road of one tree, end to end: the autopilot plays the real default world through pointer input.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "Run.h"
#include "app/Game.h"
#include "core/SavedKeys.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"

using namespace e2e;

namespace {

// The game time within which the autopilot finishes the first build site of the default world.
constexpr const char* kFirstSiteSeconds = "60";

// The saved needs of the first build site: every "Exchanger..." key of the report.
std::vector<std::pair<std::string, int>> siteNeeds(const nlohmann::json& report) {
    std::vector<std::pair<std::string, int>> out;
    for (auto& [key, value] : report["prefs"].items())
        if (key.rfind("Exchanger", 0) == 0 && value.is_number_integer()) out.emplace_back(key, value.get<int>());
    return out;
}

} // namespace

TEST(Autoplay, FinishesTheFirstBuildSiteAndTheNextStartKeepsIt) {
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    const RunResult first = runGame({"--headless", "--autoplay", "--game-seconds", kFirstSiteSeconds, "--save", save,
                                     "--report", dir.file("r1.json"), "--watch", "IslandSet1", "--analytics", "off"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto r1 = readJson(dir.file("r1.json"));
    const auto needs = siteNeeds(r1);
    ASSERT_FALSE(needs.empty()) << r1["prefs"].dump();
    for (auto& [key, amount] : needs) EXPECT_EQ(amount, 0) << key;
    EXPECT_TRUE(r1["objects"]["IslandSet1"]["activeSelf"].get<bool>());
    EXPECT_GT(r1["player"]["level"].get<int>() * 1000 + r1["player"]["experience"].get<double>(), 1000.0);

    // The next start: the island set is on at the end of the first frame, at full size (no unlock
    // effect), and the inventory is the saved one.
    const RunResult second = runGame({"--headless", "--frames", "1", "--save", save, "--report", dir.file("r2.json"),
                                      "--watch", "IslandSet1", "--analytics", "off"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto r2 = readJson(dir.file("r2.json"));
    EXPECT_TRUE(r2["objects"]["IslandSet1"]["activeInHierarchy"].get<bool>());
    EXPECT_EQ(r2["objects"]["IslandSet1Visual"]["scale"], nlohmann::json::array({1.0, 1.0, 1.0}));
    EXPECT_EQ(r2["player"]["resources"], r1["player"]["resources"]);
}

// A run killed in the middle of delivering loses nothing that was written: the saved inventory plus
// what the site saved as delivered add up to what the player had gathered.
TEST(Autoplay, KilledMidDeliveryKeepsEveryWrite) {
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        isles::Log::get().setEcho(false);
        isles::Options o;
        o.headless = true;
        o.autoplay = true;
        o.analytics = false;
        o.save = save;
        isles::Game game(o);
        if (game.start() != 0) _exit(3);
        isles::ResourceExchanger* site = nullptr;
        for (auto* e : game.scene().findAll<isles::ResourceExchanger>(true))
            if (e->isGatherer && e->gathererFinishCheck && !site) site = e;
        if (!site) _exit(4);
        isles::HeldResources* player = game.scene().findFirst<isles::HeldResources>();
        auto& wood = site->requiredResources->resources.front();
        const int authored = wood.amount;
        for (int frame = 0; frame < 60 * 600; ++frame) {
            game.frame(o.frameTime);
            const int carried = player->GetResourceAmount("Wood");
            if (wood.amount < authored && wood.amount > 0 && carried > 0) {
                // Mid delivery: say what was gathered, then die without any chance to clean up.
                const std::string line = std::to_string(carried + authored - wood.amount) + " " +
                                         std::to_string(authored) + " " + site->receiverPlayerPrefs->uniqueIdentifier;
                (void)!write(pipeFds[1], line.data(), line.size());
                close(pipeFds[1]);
                raise(SIGKILL);
            }
        }
        _exit(5);
    }
    close(pipeFds[1]);
    char buf[256] = {};
    const ssize_t n = read(pipeFds[0], buf, sizeof buf - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GT(n, 0);
    int gathered = 0, authored = 0;
    char id[200] = {};
    ASSERT_EQ(sscanf(buf, "%d %d %199s", &gathered, &authored, id), 3) << buf;

    auto opened = isles::openPrefsStore(save);
    ASSERT_TRUE(opened) << opened.error;
    const int held = opened.store->getInt("Resource_Wood", -1);
    const int stillNeeded = opened.store->getInt(std::string(id) + "Wood", -1);
    EXPECT_GT(held, 0);
    EXPECT_LT(stillNeeded, authored);
    EXPECT_EQ(held + (authored - stillNeeded), gathered);
}
