/*
 * Mirrors a scene's live components into a RenderWorld and draws it. Components enter the
 * registries through add() and leave through remove(), which keep the component's registeredWith_
 * pointer in step. For a frame, render() calls sync(), which updates camera, light, look and mesh
 * instances, poses the figures over them, and then draws particles, sprites and UI. A mesh
 * renderer whose colour, model, attachment or material changed is rebuilt on the way. Meshes, rigs
 * and materials are cached and stay until the scene renderer goes.
 */
#include "platform/sceneview/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animator/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/EnvironmentMeshes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ModelCatalog.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/SceneLook.h"
#include "platform/sceneview/ShaderGlobals.h"
#include "platform/sceneview/SpriteRenderer.h"

namespace isles {

namespace {

// A world sprite's height at scale 1, in world units: about the height of an amount label's digits
// seen from the follow camera.
constexpr float kSpriteHeight = 0.9f;
// Used for a figure whose animator is no longer alive.
const AnimatorPose kRestPose{};
const SceneLook kDefaultLook{};

// A white dot that fades out towards its rim, for particles without a picture of their own.
Image softDot() {
    constexpr int n = 32;
    Image dot(n, n, {255, 255, 255, 0});
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Pixel centres map into -1 to 1: with n = 32, x = 0 gives -0.96875 and x = 31 gives
            // 0.96875.
            const float dx = (float(x) + 0.5f) / float(n) * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / float(n) * 2.0f - 1.0f;
            // Opaque up to 0.6 of the radius, then fading to nothing at the rim: distance 0.8
            // gives a = 0.5. The clamp keeps the corners, which lie beyond the rim, at 0.
            const float a = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.0f, 1.0f);
            // Writes the alpha byte alone, eased at both ends of the fade: a = 0.5 gives 0.5 *
            // 255, stored as 127.
            dot.pixels[std::size_t((y * n + x) * 4 + 3)] = std::uint8_t(a * a * (3.0f - 2.0f * a) * 255.0f);
        }
    }
    return dot;
}

} // namespace

// Members are built in the order they are declared, so world_ exists before pictures_ takes a
// reference to it, and both exist before ui_ receives them.
SceneRenderer::SceneRenderer(Scene& scene)
    : scene_(scene), models_(scene.services().models), pictures_(world_), ui_(world_, pictures_) {
    Material sky;
    sky.name = "sky";
    sky.shader = ShaderKind::Sky;
    skyMaterial_ = world_.addMaterial(sky);
    skyMesh_ = world_.addMesh(models::skyDome());

    Material water;
    water.name = "water";
    water.shader = ShaderKind::Water;
    water.mainTexture = world_.addTexture(models::waterTexture());
    waterMaterial_ = world_.addMaterial(water);
    waterMesh_ = world_.addMesh(models::waterPlane());
    dotTexture_ = world_.addTexture(softDot(), TextureSettings{false, true});
    // Needs the sky and water materials and meshes made above. No look is registered yet, so this
    // applies the defaults; a look found by gatherLive() shows from the next sync().
    syncLook();
    gatherLive();
}

// What went live before this renderer was made registers now, in load order.
void SceneRenderer::gatherLive() {
    // The order decides which light and which look end up last in their lists, and so which are
    // used.
    for (Component* c : scene_.allComponents()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<MeshRenderer*>(c)) add(*r);
        else if (auto* l = dynamic_cast<SceneLight*>(c)) add(*l);
        else if (auto* sp = dynamic_cast<SpriteRenderer*>(c)) add(*sp);
        else if (auto* e = dynamic_cast<ParticleEmitter*>(c)) add(*e);
        else if (auto* look = dynamic_cast<SceneLook*>(c)) add(*look);
    }
}

