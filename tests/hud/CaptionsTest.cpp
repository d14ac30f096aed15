#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObjectsManager.h"
#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "hud/CaptionsOperator.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ManyResourcesCaption.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/haptics/LogHaptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

// A 1081 x 1920 screen, an orthographic main camera looking along +z, a pool of three captions, the
// aggregated caption with a quiet time of 0.5 s, and the sound and haptics it reports through.
struct Captions {
    // The services come before the scene because it is built with their addresses. Members are
    // destroyed in reverse order, so the scene goes first and never outlives them.
    LogCapture log;
    MemoryPrefsStore prefs;
    ScriptedInputBackend inputBackend;
    Input input{inputBackend, {1081, 1920}};
    Random random{7};
    SilentAudioBackend audio;
    LogHaptics haptics;
    Scene scene{"test", Services{.prefs = &prefs, .input = &input, .random = &random, .audio = &audio,
                                  .haptics = &haptics}};
    // The tests compare these sprites by address, so they need no picture.
    Sprite woodIcon, coinIcon, oldIcon;
    ResourcesData catalog;
    SceneCamera* camera = nullptr;
    CaptionsSpawner* spawner = nullptr;
    ManyResourcesCaption* many = nullptr;
    GameObject* pool = nullptr;
    GameObject* canvas = nullptr;
    std::vector<CaptionsOperator*> captions;

    explicit Captions(glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0}) {
        catalog.resources = {{"Wood", &woodIcon}, {"Currency", &coinIcon}};
        scene.beginCreation();
        GameObject* cam = scene.createObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<SceneCamera>();
        camera->projection = CameraProjection::Orthographic;
        camera->isMain = true;

        auto* holder = scene.createObject("Catalog")->addComponent<ResourcesHolder>();
        holder->resourcesData = &catalog;
        auto* settings = scene.createObject("AudioSettings")->addComponent<AudioSettings>();
        scene.createObject("Vibrations")->addComponent<VibrationsOperator>();
        GameObject* sounds = scene.createObject("Sounds");
        auto* soundManager = sounds->addComponent<SoundManager>();
        soundManager->audioSettings = settings;
        // Two zero samples are enough, since the tests count plays by the clip's name and never
        // listen to the sound.
        scene.createObject("bump", sounds)->addComponent<AudioSource>()->setClip(
            std::make_shared<const AudioClip>("bump", std::vector<float>(2, 0.0f)));

        canvas = scene.createObject("Canvas");
        // This child stands for the rest of the HUD. It shows where new captions land among their
        // siblings, and shownCount() subtracts it.
        scene.createObject("Counters", canvas);
        pool = scene.createObject("CaptionsPool");
        for (int i = 0; i < 3; ++i) {
            GameObject* c = scene.createObject("Caption" + std::to_string(i), pool);
            auto* rect = c->addComponent<UIRect>();
            // With both anchors at the corner, anchoredPosition can be compared directly with the
            // points worldToScreen returns.
            rect->anchorMin = rect->anchorMax = {0, 0};
            c->addComponent<RichTextLabel>()->color.a = 0;
            captions.push_back(c->addComponent<CaptionsOperator>());
            auto* image = scene.createObject("Icon", c)->addComponent<UIImage>();
            // This sprite is not in the catalog, so a caption that received a catalog icon can be
            // told from one that kept its first picture.
            image->sprite = &oldIcon;
            image->color.a = 0;
        }
        spawner = scene.createObject("Spawner")->addComponent<CaptionsSpawner>();
        spawner->offsetVectorMin = offsetMin;
        spawner->offsetVectorMax = offsetMax;
        spawner->captionsPool = pool;
        spawner->canvas = canvas;
        many = scene.createObject("ManyResources")->addComponent<ManyResourcesCaption>();
        many->resourcesHolder = holder;
        many->captionsSpawner = spawner;
        many->waitToCaptionSpawnTime = 0.5f;
        many->soundManager = soundManager;
        auto* registry = scene.createObject("Registry")->addComponent<ObjectsManager>();
        registry->captionsSpawner = spawner;
        scene.endCreation();
        // One frame runs here, so a test begins with a scene that has already updated once.
        runFrame(scene, kFrame);
    }

    // Rounds to the nearest whole frame, so that float error cannot lose one: 0.1 s gives 6 frames
    // and 5.1 s gives 306.
    void frames(float seconds) {
        for (int n = int(seconds / kFrame + 0.5f); n > 0; --n) runFrame(scene, kFrame);
    }
    // The caption object shown most recently: the first child of the canvas.
    GameObject& newest() const { return *canvas->child(0); }
    static glm::vec2 at(GameObject& c) { return c.getComponent<UIRect>()->anchoredPosition; }
    static const std::string& text(GameObject& c) { return c.getComponent<RichTextLabel>()->text; }
    static UIImage& icon(GameObject& c) { return *c.child(0)->getComponent<UIImage>(); }
    // The one subtracted is the Counters object, so this is 0 while the captions all rest in the
    // pool.
    int shownCount() const { return canvas->childCount() - 1; }
};

} // namespace

