// The guidance leads a newcomer through: the guided autopilot, which follows only the pointer arrow
// and the quest panel, plays the real worlds from a fresh save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Run.h"
#include "app/Game.h"
#include "app/GuidedAutopilot.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "progression/OnboardingQuests.h"
#include "player/TouchInput.h"
#include "platform/prefs/OpenPrefsStore.h"
#include "progression/LevelLock.h"
#include "progression/OnboardingTutorial.h"
#include "hud/SetupLanguage.h"
#include "hud/LanguageData.h"

using namespace e2e;

namespace {

// Game seconds within which the guidance must have led the player through.
constexpr float kChainSeconds = 6000;

isles::Options guided(const std::string& save, const std::string& scene = "scenes/Main.json") {
    isles::Options o;
    o.headless = true;
    o.autoplay = true;
    o.autoplayGuided = true;
    o.analytics = false;
    o.save = save;
    o.scene = scene;
    return o;
}

// Plays until the guidance is gone (or `seconds` of game time), and says whether it went.
bool playUntilDone(isles::Game& game, float seconds) {
    while (game.scene().time().time < seconds) {
        if (!game.frame(game.options().frameTime)) return false;
        if (game.guidedAutopilot()->activity() == "done") return true;
    }
    return false;
}

std::string shown(const isles::OnboardingQuests& q) { return q.QuestInfoText->text + " " + q.ProgressbarAmount->text; }

} // namespace

