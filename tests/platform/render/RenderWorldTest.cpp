/*
 * Checks how a render world hands out handles and keeps the data behind them, and that the null
 * renderer uses up a frame without drawing. Meshes, materials and textures are added first, since
 * instances refer to them by handle. Later calls then change or look up the stored values, and a
 * handle that does not match gives false or a null pointer instead of reaching another entry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/camera/Camera.h"

namespace isles {
namespace {

MeshData cube() {
    MeshBuilder b;
    b.box(glm::mat4(1.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    return b.build();
}

glm::mat4 at(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

TEST(RenderWorld, InstanceHandlesSurviveOtherRemovalsAndGoStaleOnTheirOwn) {
    RenderWorld w;
    const MeshId mesh = w.addMesh(cube());
    const MaterialId mat = w.addMaterial({});
    const InstanceId a = w.addInstance(mesh, {mat}, at(1, 0, 0));
    const InstanceId b = w.addInstance(mesh, {mat}, at(2, 0, 0));
    const InstanceId c = w.addInstance(mesh, {mat}, at(3, 0, 0));

    EXPECT_TRUE(w.removeInstance(a)); // moves the last value into the hole
    // Values may move in storage on a removal, so a handle has to be resolved through the world
    // again; a kept instance pointer could end up showing another instance.
    EXPECT_EQ(w.instance(b)->world[3].x, 2.0f);
    EXPECT_EQ(w.instance(c)->world[3].x, 3.0f);

    // The freed slot is reused, but the old handle does not reach the new instance.
    const InstanceId d = w.addInstance(mesh, {mat}, at(4, 0, 0));
    // Both handles share an index, so the refusals below must come from the rest of the handle.
    EXPECT_EQ(d.index, a.index);
    EXPECT_FALSE(w.contains(a));
    EXPECT_FALSE(w.setVisible(a, false));
    EXPECT_FALSE(w.removeInstance(a));
    EXPECT_TRUE(w.isVisible(d));
    // A default handle names no instance and is refused in the same way.
    EXPECT_FALSE(w.setTransform(InstanceId{}, glm::mat4(1.0f)));
    EXPECT_EQ(w.instanceCount(), 3u);
}

TEST(RenderWorld, GlobalValuesAreKeptByNameInFirstSetOrder) {
    RenderWorld w;
    EXPECT_FALSE(w.global("_SunDirection").has_value());
    w.setGlobalVector("_SunDirection", {0, 1, 0, 0});
    w.setGlobalColor("_Directional", {1, 0.9f, 0.8f, 1});
    w.setGlobalFloat("_Off", 2.5f);
    // Setting a known name again overwrites it in place, so the count stays 3 and the entry keeps
    // index 0.
    w.setGlobalVector("_SunDirection", {0, 0.5f, 0.5f, 0});
    ASSERT_EQ(w.globals().size(), 3u);
    EXPECT_EQ(w.globals()[0].name, "_SunDirection");
    EXPECT_EQ(*w.global("_SunDirection"), glm::vec4(0, 0.5f, 0.5f, 0));
    // A float is stored in x with the other components zero.
    EXPECT_EQ(*w.global("_Off"), glm::vec4(2.5f, 0, 0, 0));
    EXPECT_EQ(w.globals()[1].kind, GlobalValue::Kind::Color);
}

TEST(RenderWorld, SharedMaterialChangesReachEveryUser) {
    RenderWorld w;
    Material water;
    water.shader = ShaderKind::Water;
    const MaterialId id = w.addMaterial(water);
    w.material(id)->mainTextureOffset += glm::vec2(0.25f, -0.5f);
    EXPECT_EQ(w.material(id)->mainTextureOffset, glm::vec2(0.25f, -0.5f));
    EXPECT_EQ(w.material(MaterialId{}), nullptr);

    const TextureId t = w.addTexture(Image(2, 2));
    // The number is copied out, because the update changes the version held by the world.
    const std::uint32_t before = w.texture(t)->version;
    EXPECT_TRUE(w.updateTexture(t, Image(4, 4)));
    EXPECT_GT(w.texture(t)->version, before);
    // Index 99 is out of range in a world with one texture.
    EXPECT_FALSE(w.updateTexture(TextureId{99, 0}, Image(1, 1)));
}

TEST(NullRenderer, DrawsNothingAndDropsTheFramesQuads) {
    RenderWorld w;
    Camera cam;
    NullRenderer r;
    // Queued before rendering, so the empty list afterwards shows that render cleared it.
    w.quads().drawQuad(Rect{0, 0, 10, 10}, kFullUv, glm::vec4(1.0f));
    r.render(w, cam);
    EXPECT_TRUE(w.quads().screenQuads().empty());
    Image img;
    EXPECT_FALSE(r.readPixels(img));
    EXPECT_FALSE(r.drawsAnything());
}

} // namespace
} // namespace isles