TEST(ManyResourcesCaption, PiecesInQuickSuccessionShowOneSummedCaptionAfterTheQuietTime) {
    Captions c;
    for (int i = 0; i < 3; ++i) {
        // The pieces come 0.1 s apart, well inside the 0.5 s quiet time, so each one pushes the
        // deadline back and the three amounts add up to 3.
        c.many->AddAmountToManyResourcesCaption(1, "Wood", {1, 1, 0});
        c.frames(0.1f);
    }
    // TimeToSpawn is the last piece's time plus the 0.5 s wait, so taking the wait off gives the
    // moment the quiet time began. The loop below also gives up one second after it, so a caption
    // that never shows fails the test instead of hanging it.
    const float third = c.many->TimeToSpawn - 0.5f;  // when the third piece came
    while (c.shownCount() == 0 && c.scene.time().time < third + 1) runFrame(c.scene, kFrame);

    EXPECT_GT(c.scene.time().time, third + 0.5f);
    // The deadline is noticed on a frame, so the caption may come up to one frame late. The extra
    // 1e-4 absorbs float error in the clock.
    EXPECT_LE(c.scene.time().time, third + 0.5f + kFrame + 1e-4f);
    ASSERT_EQ(c.shownCount(), 1);
    EXPECT_EQ(Captions::text(c.newest()), "+3");
    EXPECT_EQ(Captions::icon(c.newest()).sprite, &c.woodIcon);
    EXPECT_EQ(c.audio.playCount("bump"), 1);
    EXPECT_EQ(c.haptics.lightCount(), 1);
    // The sum is cleared once shown; otherwise the next caption would count these pieces again.
    EXPECT_EQ(c.many->amount, 0);

    c.frames(1);
    EXPECT_EQ(c.shownCount(), 1);  // idle again: nothing more shows
    EXPECT_EQ(c.audio.playCount("bump"), 1);
}

TEST(ManyResourcesCaption, TheLastPieceGivesTheIconAndThePlace) {
    Captions c;
    c.many->AddAmountToManyResourcesCaption(1, "Wood", {2, 0, 0});
    // Amounts add up across types, so one Wood and one Currency read "+2", while the icon and the
    // place are overwritten by the later call.
    c.many->AddAmountToManyResourcesCaption(1, "Currency", {-2, 1, 0});
    while (c.shownCount() == 0 && c.scene.time().time < 1) runFrame(c.scene, kFrame);
    ASSERT_EQ(c.shownCount(), 1);
    EXPECT_EQ(Captions::text(c.newest()), "+2");
    EXPECT_EQ(Captions::icon(c.newest()).sprite, &c.coinIcon);
    const glm::vec3 coin = c.camera->worldToScreen({-2, 1, 0});
    EXPECT_FLOAT_EQ(Captions::at(c.newest()).x, coin.x);
    EXPECT_NEAR(Captions::at(c.newest()).y, coin.y, 3);  // its rise began in the frame it showed
}

TEST(ManyResourcesCaption, WaitsForAFreeCaptionWhenThePoolIsBusy) {
    Captions c;
    // These three take the whole pool, so the fourth request below returns false and shows
    // nothing.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.spawner->SpawnCustomCaption("x", {1, 0, 0}, nullptr, 1));
    EXPECT_FALSE(c.spawner->SpawnCustomCaption("x", {1, 0, 0}, nullptr, 1));

    c.many->AddAmountToManyResourcesCaption(4, "Wood", {1, 0, 0});
    // The quiet time ended half way through this second, but with no free caption the amount is
    // kept and the sound is held back for a later try.
    c.frames(1);
    EXPECT_EQ(c.many->amount, 4);
    EXPECT_EQ(c.audio.playCount("bump"), 0);
    // Together with the second above this makes 6.1 s, just past the six seconds a caption is away
    // from the pool.
    c.frames(5.1f);  // the first three are back in the pool
    EXPECT_EQ(c.many->amount, 0);
    EXPECT_EQ(Captions::text(c.newest()), "+4");
}

TEST(CaptionsSpawner, TheWorldOriginMeansTheScreenCentre) {
    Captions c;
    c.spawner->SpawnCustomCaption("FPS: 30", {0, 0, 0}, nullptr, 1);
    EXPECT_EQ(Captions::at(c.newest()), glm::vec2(540, 960));  // 1081 / 2 with the fraction dropped
}