void SceneRenderer::syncLook() {
    // When the newest look leaves, the one that went live before it takes over; the defaults
    // return once the list is empty.
    const SceneLook& look = looks_.empty() ? kDefaultLook : *looks_.back();
    Material& sky = *world_.material(skyMaterial_);
    sky.color = look.skyZenith;
    sky.secondaryColor = look.skyHorizon;
    Material& water = *world_.material(waterMaterial_);
    water.color = look.waterShallow;
    water.secondaryColor = look.waterDeep;
    // The instance handle doubles as the on/off state, so repeated calls add or remove nothing
    // until look.sky changes. Clearing it after removal lets a later look add the dome again.
    if (look.sky && !sky_) sky_ = world_.addInstance(skyMesh_, {skyMaterial_});
    if (!look.sky && sky_) {
        world_.removeInstance(sky_);
        sky_ = {};
    }
    if (look.water && !water_) water_ = world_.addInstance(waterMesh_, {waterMaterial_});
    if (!look.water && water_) {
        world_.removeInstance(water_);
        water_ = {};
    }
    // Set on each call, so a waterHeight changed at run time moves the plane.
    if (water_) world_.setTransform(water_, glm::translate(glm::mat4(1.0f), {0.0f, look.waterHeight, 0.0f}));
    world_.setAmbient({look.ambientSky, look.ambientGround});
    world_.setFog({look.fog, glm::vec3(look.fogColor), look.fogStart, look.fogEnd});
}

SceneRenderer::~SceneRenderer() {
    // Components can outlive this renderer. A pointer left set would make their later disable or
    // destruction call remove() on a destroyed object.
    for (MeshRenderer* r : meshRenderers_) r->registeredWith_ = nullptr;
    for (SceneLight* l : lights_) l->registeredWith_ = nullptr;
    for (SpriteRenderer* s : sprites_) s->registeredWith_ = nullptr;
    for (ParticleEmitter* e : emitters_) e->registeredWith_ = nullptr;
    for (SceneLook* l : looks_) l->registeredWith_ = nullptr;
}

InstanceId SceneRenderer::instanceOf(const MeshRenderer& r) { return r.instance_; }

InstanceId SceneRenderer::partInstance(const MeshRenderer& r, CharacterPart part) const {
    for (const PosedCharacter& p : posed_)
        if (p.body == &r) return p.parts[std::size_t(part)];
    return {};
}

MeshId SceneRenderer::meshFor(const std::string& model) {
    if (auto it = meshes_.find(model); it != meshes_.end()) return it->second;
    MeshId id;
    // A missing catalog is treated like an unknown name: the error is logged and the id stays
    // empty, so rebuild() adds no instance.
    if (const ModelCatalog::Entry* entry = models_ ? models_->find(model) : nullptr) id = world_.addMesh(entry->mesh());
    else Log::get().error("MeshRenderer: no model called \"" + model + "\"");
    meshes_.emplace(model, id); // an unknown name is reported once
    return id;
}

// Renderers of one colour share one material, so the same model in the same colour is drawn in one
// instanced call however many times it stands in the world.
MaterialId SceneRenderer::colorMaterial(const glm::vec4& color) {
    // Colours match only when all four components are exactly equal; a red of 1.0 and one of 0.999
    // get separate materials.
    for (const auto& [c, id] : colorMaterials_)
        if (c == color) return id;
    Material m;
    m.color = color;
    const MaterialId id = world_.addMaterial(m);
    colorMaterials_.emplace_back(color, id);
    return id;
}

MaterialId SceneRenderer::materialOf(MeshRenderer& r) {
    // Without an asset the colour material applies, so material_ must be chosen before rebuild()
    // is called.
    if (!r.material) return r.material_;
    if (auto it = sharedMaterials_.find(r.material); it != sharedMaterials_.end()) return it->second;
    const MaterialId id = world_.addMaterial(Material{});
    sharedMaterials_.emplace(r.material, id);
    // Fills the new material now, so the instance about to use it does not start from default
    // values.
    syncSharedMaterials();
    return id;
}

// Few materials are shared, so their values are copied every frame: a change made by the game (a
// drifting texture offset) shows at once.
void SceneRenderer::syncSharedMaterials() {
    for (const auto& [asset, id] : sharedMaterials_) {
        Material* m = world_.material(id);
        m->name = asset->path();
        m->shader = asset->shader;
        m->color = asset->color;
        m->secondaryColor = asset->secondaryColor;
        m->mainTextureOffset = asset->mainTextureOffset;
        m->mainTextureScale = asset->mainTextureScale;
        m->useVertexColor = asset->useVertexColor;
        m->transparent = asset->transparent;
        // The check for an existing texture keeps this per-frame copy from adding another one on
        // each pass.
        if (asset->texture == "water" && !m->mainTexture) m->mainTexture = world_.addTexture(models::waterTexture());
    }
}

