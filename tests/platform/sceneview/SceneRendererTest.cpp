// The scene renderer keeps the render world in step with the scene: models appear and vanish as
// their components go live and stop, follow their objects, and the UI canvas turns into quads
// in hierarchy order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/SceneLook.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UICanvasScaler.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "TestModels.h"

namespace isles {
namespace {

constexpr int kW = 200, kH = 400;

MeshRenderer* addModel(Scene& scene, const char* name, const char* model, GameObject* parent = nullptr) {
    GameObject* o = scene.createObject(name, parent);
    auto* r = o->addComponent<MeshRenderer>();
    r->model = model;
    scene.system<SceneRenderer>().sync(kW, kH); // a new name is picked up by the next frame
    return r;
}

TEST(SceneRenderer, RegistryFollowsLiveMeshRenderers) {
    LogCapture log;
    Scene scene{"scene", test::withTestModels()};
    SceneRenderer& sr = scene.system<SceneRenderer>();
    const std::size_t base = sr.world().instanceCount(); // sky and sea
    MeshRenderer* tree = addModel(scene, "Tree", "tree");
    GameObject* holder = scene.createObject("Holder");
    MeshRenderer* rock = addModel(scene, "Rock", "rock", holder);
    EXPECT_EQ(sr.registeredCount(), 2u);
    EXPECT_EQ(sr.world().instanceCount(), base + 2);
    EXPECT_EQ(sr.world().meshCount(), 2u + 2u); // sky, sea, one per model name

    tree->setEnabled(false);
    holder->setActive(false); // a parent switched off hides its children's models
    EXPECT_EQ(sr.registeredCount(), 0u);
    EXPECT_EQ(sr.world().instanceCount(), base);
    holder->setActive(true);
    tree->setEnabled(true);
    EXPECT_EQ(sr.world().instanceCount(), base + 2);

    // Moves reach the world at the next sync, children with their parents; tints too.
    holder->transform().setPosition({5, 0, 2});
    rock->transform().setLocalPosition({1, 0, 0});
    rock->color = {1, 0, 0, 1};
    sr.sync(kW, kH);
    const Instance* inst = nullptr;
    for (const Instance& i : sr.world().instances().values())
        if (glm::vec3(i.world[3]) == glm::vec3(6, 0, 2)) inst = &i;
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(sr.world().material(inst->materials[0])->color, glm::vec4(1, 0, 0, 1));

    // Removal at the end of the frame drops the model; an unknown name is reported, not drawn.
    scene.destroy(holder);
    scene.flushDestroyed();
    EXPECT_EQ(sr.registeredCount(), 1u);
    MeshRenderer* odd = addModel(scene, "Odd", "teapot");
    EXPECT_EQ(sr.world().instanceCount(), base + 1);
    EXPECT_TRUE(log.contains("teapot"));
    odd->model = "coin"; // fixing the name at run time shows the model
    sr.sync(kW, kH);
    EXPECT_EQ(sr.world().instanceCount(), base + 2);
}

TEST(SceneRenderer, LastLiveLightIsTheSun) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    sr.sync(kW, kH);
    EXPECT_FALSE(sr.world().directionalLight().enabled);
    GameObject* o = scene.createObject("Sun");
    o->transform().setEulerAngles({90, 0, 0});
    auto* light = o->addComponent<SceneLight>();
    light->intensity = 0.5f;
    sr.sync(kW, kH);
    const DirectionalLight& sun = sr.world().directionalLight();
    EXPECT_TRUE(sun.enabled);
    EXPECT_FLOAT_EQ(sun.intensity, 0.5f);
    EXPECT_NEAR(sun.direction().y, -1.0f, 1e-5f); // pitched down 90 degrees: shining straight down
    light->setEnabled(false);
    sr.sync(kW, kH);
    EXPECT_FALSE(sr.world().directionalLight().enabled);
}

TEST(SceneRenderer, UiCanvasBecomesQuadsInHierarchyOrder) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    GameObject* panel = scene.createObject("Panel");
    auto* pr = panel->addComponent<UIRect>();
    pr->anchorMin = pr->anchorMax = {0.5f, 1.0f};
    pr->anchoredPosition = {0, -50};
    pr->sizeDelta = {100, 40};
    panel->addComponent<UIImage>()->color = {0, 0, 1, 1};
    GameObject* bar = scene.createObject("Bar", panel);
    auto* br = bar->addComponent<UIRect>();
    br->anchorMin = {0, 0};
    br->anchorMax = {1, 1};
    br->sizeDelta = {0, 0};
    auto* fill = bar->addComponent<UIImage>();
    fill->color = {0, 1, 0, 1};
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0.25f;
    GameObject* label = scene.createObject("Label", panel);
    label->addComponent<UIRect>()->sizeDelta = {100, 40};
    label->addComponent<RichTextLabel>()->text = "0/20";
    GameObject* hidden = scene.createObject("Hidden", panel);
    hidden->addComponent<UIRect>();
    hidden->addComponent<UIImage>()->setEnabled(false);

