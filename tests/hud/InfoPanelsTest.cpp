// Info zones and their panel, UI switches, and the shop's labels from the language data.
#include <gtest/gtest.h>

#include "core/IsPlayerCheck.h"
#include "hud/LanguageData.h"
#include "hud/SetupLanguage.h"
#include "hud/UIinfo.h"
#include "hud/UIinfoDetector.h"
#include "hud/UIswitch.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/ui/RichTextLabel.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

// Two zones share one panel, so a test can leave one and enter the other while the panel is still
// moving.
struct InfoWorld {
    Scene scene{"info"};
    UIinfo* panel = nullptr;
    UIinfoDetector* zone = nullptr;
    UIinfoDetector* otherZone = nullptr;
    CapsuleCollider* player = nullptr;
    CapsuleCollider* worker = nullptr;

    InfoWorld() {
        scene.beginCreation();
        GameObject* p = scene.createObject("InfoPanel");
        // A hidden panel is one scaled to zero, not a deactivated object, so scale() tells whether
        // it is open.
        p->transform().setLocalScale(glm::vec3(0));
        panel = p->addComponent<UIinfo>();
        panel->UIinfoTitle = scene.createObject("Title", p)->addComponent<RichTextLabel>();
        panel->UIinfoText = scene.createObject("Text", p)->addComponent<RichTextLabel>();
        panel->ShowTime = 0.3f;
        // OutBack overshoots its target before settling, so a scale of exactly 1 can be expected
        // only after ShowTime has passed.
        panel->ShowEase = Ease::OutBack;
        panel->HideTime = 0.2f;
        panel->HideEase = Ease::InSine;
        // The zones are not handed the panel here; the first test checks that uiInfo points to it
        // after start-up.
        zone = scene.createObject("Zone")->addComponent<UIinfoDetector>();
        zone->UIinfoTitle = "Sawmill";
        zone->UIinfoText = "Logs every 3 s";
        otherZone = scene.createObject("Zone2")->addComponent<UIinfoDetector>();
        otherZone->UIinfoTitle = "Market";
        otherZone->UIinfoText = "Wood for coins";
        player = character("Player", true);
        worker = character("Worker", false);
        scene.endCreation();
        runFrame(scene, kFrame);
    }
    CapsuleCollider* character(const char* name, bool isPlayer) {
        GameObject* o = scene.createObject(name);
        // The player and the worker carry the same tag, so a zone can tell them apart only by
        // isPlayer.
        o->setTag("Character");
        o->addComponent<IsPlayerCheck>()->isPlayer = isPlayer;
        return o->addComponent<CapsuleCollider>();
    }
    float scale() const { return panel->transform().localScale().x; }
    void run(float seconds) {
        // The small margin stops float error from adding a frame: 0.35 s is 21 frames and 0.25 s
        // is 15.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) runFrame(scene, kFrame);
    }
};

} // namespace

TEST(UIinfo, ThePlayerInAZoneOpensThePanelWithItsTextsAndLeavingClosesIt) {
    InfoWorld w;
    EXPECT_EQ(w.zone->uiInfo, w.panel);
    // The trigger handlers are called directly, so the test does not depend on collider shapes or
    // positions.
    w.zone->onTriggerEnter(*w.player);
    // 0.35 s outlasts the 0.3 s show, and the 0.25 s below outlasts the 0.2 s hide, so both checks
    // read a settled scale.
    w.run(0.35f);
    EXPECT_FLOAT_EQ(w.scale(), 1);
    EXPECT_EQ(w.panel->UIinfoTitle->text, "Sawmill");
    EXPECT_EQ(w.panel->UIinfoText->text, "Logs every 3 s");
    w.zone->onTriggerExit(*w.player);
    w.run(0.25f);
    EXPECT_FLOAT_EQ(w.scale(), 0);
    EXPECT_EQ(w.panel->UIinfoTitle->text, "Sawmill");  // the texts stay as they were
}

TEST(UIinfo, AWorkerChangesNothingAndAQuickReturnEndsShownWithTheLatestTexts) {
    InfoWorld w;
    w.zone->onTriggerEnter(*w.worker);
    w.run(0.35f);
    EXPECT_FLOAT_EQ(w.scale(), 0);
    EXPECT_EQ(w.panel->UIinfoTitle->text, "");

    w.zone->onTriggerEnter(*w.player);
    // A third of the show runs, then a quarter of the hide, so the panel is caught part open.
    w.run(0.1f);
    w.zone->onTriggerExit(*w.player);
    w.run(0.05f);
    const float midway = w.scale();
    EXPECT_GT(midway, 0);  // the hide started from where the show had got to
    w.otherZone->onTriggerEnter(*w.player);
    // The texts are replaced in the call itself, with no frame in between and while the panel is
    // still part open.
    EXPECT_EQ(w.panel->UIinfoTitle->text, "Market");
    w.run(0.35f);
    EXPECT_FLOAT_EQ(w.scale(), 1);
    EXPECT_EQ(w.panel->UIinfoText->text, "Wood for coins");
}

TEST(UIswitch, FlipsEachObjectByItsOwnFlag) {
    Scene scene;
    GameObject* shown = scene.createObject("Shown");
    GameObject* hidden = scene.createObject("Hidden");
    hidden->setActive(false);
    auto* s = scene.createObject("Button")->addComponent<UIswitch>();
    s->gameObjectList = {shown, hidden};
    // Each object's own state is inverted, so a mixed list swaps over instead of ending up all on
    // or all off, and a second call restores it.
    s->Switch();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    s->Switch();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST(SetupLanguage, WritesTheShopLabelsFromTheEnglishData) {
    LanguageData english;
    english._SELL_ITEMS = "SELL ITEMS";
    english._SELL = "SELL";
    english._SELL_ALL = "SELL ALL";
    // The second round has no sell labels at all, so it checks that an empty list does not stop
    // the other two labels from being written.
    for (int sells : {2, 0}) {
        Scene scene;
        scene.beginCreation();
        auto* setup = scene.createObject("Language")->addComponent<SetupLanguage>();
        setup->language_ENG = &english;
        setup->_SELL_ITEMS = scene.createObject("Items")->addComponent<RichTextLabel>();
        setup->_SELL_ALL = scene.createObject("All")->addComponent<RichTextLabel>();
        for (int i = 0; i < sells; ++i) setup->_SELL.push_back(scene.createObject("Sell")->addComponent<RichTextLabel>());
        scene.endCreation();
        runFrame(scene, kFrame);
        // Just language_ENG was assigned above; start-up is what makes it the current language.
        EXPECT_EQ(setup->language, &english);
        EXPECT_EQ(setup->_SELL_ITEMS->text, "SELL ITEMS");
        EXPECT_EQ(setup->_SELL_ALL->text, "SELL ALL");
        for (RichTextLabel* l : setup->_SELL) EXPECT_EQ(l->text, "SELL");
    }
}
