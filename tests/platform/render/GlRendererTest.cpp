// Draws a small scene with the real GL renderer into an offscreen frame and looks at the
// picture. Needs an X display: uses DISPLAY when it works, else starts its own Xvfb, else skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/EnvironmentMeshes.h"
#include "platform/render/MeshBuilder.h"
#include "platform/window/VirtualDisplay.h"
#include "platform/window/Window.h"

namespace isles {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 585;
// A radial fill of three quarters in the bottom-left corner: everything but the top-left quarter.
constexpr Rect kDial{10, 10, 80, 80};
// Two pictures beside it, drawn in the same call as the dial.
constexpr Rect kLeftPicture{110, 10, 40, 40}, kRightPicture{160, 10, 40, 40};
const glm::u8vec4 kLeftColor{40, 200, 60, 255}, kRightColor{50, 70, 230, 255};

glm::mat4 place(const glm::vec3& p, float yaw = 0.0f, float scale = 1.0f) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(yaw), glm::vec3(0, 1, 0)),
                      glm::vec3(scale));
}

struct UiPictures {
    TextureId left, right;
};

UiPictures buildScene(RenderWorld& world, Camera& camera) {
    Material sky;
    sky.shader = ShaderKind::Sky;
    sky.color = {0.33f, 0.60f, 0.93f, 1.0f};
    sky.secondaryColor = {0.76f, 0.88f, 0.98f, 1.0f};
    world.addInstance(world.addMesh(models::skyDome()), {world.addMaterial(sky)});
    const MaterialId lit = world.addMaterial({});
    // A grass slab, a trunk with a crown and a figure in a warm shirt.
    const glm::vec4 grass{0.51f, 0.72f, 0.38f, 1}, bark{0.55f, 0.38f, 0.25f, 1}, leaves{0.33f, 0.64f, 0.33f, 1};
    const glm::vec4 shirt{0.96f, 0.56f, 0.32f, 1}, skin{0.99f, 0.80f, 0.66f, 1};
    MeshBuilder ground, tree, figure;
    ground.box(place({0, -0.5f, 0}), {10, 1, 10}, grass);
    tree.box(place({0, 0.8f, 0}), {0.4f, 1.6f, 0.4f}, bark);
    tree.prism(place({0, 1.4f, 0}), 8, 1.2f, 0.1f, 2.0f, leaves, leaves);
    figure.box(place({0, 0.45f, 0}), {0.4f, 0.9f, 0.3f}, shirt);
    figure.box(place({0, 1.1f, 0}), {0.45f, 0.45f, 0.45f}, skin);
    world.addInstance(world.addMesh(ground.build()), {lit});
    world.addInstance(world.addMesh(tree.build()), {lit}, place({-2.2f, 0, 3.0f}));
    world.addInstance(world.addMesh(figure.build()), {lit}, place({1.4f, 0, -1.0f}, 200.0f, 1.4f));

    DirectionalLight sun;
    sun.rotation = glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0)) *
                   glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
    sun.intensity = 0.75f;
    world.setDirectionalLight(sun);
    world.setAmbient({{0.50f, 0.56f, 0.64f}, {0.38f, 0.36f, 0.33f}});
    world.setFog({true, glm::vec3(sky.secondaryColor), 40.0f, 150.0f});
    world.setGlobalVector("_SunDirection", glm::vec4(sun.toSun(), 0.0f));
    world.setGlobalColor("_Directional", sun.color);
    world.setGlobalVector("_Off", glm::vec4(0.0f));

    camera.setViewport(kWidth, kHeight);
    camera.setPerspective(60.0f, 0.3f, 300.0f);
    camera.setPosition({0.0f, 6.0f, -12.0f});
    camera.lookAt({0.0f, 0.5f, 0.0f});
    return {world.addTexture(Image(4, 4, kLeftColor), {false, true}), world.addTexture(Image(4, 4, kRightColor))};
}