    sr.sync(kW, kH);
    const auto& quads = sr.world().quads().screenQuads();
    ASSERT_GE(quads.size(), 2u + 4u); // panel, bar, then a glyph per character
    const Rect& back = quads[0].quad.rect;
    EXPECT_EQ(quads[0].quad.color, glm::vec4(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(back.x, 50);
    EXPECT_FLOAT_EQ(back.y, kH - 50 - 20);
    EXPECT_FLOAT_EQ(back.width, 100);
    EXPECT_EQ(quads[1].quad.color, glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(quads[1].quad.rect.width, 25); // a quarter filled from the left
    EXPECT_FLOAT_EQ(quads[1].quad.uv.z, 0.25f);
    for (std::size_t i = 2; i < quads.size(); ++i) { // glyphs sit inside the label's box
        const Rect& g = quads[i].quad.rect;
        EXPECT_GE(g.x, back.x - 1);
        EXPECT_LE(g.x + g.width, back.x + back.width + 1);
        EXPECT_GE(g.y, back.y - 1);
        EXPECT_LE(g.y + g.height, back.y + back.height + 1);
    }
    // Each frame draws the canvas afresh: quads never pile up across frames.
    const std::size_t perFrame = quads.size();
    NullRenderer null;
    sr.render(null, kW, kH);
    EXPECT_TRUE(sr.world().quads().screenQuads().empty());
    sr.sync(kW, kH);
    EXPECT_EQ(sr.world().quads().screenQuads().size(), perFrame);
}

// The canvas walk works each rect out from the rect above it; every picture must land where
// screenRectOf, working from the top, puts its rect: under a scaled canvas, through an object with
// no rect, under a switched-off rect and a scaled one.
TEST(SceneRenderer, PicturesLandWhereTheirRectsAreWhateverLiesBetween) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    GameObject* canvas = scene.createObject("Canvas");
    auto* cr = canvas->addComponent<UIRect>();
    cr->anchorMin = {0, 0};
    cr->anchorMax = {1, 1};
    cr->sizeDelta = {0, 0};
    canvas->addComponent<UICanvasScaler>()->referenceResolution = {100, 200};
    std::vector<UIRect*> rects;
    auto picture = [&](const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        GameObject* o = scene.createObject(name, parent);
        auto* r = o->addComponent<UIRect>();
        r->anchorMin = r->anchorMax = anchor;
        r->anchoredPosition = at;
        r->sizeDelta = size;
        r->pivot = {0.25f, 0.75f};
        o->addComponent<UIImage>();
        rects.push_back(r);
        return o;
    };
    GameObject* panel = picture("Panel", canvas, {0.5f, 1}, {0, -30}, {60, 40});
    panel->transform().setLocalScale({1.5f, 0.5f, 1});
    GameObject* plain = scene.createObject("Plain", panel); // no rect: its child lies in the panel
    plain->transform().setLocalScale({3, 3, 1});
    picture("InPlain", plain, {1, 0}, {-5, 5}, {10, 8});
    GameObject* off = picture("Off", panel, {0, 0}, {4, 4}, {30, 20});
    off->getComponent<UIRect>()->setEnabled(false); // not drawn, yet its children lie in it
    GameObject* inOff = picture("InOff", off, {0.5f, 0.5f}, {1, 2}, {6, 6});
    inOff->transform().setLocalScale({2, 2, 1});
    picture("Deeper", inOff, {1, 1}, {-1, -1}, {3, 4});
    picture("Beside", canvas, {0, 0}, {10, 10}, {20, 20});

    sr.sync(kW, kH);
    const auto& quads = sr.world().quads().screenQuads();
    std::vector<const UIRect*> drawn;
    for (const UIRect* r : rects)
        if (r->isActiveAndEnabled()) drawn.push_back(r);
    ASSERT_EQ(quads.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i]->gameObject().name());
        const ScreenRect want = screenRectOf(*drawn[i], {float(kW), float(kH)});
        EXPECT_FLOAT_EQ(quads[i].quad.rect.x, want.min.x);
        EXPECT_FLOAT_EQ(quads[i].quad.rect.y, want.min.y);
        EXPECT_FLOAT_EQ(quads[i].quad.rect.width, want.size.x);
        EXPECT_FLOAT_EQ(quads[i].quad.rect.height, want.size.y);
    }
}

