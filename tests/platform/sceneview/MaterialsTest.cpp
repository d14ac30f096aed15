// What a renderer is drawn with: renderers of one colour share a material (so equal models batch),
// a material from scene data is shared by everyone who names it and follows changes made to it, and
// a scene look can leave the sky to the scene.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneLook.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/sceneview/ShaderGlobals.h"
#include "TestModels.h"

namespace isles {
namespace {

constexpr int kW = 200, kH = 400;

struct MaterialsTest : ::testing::Test {
    Scene scene{"scene", test::withTestModels()};
    SceneRenderer& sr = scene.system<SceneRenderer>();

    MeshRenderer* model(const char* name, glm::vec4 color = glm::vec4(1)) {
        auto* r = scene.createObject(name)->addComponent<MeshRenderer>();
        r->model = "tree";
        r->color = color;
        sr.sync(kW, kH);
        return r;
    }
    const Material& drawnWith(const MeshRenderer& r) {
        return *sr.world().material(sr.world().instance(SceneRenderer::instanceOf(r))->materials[0]);
    }
    MaterialId materialId(const MeshRenderer& r) {
        return sr.world().instance(SceneRenderer::instanceOf(r))->materials[0];
    }
};

TEST_F(MaterialsTest, RenderersOfOneColourShareAMaterialAndARecolouredOneMovesToItsOwn) {
    MeshRenderer* a = model("A");
    MeshRenderer* b = model("B");
    MeshRenderer* red = model("Red", {1, 0, 0, 1});
    EXPECT_EQ(materialId(*a), materialId(*b));
    EXPECT_NE(materialId(*a), materialId(*red));
    b->color = {1, 0, 0, 1};
    sr.sync(kW, kH);
    EXPECT_EQ(materialId(*b), materialId(*red));
    EXPECT_EQ(drawnWith(*a).color, glm::vec4(1));  // the others keep theirs
}

TEST_F(MaterialsTest, AMaterialFromSceneDataIsSharedAndFollowsChangesMadeToIt) {
    RenderMaterial water;
    water.shader = ShaderKind::Water;
    water.color = {0, 0.5f, 1, 1};
    water.texture = "water";
    MeshRenderer* a = model("A");
    MeshRenderer* b = model("B");
    a->material = &water;
    b->material = &water;
    sr.sync(kW, kH);
    EXPECT_EQ(materialId(*a), materialId(*b));
    EXPECT_EQ(drawnWith(*a).shader, ShaderKind::Water);
    EXPECT_TRUE(drawnWith(*a).mainTexture);
    water.mainTextureOffset = {0.25f, -0.5f};
    sr.sync(kW, kH);
    EXPECT_EQ(drawnWith(*b).mainTextureOffset, glm::vec2(0.25f, -0.5f));
    a->material = nullptr;  // back to its own colour
    sr.sync(kW, kH);
    EXPECT_EQ(drawnWith(*a).shader, ShaderKind::Lit);
}

TEST_F(MaterialsTest, ALookWithoutSkyLeavesItToTheSceneAndTheGamesShaderValuesWin) {
    EXPECT_TRUE(sr.skyInstance());
    auto* look = scene.createObject("Look")->addComponent<SceneLook>();
    look->setEnabled(false);
    look->sky = false;
    look->setEnabled(true);
    sr.sync(kW, kH);
    EXPECT_FALSE(sr.skyInstance());
    scene.system<ShaderGlobals>().setGlobalVector("_SunDirection", {0, 1, 0, 0});
    sr.sync(kW, kH);
    EXPECT_EQ(*sr.world().global("_SunDirection"), glm::vec4(0, 1, 0, 0));
}

} // namespace
} // namespace isles