TEST(Guided, FinishesEveryQuestFromAFreshSaveAndThePanelStaysGoneAfterARestart) {
    isles::LogCapture quiet;
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    int quests = 0;
    {
        isles::Game game(guided(save));
        ASSERT_EQ(game.start(), 0);
        auto* chain = game.scene().findFirst<isles::OnboardingQuests>();
        ASSERT_NE(chain, nullptr);
        quests = int(chain->quests.size());
        ASSERT_GT(quests, 0);
        EXPECT_TRUE(playUntilDone(game, kChainSeconds)) << "still asked: " << game.guidedAutopilot()->activity();
        EXPECT_EQ(game.prefs().getInt("OnboardingQuest", -1), quests);
        EXPECT_EQ(game.scene().findFirst<isles::OnboardingQuests>(true), nullptr);
    }
    // The next start: the stored index is the number of quests and the panel never shows again.
    const RunResult again = runGame({"--headless", "--autoplay", "guided", "--game-seconds", "2", "--save", save,
                                     "--report", dir.file("r.json"), "--analytics", "off"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(readJson(dir.file("r.json"))["prefs"]["OnboardingQuest"], quests);
    isles::Game next(guided(save));
    ASSERT_EQ(next.start(), 0);
    for (int i = 0; i < 120; ++i) next.frame(next.options().frameTime);
    EXPECT_EQ(next.scene().findFirst<isles::OnboardingQuests>(true), nullptr);
    for (auto* o : next.scene().findObjectsByName("QuestPanel")) EXPECT_FALSE(o->alive());
}

TEST(Guided, ARestartInTheMiddleResumesTheSameQuestWithTheSameText) {
    isles::LogCapture quiet;
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    int quest = -1;
    std::string before;
    {
        isles::Game game(guided(save));
        ASSERT_EQ(game.start(), 0);
        auto* chain = game.scene().findFirst<isles::OnboardingQuests>();
        ASSERT_NE(chain, nullptr);
        // Into the second quest (or the first when there is one), with something counted.
        const int wanted = chain->quests.size() > 1 ? 1 : 0;
        while (game.scene().time().time < kChainSeconds) {
            game.frame(game.options().frameTime);
            if (chain->currentQuest == wanted && chain->OnboardingQuestCheckIsActive &&
                chain->ProgressbarAmount->text.rfind("0/", 0) != 0 && !chain->ProgressbarAmount->text.empty())
                break;
        }
        quest = chain->currentQuest;
        before = shown(*chain);
        ASSERT_EQ(quest, wanted) << before;
    }
    isles::Game next(guided(save));
    ASSERT_EQ(next.start(), 0);
    next.frame(next.options().frameTime);
    auto* chain = next.scene().findFirst<isles::OnboardingQuests>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->currentQuest, quest);
    EXPECT_EQ(shown(*chain), before);
}

namespace {

isles::OnboardingTutorial* tutorialOf(isles::Game& game) { return game.scene().findFirst<isles::OnboardingTutorial>(true); }

} // namespace

// The tutorial scene leads a newcomer through all its texts in order: collecting and selling take
// turns until the coins suffice, the level and backpack displays come back with the second island
// set, and once the last text has sent the player on to play, the south island's gate opens and the
// texts hide their panel and remove themselves.
TEST(Guided, TheTutorialScenePlaysThroughEveryTextUntilTheTextsRemoveThemselves) {
    isles::LogCapture quiet;
    TempDir dir;
    isles::Game game(guided(dir.file("s.sqlite"), "scenes/Tutorial.json"));
    ASSERT_EQ(game.start(), 0);
    isles::OnboardingTutorial* tutorial = tutorialOf(game);
    ASSERT_NE(tutorial, nullptr);
    isles::GameObject* panel = tutorial->QuestInfoText->gameObject().parent();
    std::vector<int> steps;  // each step as it first shows
    bool revealed = false;
    while (game.scene().time().time < kChainSeconds && tutorial->alive()) {
        game.frame(game.options().frameTime);
        if (!tutorial->alive()) break;
        if (std::find(steps.begin(), steps.end(), tutorial->shownStep()) == steps.end()) steps.push_back(tutorial->shownStep());
        if (tutorial->IslandSet2->activeSelf() && !revealed) {
            game.frame(game.options().frameTime);
            revealed = true;
            EXPECT_EQ(tutorial->PlayerLevelUI->transform().localScale(), glm::vec3(1));
            EXPECT_FALSE(tutorial->touchInput->OnlyBottomHalfScreenInputAccepted);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    ASSERT_EQ(tutorialOf(game), nullptr) << "the texts stayed at step " << steps.back();
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(0));
    game.frame(game.options().frameTime);
    EXPECT_EQ(game.guidedAutopilot()->activity(), "done");
}

// A restart in the middle shows the same text again: the texts follow from the restored islands and
// what the player carries.
TEST(Guided, ATutorialRestartInTheMiddleShowsTheSameText) {
    isles::LogCapture quiet;
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    std::string before;
    int step = 0;
    {
        isles::Game game(guided(save, "scenes/Tutorial.json"));
        ASSERT_EQ(game.start(), 0);
        isles::OnboardingTutorial* tutorial = tutorialOf(game);
        ASSERT_NE(tutorial, nullptr);
        // Step 9 sends the player to a site with the coins it carries.
        while (game.scene().time().time < kChainSeconds && tutorial->shownStep() != 9) game.frame(game.options().frameTime);
        ASSERT_EQ(tutorial->shownStep(), 9);
        step = tutorial->shownStep();
        before = tutorial->QuestInfoText->text;
    }
    isles::Game next(guided(save, "scenes/Tutorial.json"));
    ASSERT_EQ(next.start(), 0);
    for (int i = 0; i < 10; ++i) next.frame(next.options().frameTime);  // the island sets are restored by then
    isles::OnboardingTutorial* tutorial = tutorialOf(next);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->shownStep(), step);
    EXPECT_EQ(tutorial->QuestInfoText->text, before);
}

// Once a late island set is open (here the south island, behind the level gate a saved level opens
// at start) the texts hide their panel and remove themselves, at every start.
TEST(Guided, TheTutorialTextsRemoveThemselvesOnceALateIslandIsOpen) {
    isles::LogCapture quiet;
    TempDir dir;
    const std::string save = dir.file("s.sqlite");
    int gateLevel = 0;
    {
        isles::Game look(guided(":memory:", "scenes/Tutorial.json"));
        ASSERT_EQ(look.start(), 0);
        for (auto* lock : look.scene().findAll<isles::LevelLock>(true)) gateLevel = std::max(gateLevel, lock->requiredLevel);
        ASSERT_GT(gateLevel, 1);
    }
    {
        auto opened = isles::openPrefsStore(save);
        ASSERT_TRUE(opened) << opened.error;
        opened.store->setInt("playerLevel", gateLevel);
    }
    for (int start = 0; start < 2; ++start) {
        isles::Game game(guided(save, "scenes/Tutorial.json"));
        ASSERT_EQ(game.start(), 0);
        isles::OnboardingTutorial* tutorial = tutorialOf(game);
        ASSERT_NE(tutorial, nullptr);
        isles::GameObject* panel = tutorial->QuestInfoText->gameObject().parent();
        for (int i = 0; i < 5; ++i) game.frame(game.options().frameTime);
        EXPECT_FALSE(tutorial->alive()) << "start " << start;
        EXPECT_EQ(panel->transform().localScale(), glm::vec3(0));
        EXPECT_EQ(game.guidedAutopilot()->activity(), "done");
    }
}

// The shop panel's fixed labels come from the language data, whatever the panel was written with.
TEST(Guided, TheShopPanelShowsTheLanguageDataTexts) {
    isles::LogCapture quiet;
    isles::Game game(guided(":memory:"));
    ASSERT_EQ(game.start(), 0);
    game.frame(game.options().frameTime);
    auto* setup = game.scene().findFirst<isles::SetupLanguage>(true);
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->language, nullptr);
    ASSERT_NE(setup->_SELL_ITEMS, nullptr);
    ASSERT_NE(setup->_SELL_ALL, nullptr);
    ASSERT_FALSE(setup->_SELL.empty());
    EXPECT_EQ(setup->_SELL_ITEMS->text, setup->language->_SELL_ITEMS);
    EXPECT_EQ(setup->_SELL_ALL->text, setup->language->_SELL_ALL);
    for (auto* sell : setup->_SELL) EXPECT_EQ(sell->text, setup->language->_SELL);
    EXPECT_EQ(setup->language->_SELL_ITEMS, "SELL ITEMS");
    // They are the shop panel's own.
    for (auto* l : {setup->_SELL_ITEMS, setup->_SELL_ALL, setup->_SELL.front()}) {
        const isles::GameObject* o = &l->gameObject();
        while (o && o->name() != "ShopPanel") o = o->parent();
        EXPECT_NE(o, nullptr) << l->gameObject().name();
    }
}