TEST(SceneRenderer, WorldSpaceLabelSitsAtItsObjectsScreenPoint) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    GameObject* o = scene.createObject("Price");
    auto* label = o->addComponent<RichTextLabel>();
    label->text = "15";
    label->worldSpace = true;
    o->transform().setPosition({0, 0, 0});
    sr.sync(kW, kH);
    const glm::vec3 anchor = sr.camera().worldToScreen({0, 0, 0});
    const auto& quads = sr.world().quads().screenQuads();
    ASSERT_EQ(quads.size(), 2u);
    const float left = quads[0].quad.rect.x;
    const float right = quads[1].quad.rect.x + quads[1].quad.rect.width;
    EXPECT_NEAR((left + right) / 2, anchor.x, 3.0f); // centred on the point
    EXPECT_LT(quads[0].quad.rect.y, anchor.y);
    EXPECT_GT(quads[0].quad.rect.y + quads[0].quad.rect.height, anchor.y);
    // Behind the camera it is not drawn.
    o->transform().setPosition({0, 14, -40});
    sr.world().quads().clear();
    sr.sync(kW, kH);
    EXPECT_TRUE(sr.world().quads().screenQuads().empty());
}

// Until a SceneLook says otherwise the scene is drawn in the default look; the last live look is the
// one drawn, and switching it off brings the defaults back.
TEST(SceneRenderer, TheLastLiveSceneLookSetsSkySeaAndFog) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    const RenderWorld& w = sr.world();
    auto sky = [&] { return *w.material(w.instance(sr.skyInstance())->materials[0]); };
    auto seaHeight = [&] { return w.instance(sr.waterInstance())->world[3].y; };
    const SceneLook defaults;
    sr.sync(kW, kH);
    EXPECT_EQ(sky().color, defaults.skyZenith);
    EXPECT_EQ(sky().secondaryColor, defaults.skyHorizon);
    EXPECT_FLOAT_EQ(seaHeight(), -0.35f);
    EXPECT_EQ(w.fog().color, glm::vec3(defaults.skyHorizon));
    EXPECT_FLOAT_EQ(w.fog().end, 150.0f);
    const std::size_t withSea = w.instanceCount();

    GameObject* dusk = scene.createObject("Dusk");
    auto* look = dusk->addComponent<SceneLook>();
    look->skyZenith = {0.2f, 0.1f, 0.3f, 1};
    look->fogEnd = 90;
    look->waterHeight = -1;
    auto* calm = scene.createObject("Calm")->addComponent<SceneLook>();
    calm->water = false;
    calm->ambientSky = {1, 0, 0};
    sr.sync(kW, kH);
    EXPECT_EQ(w.ambient().sky, glm::vec3(1, 0, 0)); // the last one to go live
    EXPECT_EQ(w.instanceCount(), withSea - 1);      // and it has no sea
    calm->setEnabled(false);
    sr.sync(kW, kH);
    EXPECT_EQ(sky().color, look->skyZenith);
    EXPECT_FLOAT_EQ(w.fog().end, 90.0f);
    EXPECT_FLOAT_EQ(seaHeight(), -1.0f);
    dusk->setActive(false);
    sr.sync(kW, kH);
    EXPECT_EQ(sky().color, defaults.skyZenith);
    EXPECT_FLOAT_EQ(seaHeight(), -0.35f);
    EXPECT_EQ(w.ambient().sky, defaults.ambientSky);
}

