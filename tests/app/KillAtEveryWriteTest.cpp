// A kill placed at every write of one delivery in turn: whatever write the process dies after, the
// restarted game finds what the player carries plus what the build site has taken equal to what was
// gathered, exactly as it stood at the end of the frame before the delivery.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"

using namespace isles;

namespace {

struct TempSave {
    std::filesystem::path dir;
    TempSave() {
        char tmpl[] = "/tmp/isles-kill-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~TempSave() { std::filesystem::remove_all(dir); }
    std::string path() const { return (dir / "save.sqlite").string(); }
};

// What the first delivery of the autopilot's run looks like.
struct Delivery {
    long writesBefore = 0;  // writes made before the delivery's frame
    long writesAfter = 0;   // ... and by its end
    int carriedBefore = 0;  // the player's Wood at the end of the frame before
    int needBefore = 0;     // the site's Wood need then
    int authored = 0;       // the site's Wood need on a fresh save
    char site[160] = {};    // the site's saved identifier
};

// Plays the default world with the autopilot on the save at `path` until the first unit reaches a
// build site; with killAtWrite > 0 the store kills the process at that write instead. Runs in a
// child process, which writes what it saw to `out`.
[[noreturn]] void play(const std::string& path, long killAtWrite, int out) {
    if (killAtWrite > 0) setenv("ISLES_PREFS_KILL_AT_WRITE", std::to_string(killAtWrite).c_str(), 1);
    Log::get().setEcho(false);
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.analytics = false;
    o.save = path;
    Game game(o);
    if (game.start() != 0) _exit(3);
    auto* store = dynamic_cast<SqlitePrefsStore*>(&game.prefs());
    ResourceExchanger* site = nullptr;
    for (auto* e : game.scene().findAll<ResourceExchanger>(true))
        if (e->isGatherer && e->gathererFinishCheck && e->receiverPlayerPrefs && !site) site = e;
    HeldResources* player = game.scene().findFirst<HeldResources>();
    if (!store || !site || !player) _exit(4);
    auto& wood = site->requiredResources->resources.front();
    const int authored = wood.amount;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        Delivery d;
        d.writesBefore = store->writeCount();
        d.carriedBefore = player->GetResourceAmount("Wood");
        d.needBefore = wood.amount;
        d.authored = authored;
        game.frame(o.frameTime);
        if (wood.amount < d.needBefore) {
            d.writesAfter = store->writeCount();
            std::snprintf(d.site, sizeof d.site, "%s", site->receiverPlayerPrefs->uniqueIdentifier.c_str());
            (void)!write(out, &d, sizeof d);
            _exit(0);
        }
    }
    _exit(5);
}

// Runs play() in a child; returns its wait status and what it reported.
int runChild(const std::string& path, long killAtWrite, Delivery& seen) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        play(path, killAtWrite, fds[1]);
    }
    close(fds[1]);
    (void)!read(fds[0], &seen, sizeof seen);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST(KillAtEveryWrite, ADeliveryIsKeptWholeOrNotAtAll) {
    Delivery d;
    {
        TempSave save;
        const int status = runChild(save.path(), 0, d);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ASSERT_GT(d.writesAfter, d.writesBefore);
    ASSERT_GT(d.carriedBefore, 0);
    const int gathered = d.carriedBefore + (d.authored - d.needBefore);

    for (long k = d.writesBefore + 1; k <= d.writesAfter; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k) + " (the delivery writes " +
                     std::to_string(d.writesBefore + 1) + ".." + std::to_string(d.writesAfter) + ")");
        TempSave save;
        Delivery unused;
        const int status = runChild(save.path(), k, unused);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        auto opened = openPrefsStore(save.path());
        ASSERT_TRUE(opened) << opened.error;
        const int held = opened.store->getInt("Resource_Wood", 0);
        const int need = opened.store->getInt(std::string(d.site) + "Wood", d.needBefore);
        EXPECT_EQ(held + (d.authored - need), gathered);
        EXPECT_EQ(held, d.carriedBefore);
        EXPECT_EQ(need, d.needBefore);
    }
}
