/*
 * Drives PlayerLevel through AddXP and through saved values, and checks what reaches the HUD, the
 * store, the level gates and the log. LevelWorld wires all of these and runs one frame, so a test
 * starts with the level already set up from an empty store. Tests about saved data therefore write
 * the store afterwards and call Setup again. Level reports are delayed, so only tests that run
 * further frames see them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "analytics/CustomCorvidManager.h"
#include "analytics/CustomLogEventManager.h"
#include "economy/LevelGate.h"
#include "economy/PlayerLevel.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

// Remembers the levels it was offered.
class RecordingGate : public LevelGate {
    ISLES_COMPONENT(RecordingGate)
public:
    // Kept in order and with repeats, so comparing the whole list also catches a level offered
    // twice.
    std::vector<int> offered;
    void OpenForLevel(int level) override { offered.push_back(level); }
};

// The scene is given the address of prefs, so prefs is declared before it and is destroyed after
// it. The log capture comes first and so covers the scene's whole life.
struct LevelWorld {
    LogCapture log;
    MemoryPrefsStore prefs;
    Scene scene{"test", Services{.prefs = &prefs}};
    PlayerLevel* level = nullptr;
    RichTextLabel* levelText = nullptr;
    RichTextLabel* xpText = nullptr;
    UIImage* bar = nullptr;
    RecordingGate* gate = nullptr;
    RecordingGate* closedAway = nullptr;  // on a switched-off object

    // The table is indexed by level: element 1 is what level 1 needs, so a fresh world shows
    // "0/10" and level 2 shows 20. Element 0 is reached only by levels below 1.
    explicit LevelWorld(float xpPerPiece, std::vector<int> requirements = {0, 10, 20, 30}) {
        scene.beginCreation();
        GameObject* hud = scene.createObject("LevelHud");
        levelText = scene.createObject("Level", hud)->addComponent<RichTextLabel>();
        xpText = scene.createObject("XP", hud)->addComponent<RichTextLabel>();
        bar = scene.createObject("Bar", hud)->addComponent<UIImage>();
        GameObject* analytics = scene.createObject("Analytics");
        auto* facade = analytics->addComponent<CustomLogEventManager>();
        facade->customCorvidManager = analytics->addComponent<CustomCorvidManager>();
        level = hud->addComponent<PlayerLevel>();
        level->PlayerLevelText = levelText;
        level->XPprogression = xpText;
        level->XPprogressbar = bar;
        level->XPincreaseAmount = xpPerPiece;
        level->levelXPrequirements = std::move(requirements);
        level->customLogEventManager = facade;
        gate = scene.createObject("Gate")->addComponent<RecordingGate>();
        GameObject* away = scene.createObject("Away");
        away->setActive(false);
        closedAway = away->addComponent<RecordingGate>();
        scene.endCreation();
        runFrame(scene, kFrame);
    }
    void pieces(int n) {
        for (int i = 0; i < n; ++i) level->AddXP();
    }
};

} // namespace

TEST(PlayerLevel, AFreshStoreShowsLevelOneWithAnEmptyBar) {
    LevelWorld w(1);
    EXPECT_EQ(w.level->playerLevel, 1);
    EXPECT_EQ(w.levelText->text, "1");
    EXPECT_EQ(w.xpText->text, "0/10");
    EXPECT_FLOAT_EQ(w.bar->fillAmount, 0);
}

TEST(PlayerLevel, TheLevelRisesWhenTheRequirementIsMetAndTheExcessIsDropped) {
    LevelWorld w(3);
    // Three pieces of 3 XP make 9, one short of the 10 that level 1 needs, so nothing may rise
    // yet.
    w.pieces(3);
    EXPECT_EQ(w.xpText->text, "9/10");
    EXPECT_FLOAT_EQ(w.prefs.getFloat("playerXP", -1), 9);
    EXPECT_TRUE(w.gate->offered.empty());

    w.pieces(1);  // 12 of 10
    EXPECT_EQ(w.level->playerLevel, 2);
    EXPECT_FLOAT_EQ(w.level->playerXP, 0);
    EXPECT_EQ(w.levelText->text, "2");
    EXPECT_EQ(w.xpText->text, "0/20");
    EXPECT_EQ(w.prefs.getInt("playerLevel", -1), 2);
    EXPECT_FLOAT_EQ(w.prefs.getFloat("playerXP", -1), 0);
    EXPECT_EQ(w.gate->offered, std::vector<int>{2});
    EXPECT_TRUE(w.closedAway->offered.empty());  // only gates active in the scene
}

TEST(PlayerLevel, FractionalXPShowsInWholeStepsAndOnePieceRaisesAtMostOneLevel) {
    LevelWorld w(0.5f);
    // 19 x 0.5 = 9.5 XP. The label shows 9 and the bar 9/10, not 0.95, so both use the
    // whole-number value.
    w.pieces(19);
    EXPECT_EQ(w.xpText->text, "9/10");
    EXPECT_FLOAT_EQ(w.bar->fillAmount, 0.9f);
    w.pieces(1);
    EXPECT_EQ(w.level->playerLevel, 2);

    LevelWorld big(45);  // one piece worth more than two levels
    // 45 XP would cover level 1 (10) and level 2 (20), but the 35 left after the first rise are
    // dropped.
    big.pieces(1);
    EXPECT_EQ(big.level->playerLevel, 2);
    EXPECT_EQ(big.xpText->text, "0/20");
}

TEST(PlayerLevel, ARestartMidLevelRestoresLevelAndFractionalXPExactly) {
    MemoryPrefsStore saved;
    {
        LevelWorld w(0.3f);
        // 33 pieces give about 9.9, the 34th passes 10 and resets the experience, and the last six
        // leave about 1.8.
        w.pieces(40);  // 12 XP: level 2, then 0.3 x 6 more
        w.prefs.forEach([&](const std::string& k, const PrefsValue& v) { saved.put(k, v); });
        EXPECT_EQ(w.level->playerLevel, 2);
    }
    const float xp = saved.getFloat("playerXP", -1);
    LevelWorld again(0.3f);
    again.prefs.put("playerLevel", *saved.find("playerLevel"));
    again.prefs.put("playerXP", *saved.find("playerXP"));
    // The constructor's frame has already loaded an empty store, so the saved values count only
    // after a second Setup.
    again.level->Setup();
    EXPECT_EQ(again.level->playerLevel, 2);
    // Compared exactly, not within a tolerance: the stored float must come back without any
    // rounding.
    EXPECT_EQ(again.level->playerXP, xp);
    EXPECT_EQ(again.level->requiredXP, 20);
}

TEST(PlayerLevel, EachLevelUpIsReportedThreeSecondsLater) {
    LevelWorld w(10);
    w.pieces(1);
    // Level 2 needs 20, which these two pieces of 10 just meet, so two reports are waiting at the
    // same time.
    w.pieces(2);  // level 3 follows at once
    // 170 frames are about 2.83 s, still under the delay; the 20 that follow bring the total to
    // about 3.17 s.
    for (int i = 0; i < 170; ++i) runFrame(w.scene, kFrame);
    EXPECT_FALSE(w.log.contains("CustomCorvidEvent: Player_Level_2"));
    for (int i = 0; i < 20; ++i) runFrame(w.scene, kFrame);
    EXPECT_TRUE(w.log.contains("CustomCorvidEvent: Player_Level_2"));
    EXPECT_TRUE(w.log.contains("CustomCorvidEvent: Player_Level_3"));
}

TEST(PlayerLevel, RequirementLookupStaysInsideTheTable) {
    struct Case {
        int savedLevel;
        int required;
    };
    // Past the end the last requirement holds; a damaged level below 1 reads element 0.
    for (const Case c : {Case{3, 30}, Case{7, 30}, Case{0, 0}, Case{-4, 0}}) {
        LevelWorld w(1);
        w.prefs.setInt("playerLevel", c.savedLevel);
        w.level->Setup();
        // The saved level itself is left as it is; only the lookup is limited, so 7 reads element
        // 3 and -4 reads element 0.
        EXPECT_EQ(w.level->playerLevel, c.savedLevel);
        EXPECT_EQ(w.level->requiredXP, c.required) << c.savedLevel;
        w.level->UpdateLevelUI();
        // A requirement of 0 cannot be divided by, so the bar is expected full there. Otherwise no
        // experience is stored and it is empty.
        EXPECT_FLOAT_EQ(w.bar->fillAmount, c.required > 0 ? 0.0f : 1.0f) << c.savedLevel;
    }
}

// A damaged save at the top of the int range: the level stays there instead of overflowing, and a
// huge stored experience shows as a number, not as INT_MIN.
TEST(PlayerLevel, ExtremeSavedValuesStayUsable) {
    LevelWorld w(10);
    w.prefs.setInt("playerLevel", INT_MAX);
    // 3e9 is above the int range (about 2.1e9), so the label is expected to stop at 1000000000
    // instead of converting the raw value.
    w.prefs.setFloat("playerXP", 3e9f);
    w.level->Setup();
    w.level->UpdateLevelUI();
    EXPECT_EQ(w.xpText->text, "1000000000/30");
    // The experience is far over the last requirement of 30, so this piece calls for a level-up,
    // and adding 1 to INT_MAX would overflow.
    w.pieces(1);
    EXPECT_EQ(w.level->playerLevel, INT_MAX);
    EXPECT_EQ(w.prefs.getInt("playerLevel", 0), INT_MAX);
}