// A scene draws nothing until something asks for its renderer (headless runs never do); one made
// then takes in everything already live, and what goes live later registers itself.
TEST(SceneRenderer, MadeLateItTakesInWhatIsAlreadyLive) {
    Scene scene{"scene", test::withTestModels()};
    MeshRenderer* tree = scene.createObject("Tree")->addComponent<MeshRenderer>();
    tree->model = "tree";
    GameObject* off = scene.createObject("Off");
    off->setActive(false);
    off->addComponent<MeshRenderer>()->model = "rock";
    scene.createObject("Sun")->addComponent<SceneLight>()->intensity = 0.25f;
    EXPECT_EQ(scene.findSystem<SceneRenderer>(), nullptr);

    SceneRenderer& sr = scene.system<SceneRenderer>();
    sr.sync(kW, kH);
    EXPECT_EQ(sr.registeredCount(), 1u);
    EXPECT_TRUE(SceneRenderer::instanceOf(*tree));
    EXPECT_FLOAT_EQ(sr.world().directionalLight().intensity, 0.25f);
    off->setActive(true);
    EXPECT_EQ(sr.registeredCount(), 2u);
}

// Labels are laid out again only when what the layout depends on changed: not every frame, and not
// when the label only moves.
TEST(SceneRenderer, ALabelIsLaidOutAgainOnlyWhenItsTextOrBoxChanged) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    GameObject* o = scene.createObject("Counter");
    auto* rect = o->addComponent<UIRect>();
    rect->sizeDelta = {100, 40};
    auto* label = o->addComponent<RichTextLabel>();
    label->text = "0/20";
    auto* price = scene.createObject("Price")->addComponent<RichTextLabel>();
    price->text = "15";
    price->worldSpace = true;
    NullRenderer null;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) sr.render(null, kW, kH);
        return sr.ui().layoutCount();
    };
    ASSERT_EQ(frames(3), 2u); // once each
    rect->anchoredPosition = {30, 10};
    price->transform().setPosition({1, 0, 1});
    EXPECT_EQ(frames(2), 2u); // moved only
    sr.sync(kW, kH);
    const std::size_t glyphs = sr.world().quads().screenQuads().size();

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { label->text = "1/20"; }},
        {"box", [&] { rect->sizeDelta = {120, 40}; }},
        {"font size", [&] { label->fontSize = 30; }},
        {"colour", [&] { price->color = {1, 0, 0, 1}; }},
        {"world label text", [&] { price->text = "16"; }},
    };
    std::size_t expected = 2;
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(frames(2), ++expected) << c.what;
    }
    sr.world().quads().clear();
    sr.sync(kW, kH);
    EXPECT_EQ(sr.world().quads().screenQuads().size(), glyphs); // the same characters, drawn again
}

} // namespace
} // namespace isles

namespace isles {
namespace {

// A text too wide for its rectangle spills out unless the label fits it, then every glyph stays
// inside; a text that fits keeps its size.
TEST(SceneRenderer, AnAutoSizedLabelFitsItsTextIntoItsRectangle) {
    Scene scene;
    SceneRenderer& sr = scene.system<SceneRenderer>();
    GameObject* o = scene.createObject("Coins");
    auto* rect = o->addComponent<UIRect>();
    rect->sizeDelta = {90, 56};
    auto* label = o->addComponent<RichTextLabel>();
    label->fontSize = 36;
    const ScreenRect box = screenRectOf(*rect, {float(kW), float(kH)});
    auto glyphBounds = [&] {
        sr.world().quads().clear();
        sr.sync(kW, kH);
        EXPECT_FALSE(sr.world().quads().screenQuads().empty());
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& q : sr.world().quads().screenQuads()) {
            lo = glm::min(lo, glm::vec2(q.quad.rect.x, q.quad.rect.y));
            hi = glm::max(hi, glm::vec2(q.quad.rect.x + q.quad.rect.width, q.quad.rect.y + q.quad.rect.height));
        }
        return std::pair{lo, hi};
    };
    auto inside = [&](std::pair<glm::vec2, glm::vec2> b) {
        return b.first.x >= box.min.x - 0.5f && b.second.x <= box.min.x + box.size.x + 0.5f;
    };
    label->text = "1234567";
    EXPECT_FALSE(inside(glyphBounds()));
    label->autoSize = true;
    EXPECT_TRUE(inside(glyphBounds()));
    // A short text is not blown up or shrunk.
    label->text = "7";
    const auto fitted = glyphBounds();
    label->autoSize = false;
    const auto plain = glyphBounds();
    EXPECT_EQ(fitted.first, plain.first);
    EXPECT_EQ(fitted.second, plain.second);
}

} // namespace
} // namespace isles
