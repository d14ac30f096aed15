// The guidance leads a newcomer through: the guided autopilot, which follows only the pointer arrow
// and the quest panel, plays the real worlds from a fresh save.
#include <gtest/gtest.h>

#include <string>

#include "Run.h"
#include "app/Game.h"
#include "app/GuidedAutopilot.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "progression/OnboardingQuests.h"
#include "progression/OnboardingTutorial.h"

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
    const RunResult again = runGame({"--headless", "--frames", "120", "--save", save, "--report", dir.file("r.json"),
                                     "--analytics", "off"});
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
