/*
 * Checks how DrawList::build turns a RenderWorld and a Camera into what a renderer has to draw:
 * mesh batches over a shared array of instance matrices, and quad vertices cut into runs. The
 * tests fill the fixture's world with meshes, instances, quads or particles, build the list, then
 * read its batches, runs, vertices and counters directly, so no GL context is involved. Where a
 * test builds a second time with culling off, it also relies on build replacing the earlier result
 * instead of adding to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderWorld.h"

namespace isles {
namespace {

glm::mat4 at(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// Box i sits at x = i in a sub-mesh of its own. newSubMesh also runs after the last box, and the
// slot test below counts on that leaving no extra sub-mesh to draw.
MeshData cube(int subMeshes = 1) {
    MeshBuilder b;
    for (int i = 0; i < subMeshes; ++i) {
        b.box(at(float(i), 0, 0), glm::vec3(1.0f), glm::vec4(1.0f));
        if (subMeshes > 1) b.newSubMesh();
    }
    return b.build();
}

struct DrawListFixture : ::testing::Test {
    // The camera stands at z = -20 and looks along +z, so the tests put what should be seen at z =
    // 5, 25 units ahead, and what should not at z = -40, 20 units behind.
    DrawListFixture() {
        camera.setViewport(540, 1170);
        camera.setPerspective(60.0f, 0.3f, 500.0f);
        camera.setPosition({0, 0, -20});
        camera.lookAt({0, 0, 0});
        opaque = world.addMaterial({});
        Material glass;
        glass.transparent = true;
        transparent = world.addMaterial(glass);
        Material sky;
        sky.shader = ShaderKind::Sky;
        skyMat = world.addMaterial(sky);
    }
    RenderWorld world;
    Camera camera;
    DrawList list;
    MaterialId opaque, transparent, skyMat;
};

TEST_F(DrawListFixture, ThousandsOfInstancesBecomeOneBatchPerMeshAndMaterial) {
    world.setFrustumCulling(false); // about grouping only
    const MeshId meshes[] = {world.addMesh(cube()), world.addMesh(cube()), world.addMesh(cube()), world.addMesh(cube())};
    const MaterialId mats[] = {opaque, world.addMaterial({}), world.addMaterial({})};
    for (int i = 0; i < 2000; ++i) {
        // 4 and 3 share no factor, so i runs through all 12 pairs of mesh and material before
        // repeating: i = 0 gives (0, 0), i = 4 gives (0, 1), i = 8 gives (0, 2). Neighbours in the
        // order of adding never belong together, so the 12 batches can only come from regrouping.
        world.addInstance(meshes[i % 4], {mats[i % 3]}, at(float(i % 20) - 10.0f, float(i / 200) - 5.0f, 10.0f));
    }
    list.build(world, camera);
    EXPECT_EQ(list.batches.size(), 12u);
    EXPECT_EQ(list.instanceMatrices.size(), 2000u);
    EXPECT_EQ(list.drawCallCount(), 12u);
    // Batches cover the matrices back to back, and each batch's matrices are its own instances'.
    std::uint32_t next = 0;
    for (const MeshBatch& b : list.batches) {
        EXPECT_EQ(b.firstInstance, next);
        next += b.instanceCount;
    }
    // Together with the chain above, this leaves no gap, no overlap and no matrix without a batch.
    EXPECT_EQ(next, 2000u);
}

TEST_F(DrawListFixture, PassesComeOpaqueSkyTransparentAndHiddenOrBrokenInstancesAreSkipped) {
    const MeshId m = world.addMesh(cube());
    // Added in the order transparent, sky, opaque, so the expected pass order cannot come from the
    // order of adding.
    world.addInstance(m, {transparent}, at(0, 0, 5));
    world.addInstance(m, {skyMat});
    world.addInstance(m, {opaque}, at(1, 0, 5));
    world.addInstance(m, {opaque}, at(2, 0, 5), false);       // switched off
    world.addInstance(m, {MaterialId{42, 0}}, at(3, 0, 5));   // no such material
    world.addInstance(MeshId{42, 0}, {opaque}, at(4, 0, 5));  // no such mesh
    world.addInstance(m, {}, at(5, 0, 5));                    // no material slots
    list.build(world, camera);
    // An assert, since the lines below index all three batches.
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].pass, RenderPass::Opaque);
    EXPECT_EQ(list.batches[1].pass, RenderPass::Sky);
    EXPECT_EQ(list.batches[2].pass, RenderPass::Transparent);
    EXPECT_EQ(list.stats.instancesDrawn, 3u);
}

TEST_F(DrawListFixture, EachMaterialSlotDrawsItsSubMesh) {
    const MeshId two = world.addMesh(cube(2));
    const MaterialId gold = world.addMaterial({});
    world.addInstance(two, {opaque, gold}, at(0, 0, 5));
    world.addInstance(two, {gold}, at(0, 2, 5));                 // second sub-mesh has no material
    world.addInstance(two, {gold, gold, opaque}, at(0, -2, 5));  // a third slot has no sub-mesh
    list.build(world, camera);
    int slot0 = 0, slot1 = 0;
    // The conditional picks which counter to add to. Instance counts are summed, not batches,
    // because one sub-mesh with two materials is spread over two batches. Slot 0 is filled by all
    // three instances; slot 1 only by the first and the third.
    for (const MeshBatch& b : list.batches) (b.subMesh == 0 ? slot0 : slot1) += int(b.instanceCount);
    EXPECT_EQ(slot0, 3);
    EXPECT_EQ(slot1, 2);
    // A matrix is stored per instance and sub-mesh drawn, not per instance: 3 + 2 = 5 for three
    // instances.
    EXPECT_EQ(list.instanceMatrices.size(), 5u);
}

TEST_F(DrawListFixture, CullingDropsWhatTheCameraCannotSeeButNeverTheSky) {
    const MeshId m = world.addMesh(cube());
    world.addInstance(m, {opaque}, at(0, 0, 5));      // in view
    world.addInstance(m, {opaque}, at(0, 0, -40));    // behind the camera
    world.addInstance(m, {skyMat}, at(0, 0, -40));    // the sky follows the camera wherever it is
    list.build(world, camera);
    // The cube ahead and the sky. The sky stands at the very place where the opaque cube is
    // culled, so only its material can have saved it.
    EXPECT_EQ(list.stats.instancesDrawn, 2u);
    EXPECT_EQ(list.stats.instancesCulled, 1u);

    world.setFrustumCulling(false);
    list.build(world, camera);
    EXPECT_EQ(list.stats.instancesDrawn, 3u);
}

TEST_F(DrawListFixture, UiFillsClipTheQuad) {
    QuadBatch& q = world.quads();
    q.drawUi(UiQuad{Rect{10, 20, 200, 40}, {0, 0, 1, 1}, glm::vec4(1), {}, FillMode::Horizontal, 0.25f});
    q.drawUi(UiQuad{Rect{0, 0, 50, 50}, kFullUv, glm::vec4(1), {}, FillMode::Radial, 0.6f});
    q.drawUi(UiQuad{Rect{0, 0, 50, 50}, kFullUv, glm::vec4(1), {}, FillMode::Radial, 0.0f});      // empty: not drawn
    q.drawUi(UiQuad{Rect{0, 0, 50, 50}, kFullUv, glm::vec4(1), {}, FillMode::Horizontal, 7.0f});  // clamped to full
    list.build(world, camera);
    // Three quads of four vertices: the empty radial one leaves nothing behind.
    ASSERT_EQ(list.uiVertices.size(), 12u);
    const QuadVertex* bar = &list.uiVertices[0];
    EXPECT_FLOAT_EQ(bar[1].position.x, 60.0f); // 10 + 200 * 0.25
    EXPECT_FLOAT_EQ(bar[1].uv.x, 0.25f);
    // A horizontal fill is done in the geometry, by moving the right edge and its u together, so
    // the vertices carry no fill for the shader.
    EXPECT_EQ(bar[0].fill, glm::vec2(0.0f));
    // Vertex 4 is the first corner of the second quad. A radial fill travels in the vertices
    // instead, as (1, amount).
    EXPECT_EQ(list.uiVertices[4].fill, glm::vec2(1.0f, 0.6f));
    // Vertex 9 is corner 1 of the third quad drawn, the clamped one: 0 + 50 * 1 = 50, where an
    // unclamped 7 would give 350.
    EXPECT_FLOAT_EQ(list.uiVertices[9].position.x, 50.0f);
    EXPECT_EQ(list.uiRuns.size(), 1u);
}

TEST_F(DrawListFixture, OfALargeMeshEachInstanceDrawsOnlyItsClustersInView) {
    // A floor of 600 boxes, 120 units wide, with the camera low over one end looking along it.
    MeshBuilder b;
    // 60 columns by 10 rows, 2 units apart: the box centres span x from -60 to 58 and z from -10
    // to 8.
    for (int i = 0; i < 600; ++i)
        b.box(at(float(i % 60) * 2.0f - 60.0f, 0, float(i / 60) * 2.0f - 10.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    const MeshId floor = world.addMesh(b.build());
    const MeshEntry& entry = *world.mesh(floor);
    // The rest of the test means nothing unless addMesh has split the floor into clusters.
    ASSERT_FALSE(entry.clusters.empty());
    world.addInstance(floor, {opaque});
    world.addInstance(floor, {opaque}, at(0, 0, -400)); // behind the camera: culled whole
    world.addInstance(floor, {opaque}, at(10, 0, 60));  // further on, its left end in view
    camera.setPosition({-58, 3, -14});
    camera.lookAt({-58, 0, 10});
    list.build(world, camera);
    EXPECT_EQ(list.stats.instancesCulled, 1u);
    EXPECT_GT(list.stats.clustersCulled, 0u);
    // One matrix for each of the two instances left, however many index ranges it draws. The loop
    // below relies on this: firstInstance == k picks out the batches of instance k.
    ASSERT_EQ(list.instanceMatrices.size(), 2u);
    const glm::mat4 vp = camera.viewProjection();
    for (std::uint32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("instance " + std::to_string(k));
        std::uint32_t drawnIndices = 0;
        // Here i is a position in the index array, not a vertex number; a face counts as drawn if
        // its first index lies in a range of this instance.
        auto drawnFace = [&](std::uint32_t i) {
            for (const MeshBatch& batch : list.batches)
                if (batch.firstInstance == k && i >= batch.firstIndex && i < batch.firstIndex + batch.indexCount) return true;
            return false;
        };
        for (const MeshBatch& batch : list.batches) {
            if (batch.firstInstance != k) continue;
            EXPECT_EQ(batch.instanceCount, 1u);
            drawnIndices += batch.indexCount;
        }
        EXPECT_GT(drawnIndices, 0u);
        // The upper bound matters as much as the face check below, which would also pass if the
        // whole mesh were drawn.
        EXPECT_LT(drawnIndices, entry.data.indices.size() / 2);
        // Every face with a corner in view is drawn.
        const glm::mat4 m = vp * list.instanceMatrices[k];
        for (std::uint32_t i = 0; i < entry.data.indices.size(); i += 3) {
            bool inView = false;
            for (std::uint32_t c = 0; c < 3; ++c) {
                const glm::vec4 p = m * glm::vec4(entry.data.vertices[entry.data.indices[i + c]].position, 1.0f);
                // A corner is in view when its clip coordinates x, y and z all lie within -w to w.
                // The w > 0 test comes first to leave out points behind the camera.
                inView = inView || (p.w > 0 && glm::all(glm::lessThanEqual(glm::abs(glm::vec3(p)), glm::vec3(p.w))));
            }
            if (inView) {
                EXPECT_TRUE(drawnFace(i)) << "face " << i / 3;
            }
        }
    }
    // Without culling the mesh is one call over all of it for every instance.
    world.setFrustumCulling(false);
    list.build(world, camera);
    ASSERT_EQ(list.batches.size(), 1u);
    // All three instances share the call again, even the one behind the camera.
    EXPECT_EQ(list.batches[0].instanceCount, 3u);
    EXPECT_EQ(list.batches[0].firstIndex, 0u);
    EXPECT_EQ(list.batches[0].indexCount, entry.data.indices.size());
}

TEST_F(DrawListFixture, QuadRunsBreakOnlyWhereClippingChangesOrTheirTextureSlotsRunOut) {
    const TextureId font = world.addTexture(Image(8, 8));
    QuadBatch& q = world.quads();
    for (int i = 0; i < 5; ++i) q.drawQuad(Rect{float(i), 0, 1, 1}, kFullUv, glm::vec4(1), font);
    q.drawQuad(Rect{0, 0, 4, 4}, kFullUv, glm::vec4(1));        // plain colour: a second slot
    q.drawQuad(Rect{1, 0, 1, 1}, kFullUv, glm::vec4(1), font);  // the font's slot again
    q.setScissor({0, 0, 100, 100});
    q.drawQuad(Rect{0, 0, 4, 4}, kFullUv, glm::vec4(1));
    q.drawQuad(Rect{0, 0, 4, 4}, kFullUv, glm::vec4(1));
    q.clearScissor();
    // More pictures than one run has slots for, in the order given.
    std::vector<TextureId> pictures;
    // One texture more than a run can hold, all different, so the last one must overflow.
    for (std::size_t i = 0; i < kQuadTextureSlots + 1; ++i) {
        pictures.push_back(world.addTexture(Image(2, 2)));
        q.drawQuad(Rect{float(i), 0, 1, 1}, kFullUv, glm::vec4(1), pictures.back());
    }
    list.build(world, camera);
    // 7 quads before the clipping, 2 under it, kQuadTextureSlots pictures after it, and 1 left
    // over.
    ASSERT_EQ(list.uiRuns.size(), 4u);
    const QuadRun& first = list.uiRuns[0];
    EXPECT_EQ(first.quadCount, 7u);
    ASSERT_EQ(first.textureCount, 2u);
    EXPECT_EQ(first.textures[0].texture, font);
    // Untextured quads take a slot too, held by an invalid texture id.
    EXPECT_FALSE(first.textures[1].texture.valid());
    // Five font quads in slot 0, the plain one in slot 1, then the font again, which must find
    // slot 0 instead of taking a third.
    const float slots[] = {0, 0, 0, 0, 0, 1, 0};
    for (std::size_t quad = 0; quad < 7; ++quad)
        for (std::size_t v = 0; v < 4; ++v) EXPECT_EQ(list.uiVertices[quad * 4 + v].slot, slots[quad]) << quad;
    EXPECT_TRUE(list.uiRuns[1].scissor);
    EXPECT_EQ(list.uiRuns[1].quadCount, 2u);
    EXPECT_EQ(list.uiRuns[1].firstQuad, 7u);
    // The pictures after the clipping fill a run of their own; the one too many starts another.
    EXPECT_FALSE(list.uiRuns[2].scissor);
    EXPECT_EQ(list.uiRuns[2].textureCount, kQuadTextureSlots);
    EXPECT_EQ(list.uiRuns[2].quadCount, kQuadTextureSlots);
    EXPECT_EQ(list.uiRuns[3].firstQuad, 9u + kQuadTextureSlots);
    EXPECT_EQ(list.uiRuns[3].textures[0].texture, pictures.back());
    // Slots are numbered afresh in each run, so the picture that did not fit gets slot 0 of the
    // new one.
    EXPECT_EQ(list.uiVertices.back().slot, 0.0f);
    EXPECT_EQ(list.drawCallCount(), 4u);
}

TEST_F(DrawListFixture, BillboardsAndParticlesFaceTheCameraInOneRun) {
    // Off every axis, so a quad left in the world's xy plane would fail the checks below.
    camera.setPosition({8, 10, -6});
    camera.lookAt({0, 0, 4});
    ParticleSettings s;
    // With no emission the bursts alone decide the count: 10 + 5 = 15.
    s.emissionRate = 0;
    // This pointer is used after the second system is added, so the world must keep a system in
    // place when another joins it.
    ParticleSystem* a = world.particleSystem(world.addParticleSystem(s));
    ParticleSystem* b = world.particleSystem(world.addParticleSystem(s));
    a->burst(10);
    b->burst(5);
    world.quads().drawBillboard({0, 2, 4}, Rect{-0.5f, -0.5f, 1, 1}, kFullUv, glm::vec4(1));
    list.build(world, camera);
    EXPECT_EQ(list.stats.particles, 15u);
    ASSERT_EQ(list.worldRuns.size(), 1u); // particles share the dot, the billboard is white: two slots
    EXPECT_EQ(list.worldRuns[0].quadCount, 16u);
    ASSERT_EQ(list.worldRuns[0].textureCount, 2u);
    EXPECT_TRUE(list.worldRuns[0].textures[0].particle);
    EXPECT_FALSE(list.worldRuns[0].textures[1].particle);
    // The 15 particle quads come first, four vertices each, so the billboard starts at vertex 60.
    EXPECT_EQ(list.worldVertices[15 * 4].slot, 1.0f);
    const QuadVertex* bb = &list.worldVertices[15 * 4];
    const glm::vec3 edge1 = bb[1].position - bb[0].position, edge2 = bb[3].position - bb[0].position;
    // Corner 0 to 1 is the width, corner 0 to 3 the height. Both at right angles to the view
    // direction means the quad faces the camera; the height's length of 1 along the camera's up
    // shows it upright and at the size given.
    EXPECT_NEAR(glm::dot(edge1, camera.forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(edge2, camera.forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(edge2, camera.up()), 1.0f, 1e-5f);
}

} // namespace
} // namespace isles