TEST(CaptionsSpawner, OffsetsStayWithinTheirRangeAroundTheProjectedPoint) {
    Captions c({-50, 0}, {50, 100});
    const glm::vec3 p = c.camera->worldToScreen({1.5f, -2, 3});
    // The bounds start far outside the range the wrong way round, so the first draw replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 30; ++i) {
        c.spawner->SpawnCustomCaption("+1", {1.5f, -2, 3}, nullptr, 1);
        // Read straight after the spawn, before a frame can add the caption's rise; taking off the
        // projected point leaves just the random offset.
        const glm::vec2 d = Captions::at(c.newest()) - glm::vec2(p);
        lo = glm::min(lo, d);
        hi = glm::max(hi, d);
        // Six seconds let the caption finish its stay, so a pool of three can serve thirty draws.
        c.frames(6);
    }
    EXPECT_GE(lo.x, -50);
    EXPECT_LE(hi.x, 50);
    EXPECT_GE(lo.y, 0);
    EXPECT_LE(hi.y, 100);
    EXPECT_LT(lo.x, 0);  // and the draws do spread over it
    EXPECT_GT(hi.x, 0);
}

// The free caption with the highest index goes first: captions[2], then captions[1]. Each is
// inserted as the canvas's first child, which pushes the older one to index 1 and the counters to
// index 2. Earlier siblings are drawn first and so lie behind.
TEST(CaptionsSpawner, TakesTheLastFreeCaptionAndDrawsItBehindEverythingOnTheCanvas) {
    Captions c;
    c.spawner->SpawnCustomCaption("first", {1, 0, 0}, nullptr, 1);
    EXPECT_EQ(&c.newest(), &c.captions[2]->gameObject());
    c.spawner->SpawnCustomCaption("second", {1, 0, 0}, nullptr, 1);
    EXPECT_EQ(&c.newest(), &c.captions[1]->gameObject());
    EXPECT_EQ(c.canvas->child(1), &c.captions[2]->gameObject());
    EXPECT_EQ(c.canvas->child(2)->name(), "Counters");
}

TEST(CaptionsSpawner, IconAndScale) {
    Captions c;
    c.spawner->SpawnCustomCaption("+1", {1, 0, 0}, &c.woodIcon, 2);
    // The reference stays good through the whole test because captions move between parents and
    // are not destroyed.
    GameObject& withIcon = c.newest();
    c.frames(1);
    EXPECT_FLOAT_EQ(withIcon.transform().localScale().x, 1.0f);  // the pop replaces the spawn scale
    // The scale argument of 2 lasts on the icon, while the caption itself settles at 1.
    EXPECT_FLOAT_EQ(Captions::icon(withIcon).transform().localScale().x, 2.0f);
    EXPECT_EQ(Captions::icon(withIcon).sprite, &c.woodIcon);

    c.frames(5.1f);  // back in the pool; it is the free one with the highest index again
    c.spawner->SpawnCustomCaption("no icon", {1, 0, 0}, nullptr, 1);
    ASSERT_EQ(&c.newest(), &withIcon);
    EXPECT_EQ(Captions::icon(withIcon).sprite, &c.woodIcon);  // the previous picture stays
}

TEST(CaptionsOperator, RisesFadesAndIsBackInThePoolSixSecondsAfterItsSpawn) {
    Captions c;
    // Moves the clock away from zero, so the times below have to count from the spawn and not from
    // the start of the scene.
    c.frames(0.5f);
    const float spawned = c.scene.time().time;
    c.spawner->SpawnCustomCaption("+5", {1, 0, 0}, &c.coinIcon, 1);
    GameObject& caption = c.newest();
    CaptionsOperator& op = *caption.getComponent<CaptionsOperator>();
    const float startY = Captions::at(caption).y;
    EXPECT_TRUE(op.IsActive);
    // The pop starts at 1.5 in the spawn call itself, before another frame runs.
    EXPECT_FLOAT_EQ(caption.transform().localScale().x, 1.5f);

    c.frames(0.2f);
    EXPECT_FLOAT_EQ(caption.getComponent<RichTextLabel>()->color.a, 1);
    EXPECT_FLOAT_EQ(Captions::icon(caption).color.a, 1);
    // At 4.6 s after the spawn the caption has climbed its full 300 units and faded out, yet it is
    // still in use.
    c.frames(4.4f);
    EXPECT_FLOAT_EQ(Captions::at(caption).y, startY + 300);
    EXPECT_NEAR(caption.getComponent<RichTextLabel>()->color.a, 0, 1e-6);

    while (c.scene.time().time < spawned + 6 - kFrame) runFrame(c.scene, kFrame);
    // Less than about one frame before the six seconds are up, the invisible caption still belongs
    // to the canvas and cannot be reused.
    EXPECT_EQ(caption.parent(), c.canvas);
    EXPECT_TRUE(op.IsActive);
    // Two frames are enough to cross the six-second mark even if the clock stood slightly short of
    // it.
    c.frames(2 * kFrame);
    EXPECT_EQ(caption.parent(), c.pool);
    EXPECT_FALSE(op.IsActive);
}