void addUi(RenderWorld& world, const UiPictures& pictures) {
    world.quads().drawUi(UiQuad{kDial, kFullUv, {0.9f, 0.1f, 0.1f, 1.0f}, {}, FillMode::Radial, 0.75f});
    world.quads().drawQuad(kLeftPicture, kFullUv, glm::vec4(1.0f), pictures.left);
    world.quads().drawQuad(kRightPicture, kFullUv, glm::vec4(1.0f), pictures.right);
}

struct Picture {
    Image image;
    RenderStats stats;
};

struct OffscreenRenderer {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer; // null with the reason in the error when GL is missing
};

OffscreenRenderer openRenderer(bool desktopGl, std::string* error) {
    OffscreenRenderer gl;
    WindowSettings ws;
    ws.width = kWidth;
    ws.height = kHeight;
    ws.hidden = true;
    ws.vsync = false;
    ws.samples = 0; // the offscreen frame is multisampled by the renderer
    ws.forceDesktopGl = desktopGl;
    gl.window = Window::create(ws, error);
    if (!gl.window) return gl;
    RendererSettings rs;
    rs.desktopGl = gl.window->flavour() == GlFlavour::Desktop33;
    rs.offscreen = true;
    gl.renderer = GlRenderer::create(rs, error);
    return gl;
}

// Renders the scene on a fresh hidden window; empty image with the reason when GL is missing.
Picture renderScene(bool desktopGl, std::string* error) {
    OffscreenRenderer gl = openRenderer(desktopGl, error);
    GlRenderer* renderer = gl.renderer.get();
    if (!renderer) return {};
    RenderWorld world;
    Camera camera;
    const UiPictures pictures = buildScene(world, camera);
    Picture pic;
    for (int frame = 0; frame < 2; ++frame) { // the second frame reuses what the first uploaded
        addUi(world, pictures);
        renderer->render(world, camera);
    }
    if (!renderer->readPixels(pic.image)) *error = "cannot read the frame back";
    pic.stats = renderer->stats();
    return pic;
}

glm::vec3 average(const Image& img, int x0, int y0, int w, int h) {
    glm::vec3 sum(0.0f);
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) sum += glm::vec3(img.at(x, y)) / 255.0f;
    }
    return sum / float(w * h);
}

// Image rows run from the top; the UI works from the bottom.
glm::vec3 uiPixel(const Image& img, float x, float y) { return glm::vec3(img.at(int(x), img.height - 1 - int(y))) / 255.0f; }

