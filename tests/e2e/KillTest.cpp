// A purchase or a sale is one frame's writes: a process killed in the middle of one keeps none of
// it, one killed after the frame keeps all of it. Either way no coin and no level is lost.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Run.h"
#include "app/Game.h"
#include "economy/HeldResources.h"
#include "economy/SellBar.h"
#include "economy/Shop.h"
#include "economy/UpgradeBar.h"
#include "economy/UpgradeData.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"

using namespace e2e;

namespace {

// The -1 values mark a save that could not be opened: readSave returns them untouched then, while
// a key missing from an opened store reads as 0.
struct Saved {
    int coins = -1, wood = -1, sawmillLevel = -1;
};

Saved readSave(const std::string& path) {
    auto opened = isles::openPrefsStore(path);
    EXPECT_TRUE(opened) << opened.error;
    if (!opened) return {};
    return {opened.store->getInt("Resource_Currency", 0), opened.store->getInt("Resource_Wood", 0),
            opened.store->getInt("SawmillLevel", 0)};
}

// Starts the real game on `save` with the shop's and the upgrade stand's islands on, runs a few
// frames, does `act`, runs `framesAfter` frames and dies by SIGKILL.
void killAfter(const std::string& save, const std::function<void(isles::Game&)>& act, int framesAfter) {
    // The game runs in a forked child so that it can die by a real signal while the test process
    // lives on to read what reached the save.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        isles::Log::get().setEcho(false);
        isles::Options o;
        o.headless = true;
        o.analytics = false;
        o.save = save;
        isles::Game game(o);
        // Failures leave through _exit so that the child never returns into the test runner; the
        // parent then sees a normal exit instead of a signal and fails its status check.
        if (game.start() != 0) _exit(3);
        for (const char* set : {"/IslandSet6", "/IslandSet4"})
            if (isles::GameObject* g = game.scene().findObject(set)) g->setActive(true);
        // These frames are over before `act` runs, so with `framesAfter` at 0 only the writes of
        // `act` are still waiting for their frame to end when the kill comes.
        for (int i = 0; i < 5; ++i) game.frame(o.frameTime);
        act(game);
        for (int i = 0; i < framesAfter; ++i) game.frame(o.frameTime);
        // SIGKILL cannot be caught, so the destructor of `game` does not run and gives nothing a
        // last chance to be written.
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

void prepare(const std::string& save, int coins, int wood) {
    auto opened = isles::openPrefsStore(save);
    ASSERT_TRUE(opened) << opened.error;
    opened.store->setInt("Resource_Currency", coins);
    opened.store->setInt("Resource_Wood", wood);
}

template <class T> T* first(isles::Game& game) { return game.scene().template findFirst<T>(true); }

isles::UpgradeBar* sawmillBar(isles::Game& game) {
    // The bar is picked by the key its level is saved under, the same one readSave reads. With no
    // such bar the purchase is skipped, which the one-frame case catches because the level stays
    // 0.
    for (auto* b : game.scene().findAll<isles::UpgradeBar>(true))
        if (b->upgradeData && b->upgradeData->upgradePlayerPrefs == "SawmillLevel") return b;
    return nullptr;
}

} // namespace

TEST(Kill, APurchaseIsKeptWholeOrNotAtAll) {
    for (const int framesAfter : {0, 1}) {
        TempDir dir;
        const std::string save = dir.file("s.sqlite");
        prepare(save, 100, 0);
        killAfter(save, [](isles::Game& game) {
            if (isles::UpgradeBar* bar = sawmillBar(game)) bar->UpgradeButtonPressed();
        }, framesAfter);
        const Saved s = readSave(save);
        // Read from the game's own data so that a new price needs no change here. The first entry
        // is the step from level 0 to 1, and the 100 prepared coins have to cover it.
        const int price = readJson(std::string(ISLES_ASSETS_DIR) + "/data/UpgradeSawmill.json")["upgradesList"][0]["price"];
        if (framesAfter == 0) {
            EXPECT_EQ(s.coins, 100) << "killed in the frame of the purchase";
            EXPECT_EQ(s.sawmillLevel, 0);
        } else {
            EXPECT_EQ(s.coins, 100 - price) << "killed after the frame of the purchase";
            EXPECT_EQ(s.sawmillLevel, 1);
        }
    }
}

TEST(Kill, ASaleIsKeptWholeOrNotAtAll) {
    for (const int framesAfter : {0, 1}) {
        TempDir dir;
        const std::string save = dir.file("s.sqlite");
        // An odd count shows the rounding: 27 / 2 gives 13 coins for 26 logs, so one log stays and
        // the coins go from 5 to 18.
        prepare(save, 5, 27);
        killAfter(save, [](isles::Game& game) {
            isles::HeldResources* player = nullptr;
            for (auto* h : game.scene().findAll<isles::HeldResources>(true))
                if (h->isPlayer()) player = h;
            auto* bar = first<isles::SellBar>(game);
            if (!player || !bar) return;
            bar->Setup("Wood", player->GetResourceAmount("Wood"), player);
            bar->Sell();
        }, framesAfter);
        const Saved s = readSave(save);
        if (framesAfter == 0) {
            EXPECT_EQ(s.wood, 27) << "killed in the frame of the sale";
            EXPECT_EQ(s.coins, 5);
        } else {
            EXPECT_EQ(s.wood, 1) << "killed after the frame of the sale: 26 logs at two a coin";
            EXPECT_EQ(s.coins, 5 + 13);
        }
    }
}
