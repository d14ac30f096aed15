/*
 * Builds a fixed island scene in a RenderWorld, then advances it frame by frame. The build step
 * registers materials, meshes and particle systems, places instances by the ids it gets back, and
 * sets light, fog and camera. It returns the ids that the frame step looks up, so it has to run
 * first and on the same world. The frame step drifts the water, runs the particles, updates shader
 * globals and queues the HUD quads before the caller renders.
 */
#include "ShowcaseScene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/models/Models.h"
#include "platform/render/EnvironmentMeshes.h"

namespace isles::demo {
namespace {

// Matrices apply right to left: the model is scaled, then yawed about its own origin, then moved
// to p, so neither scale nor yaw shifts its position.
glm::mat4 place(const glm::vec3& p, float yawDegrees = 0.0f, float scale = 1.0f) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(yawDegrees), glm::vec3(0, 1, 0)),
                      glm::vec3(scale));
}

} // namespace

// The turn about z acts first, then x, then y, because a quaternion product applies its right-hand
// factor first. Swapping factors changes the result whenever more than one angle is non-zero.
glm::quat eulerDegrees(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

Showcase buildShowcase(RenderWorld& world, Camera& camera, int width, int height) {
    Showcase show;
    Material lit;
    // One default material serves the tiles, props, buildings and figures, so a change to it
    // reaches them all.
    const MaterialId ground = world.addMaterial(lit);

    Material sky;
    sky.shader = ShaderKind::Sky;
    sky.color = {0.33f, 0.60f, 0.93f, 1.0f};
    sky.secondaryColor = {0.76f, 0.88f, 0.98f, 1.0f};
    const MaterialId skyMat = world.addMaterial(sky);
    world.addInstance(world.addMesh(models::skyDome()), {skyMat});

    Material water;
    water.shader = ShaderKind::Water;
    water.color = {0.36f, 0.82f, 0.86f, 0.88f};
    water.secondaryColor = {0.14f, 0.52f, 0.74f, 1.0f};
    water.transparent = true;
    water.mainTexture = world.addTexture(models::waterTexture());
    // Kept in the result because stepShowcase scrolls this material's texture offset.
    show.water = world.addMaterial(water);
    world.addInstance(world.addMesh(models::waterPlane(600.0f, 30, 9.0f)), {show.water}, place({0, -0.3f, 0}));

    const MeshId tile = world.addMesh(models::islandTile(1));
    const MeshId tile2 = world.addMesh(models::islandTile(2));
    const glm::ivec2 tiles[] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {-1, 2}};
    int n = 0;
    // Grid cells are 10 units apart, so {1, 2} lands at x = 10, z = 20. Even positions in the list
    // take tile2 and odd ones tile, so reordering it changes which variant a cell gets.
    for (glm::ivec2 t : tiles) world.addInstance(n++ % 2 ? tile : tile2, {ground}, place({t.x * 10.0f, 0, t.y * 10.0f}));

    const MeshId pine = world.addMesh(models::tree(1, models::TreeStyle::Pine));
    const MeshId pine2 = world.addMesh(models::tree(4, models::TreeStyle::Pine));
    const MeshId round = world.addMesh(models::tree(2, models::TreeStyle::Round));
    const glm::vec3 trees[] = {{1.8f, 0, -10.5f}, {-3.2f, 0, -8.0f}, {-8, 0, 5},  {-11, 0, 16}, {-6, 0, 20},
                               {-1, 0, 23},       {4, 0, 22},        {10, 0, 20}, {12, 0, 4},   {-12, 0, -2},
                               {2.5f, 0, 17},     {-3, 0, 14}};
    n = 0;
    for (const glm::vec3& p : trees) {
        // The list index drives all the variation, with no random source: tree 5 gets pine2, a yaw
        // of 235 degrees and a scale of 1.01.
        const MeshId m = n % 3 == 0 ? round : (n % 3 == 1 ? pine : pine2);
        world.addInstance(m, {ground}, place(p, float(n * 47), 0.95f + 0.06f * float(n % 4)));
        n++;
    }
    const MeshId rock = world.addMesh(models::rock(3));
    const MeshId rock2 = world.addMesh(models::rock(8));
    world.addInstance(rock, {ground}, place({5.5f, 0, 6.5f}, 40.0f));
    world.addInstance(rock2, {ground}, place({8.0f, 0, 9.0f}, 160.0f, 0.8f));
    world.addInstance(rock2, {ground}, place({-6.5f, 0, -2.0f}, 10.0f, 0.7f));

    world.addInstance(world.addMesh(models::sawmill()), {ground}, place({-6.5f, 0, 2.5f}, 30.0f));
    world.addInstance(world.addMesh(models::stoneMine()), {ground}, place({8, 0, 15}, -25.0f));
    world.addInstance(world.addMesh(models::marketStall()), {ground}, place({4.2f, 0, -4.0f}, -35.0f));
    world.addInstance(world.addMesh(models::storage()), {ground}, place({-5.5f, 0, 11}, 25.0f));
    world.addInstance(world.addMesh(models::buildSite()), {ground}, place({0.5f, 0, 3.0f}));

    const models::CharacterModel hero = models::character();
    world.addInstance(world.addMesh(models::characterPosed(hero, models::Tool::Axe, 35.0f)), {ground},
                      place({0.0f, 0, -12.6f}, 40.0f, 1.3f));
    models::CharacterColors workerColors{{0.45f, 0.70f, 0.90f, 1}, {0.40f, 0.34f, 0.30f, 1}, {0.20f, 0.16f, 0.14f, 1}};
    world.addInstance(world.addMesh(models::characterPosed(models::character(workerColors), models::Tool::Pickaxe, 60.0f)),
                      {ground}, place({3.8f, 0, 4.8f}, 40.0f, 1.3f));
    Material shadow;
    shadow.shader = ShaderKind::Unlit;
    shadow.color = {0, 0, 0, 0.22f};
    shadow.transparent = true;
    const MaterialId shadowMat = world.addMaterial(shadow);
    const MeshId blob = world.addMesh(models::blobShadow(0.55f));
    // The blobs repeat the x and z of the two figures, so moving a figure means moving its blob
    // too. The 0.01 lift keeps them off the y = 0 plane, where coplanar faces would flicker.
    world.addInstance(blob, {shadowMat}, place({0.0f, 0.01f, -12.6f}));
    world.addInstance(blob, {shadowMat}, place({3.8f, 0.01f, 4.8f}));

    const MeshId log = world.addMesh(models::logPiece());
    const MeshId stone = world.addMesh(models::stoneChunk(5));
    const MeshId coin = world.addMesh(models::coin());
    const glm::vec3 logs[] = {{-1.2f, 0.15f, -12.0f}, {-0.6f, 0.15f, -11.2f}, {0.9f, 0.15f, -12.2f}};
    n = 0;
    for (const glm::vec3& p : logs) world.addInstance(log, {ground}, place(p, float(n++ * 70)));
    for (int i = 0; i < 3; ++i) world.addInstance(stone, {ground}, place({4.6f + 0.45f * float(i), 0.15f, 6.0f}));
    for (int i = 0; i < 3; ++i) {
        world.addInstance(coin, {ground}, place({2.6f + 0.55f * float(i), 0.5f, -5.6f + 0.2f * float(i)}, -20.0f));
    }

    ParticleSettings dust;
    dust.startColor = {0.93f, 0.88f, 0.78f, 0.8f};
    // Same colour as the start but with zero alpha, so the puffs fade out without changing hue.
    dust.endColor = {0.93f, 0.88f, 0.78f, 0.0f};
    dust.gravity = {0, 0.4f, 0};
    dust.startSpeed = 0.6f;
    dust.spreadDegrees = 70.0f;
    dust.startSize = 0.35f;
    dust.endSize = 0.6f;
    dust.emissionRate = 14.0f;
    show.dust = world.addParticleSystem(dust);
    world.particleSystem(show.dust)->setPosition({0.0f, 0.1f, -13.0f});
    world.particleSystem(show.dust)->play();
    ParticleSettings chips;
    chips.startColor = {0.95f, 0.82f, 0.58f, 1.0f};
    chips.endColor = {0.80f, 0.62f, 0.40f, 0.6f};
    chips.startSpeed = 4.0f;
    chips.spreadDegrees = 50.0f;
    chips.startSize = 0.16f;
    chips.endSize = 0.12f;
    // No steady emission: these particles come from the bursts that stepShowcase fires.
    chips.emissionRate = 0.0f;
    chips.lifetime = 0.8f;
    show.chips = world.addParticleSystem(chips);
    world.particleSystem(show.chips)->setPosition({1.5f, 1.0f, -10.9f});
    world.particleSystem(show.chips)->play();

    DirectionalLight sun;
    sun.rotation = eulerDegrees(50.0f, -35.0f, 0.0f);
    sun.color = {1.0f, 0.95f, 0.85f, 1.0f};
    sun.intensity = 0.75f;
    world.setDirectionalLight(sun);
    world.setAmbient({{0.50f, 0.56f, 0.64f}, {0.38f, 0.36f, 0.33f}});
    // The fog reuses the sky's secondary colour, so distant geometry fades toward a tint the sky
    // also has.
    world.setFog({true, glm::vec3(sky.secondaryColor), 45.0f, 150.0f});

    camera.setViewport(width, height);
    camera.setPerspective(60.0f, 0.3f, 400.0f);
    camera.setPosition({0.0f, 8.5f, -23.0f});
    camera.lookAt({0.0f, 0.0f, -2.0f});
    return show;
}