// Builds the renderer's instances afresh, as a posed figure if it has both a rig and an animator,
// otherwise as one instance of the whole mesh.
void SceneRenderer::rebuild(MeshRenderer& r) {
    // release() needs the old entries and leaves r.instance_ alone, so that one is removed
    // separately.
    release(r);
    world_.removeInstance(r.instance_);
    r.instance_ = {};
    // sync() compares against these values. They are recorded even if the model turns out to be
    // unknown, so a bad name does not cause a rebuild every frame.
    r.builtModel_ = r.model;
    r.builtAttach_ = r.attachTo;
    r.builtMaterial_ = r.material;
    BuiltRig* rig = rigFor(r.model);
    const Animator* animator = nullptr;
    if (rig || r.attachTo == MeshAttachment::RightHand) animator = r.gameObject().getComponentInParent<Animator>();
    // The rig takes precedence: a rigged model under an animator is posed even when it is attached
    // to the right hand. A rigged model without an animator falls through to the plain mesh.
    if (animator && rig) {
        pose(r, *animator, *rig);
        return;
    }
    if (const MeshId mesh = meshFor(r.model))
        r.instance_ = world_.addInstance(mesh, {materialOf(r)}, r.transform().localToWorld());
    if (animator && r.instance_) holdTool(r, *animator);
}

// Null means no catalog, an unknown name or a model without a rig. Nothing is logged here, because
// rebuild() then goes on to meshFor(), which reports unknown names.
SceneRenderer::BuiltRig* SceneRenderer::rigFor(const std::string& model) {
    if (auto it = rigs_.find(model); it != rigs_.end()) return &it->second;
    const ModelCatalog::Entry* entry = models_ ? models_->find(model) : nullptr;
    if (!entry || !entry->rig) return nullptr;
    // Entries are not erased while the renderer lives, so the raw rig pointer held by a
    // PosedCharacter stays valid.
    BuiltRig& built = rigs_[model];
    built.rig = std::make_unique<CharacterRig>(entry->rig());
    // The index is the CharacterPart value, the same numbering that parts and frames_ use.
    for (std::size_t i = 0; i < built.meshes.size(); ++i) built.meshes[i] = world_.addMesh(built.rig->mesh(CharacterPart(i)));
    return &built;
}

// Undoes what pose() or holdTool() did for the renderer; its own instance stays.
void SceneRenderer::release(MeshRenderer& r) {
    for (auto it = posed_.begin(); it != posed_.end(); ++it) {
        if (it->body != &r) continue;
        // The trunk is r.instance_ itself, which the caller removes; removing it here too would do
        // that twice.
        for (std::size_t i = 0; i < it->parts.size(); ++i)
            if (i != std::size_t(CharacterPart::Trunk)) world_.removeInstance(it->parts[i]);
        posed_.erase(it);
        // The erase invalidated the iterator, so the loop must end here.
        break;
    }
    for (auto it = tools_.begin(); it != tools_.end(); ++it) {
        if (it->renderer != &r) continue;
        // Copied out because the erase below invalidates the entry.
        const Animator* animator = it->animator;
        tools_.erase(it);
        PosedCharacter* holder = posedWith(animator);
        if (holder && holder->tool == &r) {
            // Another tool still live under the same animator takes the hand.
            holder->tool = nullptr;
            // There is no early exit, so the last match, the tool attached most recently, wins.
            for (const HeldTool& t : tools_)
                if (t.animator == animator) holder->tool = t.renderer;
        }
        break;
    }
}

void SceneRenderer::pose(MeshRenderer& r, const Animator& animator, BuiltRig& rig) {
    PosedCharacter p;
    p.body = &r;
    p.animator = &animator;
    p.rig = rig.rig.get();
    // The parts all start at the body's transform; syncPosed() moves them to their own places
    // later in the same sync().
    for (std::size_t i = 0; i < p.parts.size(); ++i)
        p.parts[i] = world_.addInstance(rig.meshes[i], {materialOf(r)}, r.transform().localToWorld());
    // Lets the code that handles a renderer's single instance work on a figure through its trunk.
    r.instance_ = p.parts[std::size_t(CharacterPart::Trunk)];
    // A tool may have registered before its figure, or stayed listed while the figure was rebuilt,
    // so the hand is filled from the list.
    for (const HeldTool& t : tools_)
        if (t.animator == &animator) p.tool = t.renderer;
    posed_.push_back(p);
}

