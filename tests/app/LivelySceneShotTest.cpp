// Draws small scenes of the game's models with the real GL renderer and compares the pictures: the
// character mid-swing looks different from one at rest and shows the axe in its hand, a world sprite
// shows its icon, and particles show. Uses DISPLAY when it works, else its own Xvfb, else skips. The pictures are
// left in the build folder (lively_*.png) for a look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameModels.h"
#include "platform/animator/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ModelCatalog.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "platform/window/VirtualDisplay.h"
#include "platform/window/Window.h"

namespace isles {
namespace {

constexpr int kW = 320, kH = 400;

class LivelySceneShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = new VirtualDisplay;
        std::string error;
        if (!display_->ensure(&error)) {
            skipReason_ = "no display and no Xvfb: " + error;
            return;
        }
        if (!open(error) && !display_->ownsServer()) {
            // The display we were given does not do GL; try one of our own.
            if (display_->start(&error)) open(error);
        }
        if (!renderer_) skipReason_ = "no GL renderer: " + error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
        delete display_;
        display_ = nullptr;
    }
    static bool open(std::string& error) {
        WindowSettings ws;
        ws.width = kW;
        ws.height = kH;
        ws.hidden = true;
        ws.vsync = false;
        ws.samples = 0;
        window_ = Window::create(ws, &error);
        if (!window_) return false;
        RendererSettings rs;
        rs.desktopGl = window_->flavour() == GlFlavour::Desktop33;
        rs.offscreen = true;
        renderer_ = GlRenderer::create(rs, &error);
        return renderer_ != nullptr;
    }

    void SetUp() override {
        if (!renderer_) GTEST_SKIP() << skipReason_;
        GameObject* cam = scene.createObject("Camera");
        cam->transform().setPosition({1.6f, 1.6f, 3.4f});
        cam->transform().lookAt({0.0f, 0.9f, 0.0f});
        cam->addComponent<SceneCamera>()->isMain = true;
        GameObject* sun = scene.createObject("Sun");
        sun->transform().setEulerAngles({50, 200, 0});
        sun->addComponent<SceneLight>();
    }

    // The character: an animator with a swing, the body model and an axe under a hand object.
    void addCharacter() {
        GameObject* hero = scene.createObject("Hero");
        animator = hero->addComponent<Animator>();
        animator->states = {{"Idle", 1.6f, true, {}, "breathe"}, {"DepositReducing", 0.6f, false, {}, "swing"}};
        scene.createObject("Body", hero)->addComponent<MeshRenderer>()->model = "character";
        axe = scene.createObject("Axe", scene.createObject("Hand", hero))->addComponent<MeshRenderer>();
        axe->model = "axe";
        axe->attachTo = MeshAttachment::RightHand;
    }

    Image shot(const char* name) {
        scene.system<SceneRenderer>().render(*renderer_, kW, kH);
        Image image;
        EXPECT_TRUE(renderer_->readPixels(image));
        std::string error;
        EXPECT_TRUE(image.savePng(std::string(ISLES_BINARY_DIR) + "/lively_" + name + ".png", &error)) << error;
        return image;
    }

    // Pixels whose colour moved by more than a little between the two pictures.
    static int changed(const Image& a, const Image& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const glm::ivec4 d = glm::abs(glm::ivec4(a.at(x, y)) - glm::ivec4(b.at(x, y)));
                if (d.r + d.g + d.b > 30) ++n;
            }
        return n;
    }

    static Services withGameModels() {
        static const ModelCatalog catalog = [] {
            ModelCatalog c;
            registerGameModels(c);
            return c;
        }();
        Services s;
        s.models = &catalog;
        return s;
    }

    LogCapture quiet;
    Scene scene{"scene", withGameModels()};
    Animator* animator = nullptr;
    MeshRenderer* axe = nullptr;

    static inline VirtualDisplay* display_ = nullptr;
    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<GlRenderer> renderer_;
    static inline std::string skipReason_;
};

TEST_F(LivelySceneShot, SwingPosesTheCharacterWithTheAxeInHand) {
    addCharacter();
    const Image rest = shot("rest");
    animator->Play("DepositReducing");
    animator->advance(0.3f); // the tool raised high, just before the strike
    const Image raised = shot("raised");
    axe->gameObject().setActive(false);
    const Image empty = shot("raised_no_axe");
    // The raised arm and leaning body change a good part of the figure; the axe is drawn in the hand.
    EXPECT_GT(changed(rest, raised), 800);
    EXPECT_GT(changed(raised, empty), 150);
}

TEST_F(LivelySceneShot, SpriteShowsItsIconFacingTheCamera) {
    Sprite wood;
    wood.name = "Wood";
    wood.width = wood.height = 128;
    GameObject* icon = scene.createObject("Icon");
    icon->transform().setPosition({0, 0.9f, 0});
    icon->addComponent<SpriteRenderer>()->sprite = &wood;
    const Image with = shot("sprite");
    icon->setActive(false);
    const Image without = shot("no_sprite");
    // The log icon is brown: many pixels where the plain backdrop was.
    int brown = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const glm::ivec4 p = with.at(x, y);
            if (p.r > p.g + 25 && p.g > p.b + 10 && p.r < 220) ++brown;
        }
    EXPECT_GT(brown, 800);
    EXPECT_GT(changed(with, without), 1500);
}

TEST_F(LivelySceneShot, ParticlesShow) {
    GameObject* o = scene.createObject("Chips");
    o->setActive(false); // authored fields are read when the object first goes live
    o->transform().setPosition({0, 0.9f, 0});
    auto* chips = o->addComponent<ParticleEmitter>();
    chips->playOnAwake = false;
    chips->startColor = {0.9f, 0.3f, 0.1f, 1.0f};
    chips->startSize = 0.2f;
    o->setActive(true);
    chips->system().setPosition(o->transform().position());
    chips->system().burst(40);
    chips->system().update(0.2f);
    const Image with = shot("particles");
    chips->setEnabled(false);
    const Image without = shot("no_particles");
    EXPECT_GT(changed(with, without), 300);
}

} // namespace
} // namespace isles