// Expects time to include dt already, since time - dt is taken as the previous frame's clock.
void stepShowcase(RenderWorld& world, const Camera& camera, Showcase& show, float dt, float time) {
    Material* water = world.material(show.water);
    water->mainTextureOffset += show.waterSpeed * dt;
    world.setTime(time);
    ParticleSystem* chips = world.particleSystem(show.chips);
    // Truncation turns time into a count of half seconds, and a burst fires when that count
    // changes: going from 0.49 to 0.51 takes it from 0 to 1. A long dt that crosses several marks
    // still gives one burst, and a dt of zero gives none.
    if (int(time * 2.0f) != int((time - dt) * 2.0f)) chips->burst(12);
    world.updateParticles(dt);

    const DirectionalLight& sun = world.directionalLight();
    world.setGlobalVector("_SunDirection", glm::vec4(sun.toSun(), 0.0f));
    world.setGlobalColor("_Directional", sun.color);
    world.setGlobalVector("_Off", glm::vec4(camera.position().x * 0.1f, camera.position().z * 0.1f, 0, 0));

    // HUD: a counter panel, a backpack bar and a radial timer.
    const float w = float(camera.viewportWidth()), h = float(camera.viewportHeight());
    QuadBatch& ui = world.quads();
    ui.drawQuad(Rect{20, h - 90, 200, 64}, kFullUv, {0.0f, 0.0f, 0.0f, 0.28f});
    ui.drawQuad(Rect{32, h - 78, 40, 40}, kFullUv, {0.86f, 0.62f, 0.38f, 1.0f});
    ui.drawQuad(Rect{w * 0.5f - 150, 60, 300, 26}, kFullUv, {0.0f, 0.0f, 0.0f, 0.3f});
    // Swings between 0 and 1 about every 6.28 seconds, starting from one half at time 0.
    const float fill = 0.5f + 0.5f * std::sin(time);
    // Inset by 4 on each side of the dark backing: 292 + 8 = 300 wide and 18 + 8 = 26 high. Resize
    // both together to keep the border even.
    ui.drawUi(UiQuad{Rect{w * 0.5f - 146, 64, 292, 18}, kFullUv, {1.0f, 0.78f, 0.3f, 1.0f}, {}, FillMode::Horizontal, fill});
    ui.drawQuad(Rect{w - 110, h - 110, 80, 80}, kFullUv, {0.0f, 0.0f, 0.0f, 0.25f});
    ui.drawUi(UiQuad{Rect{w - 104, h - 104, 68, 68}, kFullUv, {0.45f, 0.85f, 0.45f, 1.0f}, {}, FillMode::Radial, 0.7f});
    // A world-space marker over the build site.
    ui.drawBillboard({0.5f, 2.6f, 3.0f}, Rect{-0.5f, -0.5f, 1.0f, 1.0f}, kFullUv, {1.0f, 1.0f, 1.0f, 0.9f});
}

} // namespace isles::demo