void SceneRenderer::holdTool(MeshRenderer& tool, const Animator& animator) {
    // Listed even when no figure exists yet; pose() finds it once the body is built.
    tools_.push_back({&tool, &animator});
    if (PosedCharacter* p = posedWith(&animator)) p->tool = &tool;
}

// The result points into posed_, so it must not be kept across a change to that vector. If several
// bodies share an animator, the first one is returned.
SceneRenderer::PosedCharacter* SceneRenderer::posedWith(const Animator* animator) {
    for (PosedCharacter& p : posed_)
        if (p.animator == animator) return &p;
    return nullptr;
}

void SceneRenderer::add(MeshRenderer& r) {
    if (r.registeredWith_ == this) return;
    // Must come before rebuild(), which reads material_ for a renderer without a material asset.
    r.material_ = colorMaterial(r.color);
    r.materialColor_ = r.color;
    rebuild(r);
    r.registeredWith_ = this;
    meshRenderers_.push_back(&r);
}

void SceneRenderer::remove(MeshRenderer& r) {
    if (r.registeredWith_ != this) return;
    // Drops a figure's other parts, or frees the hand that held this tool, while the entries can
    // still be found by the renderer's address.
    release(r);
    world_.removeInstance(r.instance_);
    r.instance_ = {};
    r.registeredWith_ = nullptr;
    meshRenderers_.erase(std::remove(meshRenderers_.begin(), meshRenderers_.end(), &r), meshRenderers_.end());
}

void SceneRenderer::add(SceneLight& light) {
    // A second add() is ignored, so a light has one entry. One that left and comes back goes to
    // the end and becomes the light that shines.
    if (light.registeredWith_ == this) return;
    light.registeredWith_ = this;
    lights_.push_back(&light);
}

void SceneRenderer::remove(SceneLight& light) {
    if (light.registeredWith_ != this) return;
    light.registeredWith_ = nullptr;
    lights_.erase(std::remove(lights_.begin(), lights_.end(), &light), lights_.end());
}

// Registering creates nothing in the render world; drawSprites() issues a quad from the list on
// each sync().
void SceneRenderer::add(SpriteRenderer& sprite) {
    if (sprite.registeredWith_ == this) return;
    sprite.registeredWith_ = this;
    sprites_.push_back(&sprite);
}

void SceneRenderer::remove(SpriteRenderer& sprite) {
    if (sprite.registeredWith_ != this) return;
    sprite.registeredWith_ = nullptr;
    sprites_.erase(std::remove(sprites_.begin(), sprites_.end(), &sprite), sprites_.end());
}

// As with sprites, this only joins the list that drawParticles() walks.
void SceneRenderer::add(ParticleEmitter& emitter) {
    if (emitter.registeredWith_ == this) return;
    emitter.registeredWith_ = this;
    emitters_.push_back(&emitter);
}

void SceneRenderer::remove(ParticleEmitter& emitter) {
    if (emitter.registeredWith_ != this) return;
    emitter.registeredWith_ = nullptr;
    emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), &emitter), emitters_.end());
}

// The sky, sea and fog do not change until syncLook() next runs, and the same goes for remove().
void SceneRenderer::add(SceneLook& look) {
    if (look.registeredWith_ == this) return;
    look.registeredWith_ = this;
    looks_.push_back(&look);
}

void SceneRenderer::remove(SceneLook& look) {
    if (look.registeredWith_ != this) return;
    look.registeredWith_ = nullptr;
    looks_.erase(std::remove(looks_.begin(), looks_.end(), &look), looks_.end());
}

void SceneRenderer::syncCamera(int width, int height) {
    // Takes a copy, so the viewport set below leaves the camera component's own one untouched.
    if (SceneCamera* main = SceneCamera::main()) camera_ = main->camera();
    else {
        // Without a main camera the origin is viewed from above and behind, so the scene can still
        // be drawn.
        camera_.setPerspective(60.0f, 0.3f, 300.0f);
        camera_.setPosition({0.0f, 14.0f, -12.0f});
        camera_.lookAt({0.0f, 0.0f, 0.0f});
    }
    // The frame's size replaces the screen size that the component may have taken from the input
    // service.
    camera_.setViewport(width, height);
}

