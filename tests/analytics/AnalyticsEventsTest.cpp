/*
 * Runs the analytics components in a real scene and checks the JSON lines their client writes, the
 * log and the saved marks. A test builds an Analytics fixture, steps it frame by frame in scene
 * time and then reads the file back. The dependency check needs real time, so waiting for its
 * result goes through runUntilSettled. The store and the file outlive start(), so calling it again
 * acts as a later launch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/CorvidInit.h"
#include "analytics/CorvidLevelLog.h"
#include "analytics/CustomCorvidManager.h"
#include "analytics/CustomLogEventManager.h"
#include "analytics/LogUnlockedEvent.h"
#include "core/ObjectsManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;
namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;

// Naming the file after the running test keeps tests apart, and removing a leftover makes event
// counts start at zero. Outside a test current_test_info() is null.
std::string freshFile(const std::string& name) {
    const fs::path dir = fs::path(ISLES_BINARY_DIR) / "analytics-events-test";
    fs::create_directories(dir);
    const fs::path file = dir / (::testing::UnitTest::GetInstance()->current_test_info()->name() + name);
    fs::remove(file);
    return file.string();
}

// ordered_json keeps the keys in the order the file has them, so a params dump can be compared as
// text.
struct Event {
    std::string name;
    nlohmann::ordered_json params;
    double gameTime;
};

// A scene with the analytics start-up, the facade and the registry, sending to a file.
struct Analytics {
    // Members are destroyed in reverse order, so the scene goes before the client and store it
    // points to, and the log capture goes last.
    LogCapture log;
    MemoryPrefsStore prefs;
    std::string file;
    std::optional<AnalyticsClient> client;
    std::optional<Scene> scene;
    CustomLogEventManager* facade = nullptr;

    explicit Analytics(std::string eventsFile = freshFile(".jsonl")) : file(std::move(eventsFile)) { start(); }

    // A new run of the game on the same store and file.
    void start() {
        // The old scene must go first: it holds a pointer to the client that the next line
        // destroys and rebuilds.
        scene.reset();
        client.emplace(file);
        scene.emplace("test", Services{.prefs = &prefs, .analytics = &*client});
        scene->beginCreation();
        GameObject* root = scene->createObject("Analytics");
        auto* manager = root->addComponent<CustomCorvidManager>();
        facade = root->addComponent<CustomLogEventManager>();
        facade->customCorvidManager = manager;
        scene->createObject("Registry")->addComponent<ObjectsManager>()->customLogEventManager = facade;
        scene->endCreation();
    }
    // The object's own name feeds both the mark and the event: "Island2" gives the key
    // Island2UnlockLogged and the event Unl_Island2.
    GameObject* island(const char* name, bool active) {
        scene->beginCreation();
        GameObject* o = scene->createObject(name);
        o->setActive(active);
        o->addComponent<LogUnlockedEvent>()->gameObjectToLogName = o;
        scene->endCreation();
        return o;
    }
    // t is a point in scene time, not a duration, so a time already reached runs no frame. The
    // 0.0001 slack keeps rounding in the summed frame times from costing an extra frame.
    void runUntil(float t) {
        while (scene->time().time < t - 1e-4f) runFrame(*scene, kFrame);
    }
    // The dependency check runs on its own thread: frames go on until its result has been taken
    // up on the main thread (or a generous real-time bound passes).
    template <class Done> void runUntilSettled(Done done) {
        // Running out of real time is not reported here, so callers check the condition again
        // afterwards. Scene time advances too, by one frame per pass.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runFrame(*scene, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The file is read anew at each call. A file not yet written gives an empty list; a malformed
    // line throws and fails the test.
    std::vector<Event> events() const {
        std::vector<Event> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::ordered_json::parse(line);
            out.push_back({j["event"], j["params"], j["gameTime"]});
        }
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : events()) out.push_back(e.name);
        return out;
    }
    // Index of the first log line containing the text, or -1.
    int lineOf(const std::string& text) const {
        for (std::size_t i = 0; i < log.lines().size(); ++i)
            if (log.lines()[i].text.find(text) != std::string::npos) return int(i);
        return -1;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(CustomLogEventManager, EachLevelUpIsSentThreeSecondsAfterItsOwnLevelUp) {
    Analytics a;
    a.runUntil(1);
    // Due at 1 + 3 = 4.0 seconds, and the next at 1.5 + 3 = 4.5, so the waits overlap; the checks
    // at 3.9, 4.1 and 4.6 fall around them.
    a.facade->LogLevelUpEvent(2);
    a.runUntil(1.5f);
    a.facade->LogLevelUpEvent(3);

    a.runUntil(3.9f);
    EXPECT_TRUE(a.events().empty());
    a.runUntil(4.1f);
    EXPECT_EQ(a.names(), (Names{"Player_Level_2"}));
    a.runUntil(4.6f);
    const auto events = a.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "Player_Level_3");
    // A wait ends on a frame, so the time may be off by one frame; the extra millisecond covers
    // rounding.
    EXPECT_NEAR(events[0].gameTime, 4.0, kFrame + 1e-3);
    EXPECT_NEAR(events[1].gameTime, 4.5, kFrame + 1e-3);
    EXPECT_EQ(events[0].params, nlohmann::ordered_json({{"testParameter", "parameter"}}));
    EXPECT_GE(a.lineOf("CustomCorvidEvent: Player_Level_3"), 0);

    a.facade->LogIslandUnlockedEvent("Island2");
    // Called at about 4.6, so due at about 7.6.
    a.runUntil(7.7f);
    EXPECT_EQ(a.names().back(), "Unl_Island2");
}

TEST(CustomCorvidManager, BringsTheClientUpAfterHalfASecond) {
    Analytics a;
    a.runUntil(0.45f);
    EXPECT_EQ(a.lineOf("Corvid initialize..."), -1);
    a.runUntil(0.55f);
    EXPECT_LT(a.lineOf("Corvid initialize..."), a.lineOf("Corvid initialized"));
    a.runUntilSettled([&] { return a.client->isUp(); });
    EXPECT_TRUE(a.client->isUp());
    EXPECT_EQ(a.log.count(LogLevel::Error), 0);
}

TEST(CustomCorvidManager, AFailedCheckWritesItsErrorAfterTheStartLinesAndEventsStillGoOut) {
    const std::string blocked = freshFile("-file");
    // The temporary stream closes at the end of this statement, so a regular file is on disk
    // before the client is built.
    std::ofstream(blocked) << "x";
    Analytics a(blocked + "/analytics.jsonl");  // a file where the folder should be
    a.facade->LogLevelUpEvent(2);
    a.runUntil(4);
    a.runUntilSettled([&] { return a.log.count(LogLevel::Error) > 0; });

    EXPECT_FALSE(a.client->isUp());
    // One error in all: the send at about 3 seconds adds none of its own.
    EXPECT_EQ(a.log.count(LogLevel::Error), 1);
    const int error = a.lineOf("Could not resolve all Corvid dependencies: UnavailableFileNotWritable");
    EXPECT_GT(error, a.lineOf("Corvid initialized"));
    EXPECT_GE(a.lineOf("CustomCorvidEvent: Player_Level_2"), 0);  // the send was attempted anyway
}

TEST(LogUnlockedEvent, SendsOncePerInstallWhenTheObjectFirstStarts) {
    Analytics a;
    GameObject* island = a.island("Island2", false);
    a.runUntil(1);
    EXPECT_EQ(a.prefs.getString("Island2UnlockLogged", "absent"), "absent");

    island->setActive(true);
    runFrame(*a.scene, kFrame);
    EXPECT_EQ(a.prefs.getString("Island2UnlockLogged", ""), "YES");  // marked before the send
    // Started just after 1 second, so the event is due just after 4.
    a.runUntil(4.1f);
    EXPECT_EQ(a.names(), (Names{"Unl_Island2"}));

    // Scene time restarts at 0 and the island pointer dangles from here on. The file keeps the
    // first run's event, so a second send would show as two names.
    a.start();  // a later run: the mark holds
    a.island("Island2", true);
    a.runUntil(5);
    EXPECT_EQ(a.names(), (Names{"Unl_Island2"}));

    a.prefs.setString("Island3UnlockLogged", "maybe");  // only "NO" or no mark sends
    a.island("Island3", true);
    a.runUntil(5);
    EXPECT_EQ(a.names(), (Names{"Unl_Island2"}));
}

TEST(CorvidInit, SendsTheLevelStartAfterOneSecondAndTheEndWhenCalled) {
    Analytics a;
    a.prefs.setInt("LevelNr", 4);
    a.scene->beginCreation();
    auto* init = a.scene->createObject("Init")->addComponent<CorvidInit>();
    a.scene->endCreation();
    a.runUntil(0.5f);
    init->CorvidEndLevelEvent();  // before the start marker read the level
    a.runUntil(1.1f);
    init->CorvidEndLevelEvent();

    // The end call at 0.5 came before the one-second marker and carries -1; the one at 1.1 carries
    // the stored 4. None of them waits three seconds.
    EXPECT_EQ(a.names(), (Names{"Level_End_-1", "Level_Start_4", "Level_End_4"}));
    EXPECT_GE(a.lineOf("CORVID Level_End-1"), 0);
    EXPECT_GE(a.lineOf("CORVID Level_Start4"), 0);
    EXPECT_EQ(a.events()[1].params, nlohmann::ordered_json({{"testParameter", "parameter"}}));
}

TEST(CorvidLevelLog, EachFlagSendsItsMarkerInOrder) {
    Analytics a;
    // Switched off first, so that finding it on afterwards proves the component did it.
    a.client->setCollectionEnabled(false);
    a.scene->beginCreation();
    auto* log = a.scene->createObject("LevelLog")->addComponent<CorvidLevelLog>();
    log->_logLevelStart = log->_logLevelVictory = log->_logLevelFail = true;
    a.scene->endCreation();
    runFrame(*a.scene, kFrame);

    EXPECT_TRUE(a.client->collectionEnabled());
    const auto events = a.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, AnalyticsClient::kEventLevelStart);
    EXPECT_EQ(events[0].params.dump(), R"({"level_name":"Level1"})");
    EXPECT_EQ(events[1].name, AnalyticsClient::kEventLevelEnd);
    EXPECT_EQ(events[1].params.dump(), R"({"level_name":"Level1","success":"Victory"})");
    EXPECT_EQ(events[2].params.dump(), R"({"level_name":"Level1","success":"Fail"})");
    EXPECT_LT(a.lineOf("Corvid_logLevelStart 1"), a.lineOf("Corvid_logLevelVictory 1"));
    EXPECT_LT(a.lineOf("Corvid_logLevelVictory 1"), a.lineOf("Corvid_logLevelFail 1"));
}
