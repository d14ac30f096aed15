/*
 * Checks how level gates open islands and what an island does when it appears. A gate compares its
 * required level with the player level, then hides its lock and activates its island; the island's
 * unlock effect runs in the island's own first frame. The fixture has an order of calls: saved
 * values first, then gates, then services(), then start(), after which time moves on through
 * runFrame or runUntil. Results are read from the scene, the counted sounds and pulses, and the
 * analytics file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/CustomCorvidManager.h"
#include "analytics/CustomLogEventManager.h"
#include "economy/PlayerLevel.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "player/MoveBlocker.h"
#include "progression/BumpUnlockedObject.h"
#include "progression/LevelLock.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

using namespace isles;
namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Gate {
    LevelLock* lock = nullptr;
    GameObject* lockDisplay = nullptr;
    GameObject* island = nullptr;
    // Needs both halves of the unlock, so an island that is shown while its lock is still
    // displayed does not count as open.
    bool open() const { return island->activeSelf() && !lockDisplay->activeSelf(); }
};

// The player level (10 XP a level), the sounds and haptics, analytics to a file, the world bounds
// with the player standing in cell (0, 0), and level gates whose islands carry the unlock effect
// and a ground piece in the cell east of the player.
struct GateWorld {
    // Members are destroyed in reverse order, so the scene goes first, while the stores and
    // services it holds pointers to still exist. Keep the scene below them.
    LogCapture log;
    MemoryPrefsStore prefs;
    SilentAudioBackend audio;
    LogHaptics haptics;
    std::string eventsFile;
    // Optional because the client needs the file path, which the constructor body has yet to work
    // out. The scene is optional for the same reason, as it takes a pointer to the client.
    std::optional<AnalyticsClient> analytics;
    std::optional<Scene> scene;
    PlayerLevel* level = nullptr;
    VibrationsOperator* vibrations = nullptr;
    MoveBlocker* bounds = nullptr;

    GateWorld() {
        const fs::path dir = fs::path(ISLES_BINARY_DIR) / "gates-test";
        fs::create_directories(dir);
        // Named after the running test, so tests do not read each other's events. The old file is
        // removed before the client is created, or events of an earlier run would be counted too.
        eventsFile = (dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl")).string();
        fs::remove(eventsFile);
        analytics.emplace(eventsFile);
        scene.emplace("test", Services{.prefs = &prefs, .audio = &audio, .haptics = &haptics, .analytics = &*analytics});
        // Creation stays open until start(), so what gate() and services() make is wired
        // completely before any of it starts.
        scene->beginCreation();
    }

    // Gates made before the player level start before it.
    Gate gate(int requiredLevel) {
        const std::string n = std::to_string(requiredLevel);
        Gate g;
        GameObject* o = scene->createObject("Gate" + n);
        g.lockDisplay = scene->createObject("Lock", o);
        g.island = scene->createObject("Island" + n);
        // Shut before the effect component is added, so that the component starts when the gate
        // opens the island and not with the scene.
        g.island->setActive(false);
        g.island->addComponent<BumpUnlockedObject>();
        GameObject* ground = scene->createObject("Ground", g.island);
        ground->setTag("GroundChunk");
        // Ten units along x lies in the cell east of the player. While the island is inactive this
        // ground does not count and the east blocker stays up.
        ground->transform().setPosition({10, 0, 0});
        g.lock = o->addComponent<LevelLock>();
        g.lock->requiredLevel = requiredLevel;
        g.lock->requiredLevelText = scene->createObject("Text", o)->addComponent<RichTextLabel>();
        g.lock->LevelLockFeedback = g.lockDisplay;
        g.lock->GameObjectToUnlock = g.island;
        return g;
    }

    void services() {
        auto* settings = scene->createObject("AudioSettings")->addComponent<AudioSettings>();
        vibrations = scene->createObject("Vibrations")->addComponent<VibrationsOperator>();
        GameObject* sounds = scene->createObject("Sounds");
        auto* manager = sounds->addComponent<SoundManager>();
        manager->audioSettings = settings;
        // Two samples of silence are enough: the tests count plays by the clip's name and do not
        // listen to the sound.
        scene->createObject("ObjectUnlocked", sounds)->addComponent<AudioSource>()->setClip(
            std::make_shared<const AudioClip>("ObjectUnlocked", std::vector<float>(2, 0.0f)));

        GameObject* analyticsObject = scene->createObject("Analytics");
        auto* facade = analyticsObject->addComponent<CustomLogEventManager>();
        facade->customCorvidManager = analyticsObject->addComponent<CustomCorvidManager>();
        level = scene->createObject("PlayerLevel")->addComponent<PlayerLevel>();
        // One AddXP gives 10 and each further level costs 10, so in these tests one call is one
        // level up.
        level->XPincreaseAmount = 10;
        level->levelXPrequirements = {0, 10, 10, 10, 10, 10};
        level->customLogEventManager = facade;

        GameObject* player = scene->createObject("Player");
        GameObject* blocker = scene->createObject("MoveBlocker");
        bounds = blocker->addComponent<MoveBlocker>();
        bounds->playerTransform = player;
        // Pointers to the nine fields let one loop give each its own piece, so that the bounds can
        // switch the east one separately.
        GameObject** pieces[] = {&bounds->MoveBlocker_Central, &bounds->MoveBlocker_N, &bounds->MoveBlocker_S,
                                 &bounds->MoveBlocker_W, &bounds->MoveBlocker_E, &bounds->MoveBlocker_NW,
                                 &bounds->MoveBlocker_NE, &bounds->MoveBlocker_SW, &bounds->MoveBlocker_SE};
        for (GameObject** p : pieces) *p = scene->createObject("Piece", blocker);
    }

    void start() {
        scene->endCreation();
        runFrame(*scene, kFrame);
    }
    // The small tolerance absorbs the rounding of many added sixtieths. Without it, a clock that
    // reads just under 2 after 120 frames would run one frame too many.
    void runUntil(float t) {
        while (scene->time().time < t - 1e-4f) runFrame(*scene, kFrame);
    }
    // Reads the file anew on each call, one JSON object a line, in the order written. A file that
    // cannot be opened gives an empty list.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        std::ifstream in(eventsFile);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["event"]);
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(LevelLock, AGateOfLevelOneOpensAtStartOnAFreshStore) {
    GateWorld w;
    Gate one = w.gate(1);
    Gate two = w.gate(2);
    w.services();
    w.start();
    EXPECT_TRUE(one.open());
    EXPECT_EQ(one.lock->requiredLevelText->text, "1");
    EXPECT_FALSE(two.open());
    EXPECT_TRUE(two.lockDisplay->activeSelf());
    // The fixture does not set this field, so the lock has found the player level by itself.
    EXPECT_EQ(one.lock->playerLevel, w.level);
}

TEST(LevelLock, AGateStartingBeforeThePlayerLevelStillSeesTheSavedLevel) {
    GateWorld w;
    // Has to be stored before the scene starts, since the saved level is read at start.
    w.prefs.setInt("playerLevel", 3);
    Gate three = w.gate(3);  // made, and so started, before the player level
    w.services();
    w.start();
    EXPECT_TRUE(three.open());
}

TEST(LevelLock, AGateOpensAtTheLevelUpThatReachesItWithTheUnlockEffectAndTheEventFollows) {
    GateWorld w;
    Gate two = w.gate(2);
    Gate three = w.gate(3);
    w.services();
    w.start();
    // Goes past the first second and a half, in which islands appear without an effect.
    w.runUntil(2);
    EXPECT_TRUE(w.bounds->MoveBlocker_E->activeSelf());  // no ground east while the islands are shut

    w.level->AddXP();  // level 2
    EXPECT_TRUE(two.open());
    EXPECT_FALSE(three.open());
    w.runUntil(2.5f);
    w.level->AddXP();  // level 3; gate 2 is opened again, harmlessly
    EXPECT_TRUE(two.open());
    EXPECT_TRUE(three.open());
    // Still 1 right after gate 3 opened: its effect waits for the island's first frame, and
    // opening gate 2 a second time did not replay its sound.
    EXPECT_EQ(w.audio.playCount("ObjectUnlocked"), 1);  // gate 2's island bumped once, at its own start

    runFrame(*w.scene, kFrame);  // the island's first frame: the unlock effect
    EXPECT_LT(three.island->transform().localScale().x, 0.5f);  // set to 0.25, one frame into its growth
    EXPECT_EQ(w.audio.playCount("ObjectUnlocked"), 2);
    EXPECT_EQ(w.haptics.mediumCount(), 2);
    EXPECT_FALSE(w.bounds->MoveBlocker_E->activeSelf());  // the new ground is walkable
    // The growth that began at 2.5 is over within 0.7 seconds and ends at exactly full size.
    w.runUntil(3.2f);
    EXPECT_FLOAT_EQ(three.island->transform().localScale().x, 1);

    // The event trails its level up by about three seconds. Level 3 was reached at 2.5, so its
    // event is not there at 5.4 but is at 5.6, while that of level 2, reached at 2, is already
    // written.
    w.runUntil(5.4f);
    EXPECT_EQ(w.events(), (Names{"Player_Level_2"}));
    w.runUntil(5.6f);
    EXPECT_EQ(w.events(), (Names{"Player_Level_2", "Player_Level_3"}));
}

TEST(BumpUnlockedObject, IslandsOpenedInTheFirstSecondAndAHalfJustAppear) {
    GateWorld w;
    w.prefs.setInt("playerLevel", 2);  // a restart with saved progress
    Gate two = w.gate(2);
    w.services();
    w.start();
    // Runs beyond the quiet period, so an effect that was merely put off until then would show up
    // in the counts.
    w.runUntil(2);
    EXPECT_TRUE(two.open());
    EXPECT_FLOAT_EQ(two.island->transform().localScale().x, 1);
    EXPECT_EQ(w.audio.playCount("ObjectUnlocked"), 0);
    EXPECT_EQ(w.haptics.pulseCount(), 0);
}

TEST(BumpUnlockedObject, WithHapticsOffTheObjectStillGrowsAndSounds) {
    GateWorld w;
    Gate two = w.gate(2);
    w.services();
    w.start();
    // Switched off after start and before the level up, so that the unlock is what meets the flag.
    w.vibrations->VibrationsOn = false;
    w.runUntil(2);
    w.level->AddXP();
    runFrame(*w.scene, kFrame);
    EXPECT_LT(two.island->transform().localScale().x, 0.5f);
    EXPECT_EQ(w.audio.playCount("ObjectUnlocked"), 1);
    EXPECT_EQ(w.haptics.pulseCount(), 0);
    w.runUntil(3);
    EXPECT_FLOAT_EQ(two.island->transform().localScale().x, 1);
}