void SceneRenderer::syncLight() {
    DirectionalLight sun;
    if (!lights_.empty()) {
        const SceneLight& l = *lights_.back();
        sun.rotation = l.transform().rotation();
        sun.color = l.color;
        sun.intensity = l.intensity;
    } else {
        // The sun is switched off, but the two shader globals below are still written, from the
        // struct's default values.
        sun.enabled = false;
    }
    world_.setDirectionalLight(sun);
    world_.setGlobalVector("_SunDirection", glm::vec4(sun.toSun(), 0.0f));
    world_.setGlobalColor("_Directional", sun.color);
}

void SceneRenderer::sync(int width, int height) {
    syncCamera(width, height);
    syncLight();
    syncLook();
    world_.setTime(scene_.time().time);
    for (MeshRenderer* r : meshRenderers_) {
        // Handled first so that the rebuild below already picks up the new colour's material.
        const bool recoloured = r->color != r->materialColor_;
        if (recoloured) {
            r->material_ = colorMaterial(r->color);
            r->materialColor_ = r->color;
        }
        if (recoloured || r->model != r->builtModel_ || r->attachTo != r->builtAttach_ ||
            r->material != r->builtMaterial_)
            rebuild(*r);
        // Must run before syncPosed(), which replaces this transform for a figure's trunk and for
        // the tool in its hand.
        world_.setTransform(r->instance_, r->transform().localToWorld());
    }
    syncSharedMaterials();
    if (const ShaderGlobals* globals = scene_.findSystem<ShaderGlobals>()) globals->applyTo(world_);
    syncPosed();
    drawParticles();
    drawSprites();
    // Comes last so that it lies over the scene, and uses the camera synced at the start of this
    // frame.
    ui_.draw(scene_, camera_, {float(width), float(height)});
}

void SceneRenderer::render(Renderer& renderer, int width, int height) {
    sync(width, height);
    renderer.render(world_, camera_);
}

void SceneRenderer::syncPosed() {
    for (const PosedCharacter& p : posed_) {
        glm::mat4 tool;
        // Fills frames_ with one matrix per part and tool with the hand's, all relative to the
        // body. frames_ is overwritten by the next figure, so it must be used up within this pass.
        p.rig->pose(p.animator->alive() ? p.animator->pose() : kRestPose, frames_, tool);
        const glm::mat4& body = p.body->transform().localToWorld();
        for (std::size_t i = 0; i < frames_.size(); ++i) world_.setTransform(p.parts[i], body * frames_[i]);
        // Overrides the tool's own transform, set earlier in sync(), so it follows the hand.
        if (p.tool) world_.setTransform(p.tool->instance_, body * tool);
    }
}

void SceneRenderer::drawParticles() {
    for (ParticleEmitter* e : emitters_) {
        const ParticleSystem& ps = e->system();
        if (!ps.visible()) continue;
        const TextureId texture = ps.settings().texture ? ps.settings().texture : dotTexture_;
        for (const Particle& p : ps.particles()) {
            const float half = ps.sizeOf(p) * 0.5f;
            // The rectangle is centred on the particle: size 0.5 gives a corner at -0.25, -0.25
            // and sides of 0.5.
            world_.quads().drawBillboard(p.position, {-half, -half, 2 * half, 2 * half}, kFullUv, ps.colorOf(p), texture);
        }
    }
}

void SceneRenderer::drawSprites() {
    for (const SpriteRenderer* s : sprites_) {
        // A sprite with a material is drawn in that material's colour with an empty texture; its
        // picture is not even loaded.
        const TextureId texture = s->material ? TextureId{} : pictures_.textureFor(s->sprite);
        if (!texture && !s->material) continue;
        // Taking absolute values keeps the size of a sprite mirrored by a negative scale positive;
        // one scaled to zero is skipped below.
        const glm::vec3 scale = glm::abs(s->transform().lossyScale());
        const float aspect =
            s->sprite && s->sprite->height > 0 ? float(s->sprite->width) / float(s->sprite->height) : 1.0f;
        // A 64 by 32 picture at scale 1 has aspect 2, so it is drawn 0.9 high and 1.8 wide. With
        // no sprite or a height of 0 the aspect is 1.
        const float h = kSpriteHeight * scale.y, w = kSpriteHeight * aspect * scale.x;
        if (w <= 0.0f || h <= 0.0f) continue;
        world_.quads().drawBillboard(s->transform().position(), {-w / 2, -h / 2, w, h}, kFullUv,
                                     s->material ? s->material->color : glm::vec4(1.0f), texture);
    }
}

} // namespace isles