TEST(GlRenderer, DrawsASunnyIslandSceneOffscreen) {
    LogCapture quiet;
    VirtualDisplay display;
    std::string error;
    if (!display.ensure(&error)) GTEST_SKIP() << "no display and no Xvfb: " << error;
    Picture es = renderScene(false, &error);
    if (es.image.empty() && !display.ownsServer()) {
        // The display we were given does not do GL; try one of our own.
        if (!display.start(&error)) GTEST_SKIP() << "DISPLAY does not do GL and Xvfb cannot start: " << error;
        es = renderScene(false, &error);
    }
    ASSERT_FALSE(es.image.empty()) << error;
    const std::string path = std::string(ISLES_BINARY_DIR) + "/render_island.png";
    ASSERT_TRUE(es.image.savePng(path, &error)) << error;
    const Image& img = es.image;
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);

    const glm::vec3 sky = average(img, 0, 0, kWidth, 8);
    EXPECT_GT(sky.b, sky.r + 0.1f) << "the top rows should be blue sky";
    EXPECT_GT(sky.b, sky.g);

    const glm::vec3 ground = average(img, kWidth / 2 - 4, kHeight / 2 - 4, 8, 8);
    EXPECT_GT(ground.g, ground.r + 0.1f) << "the middle should be grass";
    EXPECT_GT(ground.g, ground.b + 0.1f);

    // The tree trunk, the figure's shirt and skin: warm pixels that neither sky nor grass have.
    int warm = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::u8vec4 p = img.at(x, y);
            if (p.r > p.g + 20 && p.r > p.b + 20 && !(p.r > 200 && p.g < 60)) warm++;
        }
    }
    EXPECT_GT(warm, 300);

    // The radial fill sweeps clockwise from twelve o'clock: three quarters leave the top-left out.
    const glm::vec3 red{0.9f, 0.1f, 0.1f};
    EXPECT_LT(glm::length(uiPixel(img, kDial.x + 60, kDial.y + 60) - red), 0.05f); // top right
    EXPECT_LT(glm::length(uiPixel(img, kDial.x + 20, kDial.y + 20) - red), 0.05f); // bottom left
    EXPECT_GT(glm::length(uiPixel(img, kDial.x + 20, kDial.y + 60) - red), 0.3f);  // top left: the scene

    // Each picture shows its own texture, though they share one call with the plain dial.
    const auto centre = [&](const Rect& r) { return uiPixel(img, r.x + r.width / 2, r.y + r.height / 2); };
    EXPECT_LT(glm::length(centre(kLeftPicture) - glm::vec3(kLeftColor) / 255.0f), 0.02f);
    EXPECT_LT(glm::length(centre(kRightPicture) - glm::vec3(kRightColor) / 255.0f), 0.02f);

    // Sky, ground, tree, figure (four batches) and the UI.
    EXPECT_EQ(es.stats.drawCalls, 5u);

    // The same shaders on a desktop GL 3.3 core context draw the same picture.
    Picture desktop = renderScene(true, &error);
    if (desktop.image.empty()) {
        std::cout << "desktop GL fallback not checked: " << error << "\n";
        return;
    }
    ASSERT_EQ(desktop.image.pixels.size(), img.pixels.size());
    double diff = 0.0;
    for (std::size_t i = 0; i < img.pixels.size(); ++i) diff += std::abs(int(img.pixels[i]) - int(desktop.image.pixels[i]));
    EXPECT_LT(diff / double(img.pixels.size()), 2.0);
}

// The frame's quads go up in pieces into a store that grows with them: every quad of a list that
// fills several pieces, and ends inside one, shows in its own colour, frame after frame.
TEST(GlRenderer, EveryQuadOfALongUiListReachesTheScreenAsTheListGrows) {
    LogCapture quiet;
    VirtualDisplay display;
    std::string error;
    if (!display.ensure(&error)) GTEST_SKIP() << "no display and no Xvfb: " << error;
    OffscreenRenderer gl = openRenderer(false, &error);
    if (!gl.renderer) GTEST_SKIP() << "no GL: " << error;
    RenderWorld world;
    Camera camera;
    camera.setViewport(kWidth, kHeight);
    constexpr int kCell = 18, kPerRow = kWidth / kCell;
    const auto colorOf = [](int i) {
        const int r = 40 + i * 37 % 200, g = 40 + i * 71 % 200, b = 40 + i * 113 % 200;
        return glm::vec4(float(r), float(g), float(b), 255.0f) / 255.0f;
    };
    for (int count : {37, 150, 90}) {
        for (int i = 0; i < count; ++i) {
            const Rect cell{float(i % kPerRow * kCell), float(i / kPerRow * kCell), float(kCell), float(kCell)};
            world.quads().drawQuad(cell, kFullUv, colorOf(i));
        }
        gl.renderer->render(world, camera);
        Image img;
        ASSERT_TRUE(gl.renderer->readPixels(img));
        int wrong = 0;
        for (int i = 0; i < count; ++i) {
            const float x = float(i % kPerRow * kCell + kCell / 2), y = float(i / kPerRow * kCell + kCell / 2);
            const glm::vec3 seen = uiPixel(img, x, y);
            if (glm::length(seen - glm::vec3(colorOf(i))) > 0.02f) wrong++;
        }
        EXPECT_EQ(wrong, 0) << "of " << count << " quads";
    }
}

} // namespace
} // namespace isles
