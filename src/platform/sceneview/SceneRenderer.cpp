#include "platform/sceneview/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animator/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/models/Models.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/ParticleEmitter.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/ShaderGlobals.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace isles {

namespace {

const glm::vec4 kZenith{0.33f, 0.60f, 0.93f, 1.0f};
const glm::vec4 kHorizon{0.76f, 0.88f, 0.98f, 1.0f};
// A world sprite's height at scale 1, in world units: about the height of an amount label's digits
// seen from the follow camera.
constexpr float kSpriteHeight = 0.9f;
const AnimatorPose kRestPose{};

bool isTool(const std::string& model) { return model == "axe" || model == "pickaxe"; }

// A white dot that fades out towards its rim, for particles without a picture of their own.
Image softDot() {
    constexpr int n = 32;
    Image dot(n, n, {255, 255, 255, 0});
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = (float(x) + 0.5f) / float(n) * 2.0f - 1.0f;
            const float dy = (float(y) + 0.5f) / float(n) * 2.0f - 1.0f;
            const float a = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.0f, 1.0f);
            dot.pixels[std::size_t((y * n + x) * 4 + 3)] = std::uint8_t(a * a * (3.0f - 2.0f * a) * 255.0f);
        }
    }
    return dot;
}

// How much a world-space thing on this transform is scaled: 0 when shrunk away on either axis.
float sizeScale(const Transform& t) {
    const glm::vec3 s = t.lossyScale();
    return std::sqrt(std::abs(s.x * s.y));
}

bool buildModel(const std::string& name, MeshData& out) {
    if (name == "tree") out = models::tree(1);
    else if (name == "pineTree") out = models::tree(1, models::TreeStyle::Pine);
    else if (name == "roundTree") out = models::tree(1, models::TreeStyle::Round);
    else if (name == "rock") out = models::rock(1);
    else if (name == "islandTile") out = models::islandTile(1);
    else if (name == "character") out = models::characterPosed(models::character());
    else if (name == "water") out = models::waterPlane();
    else if (name == "logPiece") out = models::logPiece();
    else if (name == "stonePiece") out = models::stoneChunk(1);
    else if (name == "coin") out = models::coin();
    else if (name == "axe") out = models::axe();
    else if (name == "pickaxe") out = models::pickaxe();
    else if (name == "sawmill") out = models::sawmill();
    else if (name == "stoneMine") out = models::stoneMine();
    else if (name == "marketStall") out = models::marketStall();
    else if (name == "storage") out = models::storage();
    else if (name == "signpost") out = models::buildSite();
    else if (name == "blobShadow") out = models::blobShadow();
    else return false;
    return true;
}

Rgba toRgba(const glm::vec4& c) {
    auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace

SceneRenderer::SceneRenderer(Scene& scene) : scene_(scene) {
    Material sky;
    sky.name = "sky";
    sky.shader = ShaderKind::Sky;
    sky.color = kZenith;
    sky.secondaryColor = kHorizon;
    sky_ = world_.addInstance(world_.addMesh(models::skyDome()), {world_.addMaterial(sky)});

    Material water;
    water.name = "water";
    water.shader = ShaderKind::Water;
    water.color = {0.36f, 0.78f, 0.86f, 1.0f};
    water.secondaryColor = {0.16f, 0.50f, 0.74f, 1.0f};
    water.mainTexture = world_.addTexture(models::waterTexture());
    water_ = world_.addInstance(world_.addMesh(models::waterPlane()), {world_.addMaterial(water)},
                                glm::translate(glm::mat4(1.0f), {0.0f, -0.35f, 0.0f}));
    world_.setAmbient({{0.50f, 0.56f, 0.64f}, {0.38f, 0.36f, 0.33f}});
    world_.setFog({true, glm::vec3(kHorizon), 40.0f, 150.0f});
    dotTexture_ = world_.addTexture(softDot(), TextureSettings{false, true});
}

SceneRenderer::~SceneRenderer() {
    for (MeshRenderer* r : meshRenderers_) r->registeredWith_ = nullptr;
    for (SceneLight* l : lights_) l->registeredWith_ = nullptr;
    for (SpriteRenderer* s : sprites_) s->registeredWith_ = nullptr;
    for (ParticleEmitter* e : emitters_) e->registeredWith_ = nullptr;
}

InstanceId SceneRenderer::instanceOf(const MeshRenderer& r) { return r.instance_; }

InstanceId SceneRenderer::partInstance(const MeshRenderer& r, CharacterPart part) const {
    for (const PosedCharacter& p : posed_)
        if (p.body == &r) return p.parts[std::size_t(part)];
    return {};
}

MeshId SceneRenderer::meshFor(const std::string& model) {
    if (auto it = meshes_.find(model); it != meshes_.end()) return it->second;
    MeshData data;
    MeshId id;
    if (buildModel(model, data)) id = world_.addMesh(std::move(data));
    else Log::get().error("MeshRenderer: no model called \"" + model + "\"");
    meshes_.emplace(model, id); // an unknown name is reported once
    return id;
}

MaterialId SceneRenderer::materialOf(MeshRenderer& r) {
    if (!r.material) return r.material_;
    if (auto it = sharedMaterials_.find(r.material); it != sharedMaterials_.end()) return it->second;
    const MaterialId id = world_.addMaterial(Material{});
    sharedMaterials_.emplace(r.material, id);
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
        if (asset->texture == "water" && !m->mainTexture) m->mainTexture = world_.addTexture(models::waterTexture());
    }
}

void SceneRenderer::rebuild(MeshRenderer& r) {
    release(r);
    world_.removeInstance(r.instance_);
    r.instance_ = {};
    r.builtModel_ = r.model;
    r.builtMaterial_ = r.material;
    const Animator* animator = nullptr;
    if (r.model == "character" || isTool(r.model)) animator = r.gameObject().getComponentInParent<Animator>();
    if (animator && r.model == "character") {
        pose(r, *animator);
        return;
    }
    if (const MeshId mesh = meshFor(r.model))
        r.instance_ = world_.addInstance(mesh, {materialOf(r)}, r.transform().localToWorld());
    if (animator && r.instance_) holdTool(r, *animator);
}

// Undoes what pose() or holdTool() did for the renderer; its own instance stays.
void SceneRenderer::release(MeshRenderer& r) {
    for (auto it = posed_.begin(); it != posed_.end(); ++it) {
        if (it->body != &r) continue;
        for (std::size_t i = 0; i < it->parts.size(); ++i)
            if (i != std::size_t(CharacterPart::Trunk)) world_.removeInstance(it->parts[i]);
        posed_.erase(it);
        break;
    }
    for (auto it = tools_.begin(); it != tools_.end(); ++it) {
        if (it->renderer != &r) continue;
        const Animator* animator = it->animator;
        tools_.erase(it);
        PosedCharacter* holder = posedWith(animator);
        if (holder && holder->tool == &r) {
            // Another tool still live under the same animator takes the hand.
            holder->tool = nullptr;
            for (const HeldTool& t : tools_)
                if (t.animator == animator) holder->tool = t.renderer;
        }
        break;
    }
}

void SceneRenderer::pose(MeshRenderer& r, const Animator& animator) {
    if (!rig_) {
        rig_ = std::make_unique<CharacterRig>();
        for (std::size_t i = 0; i < rigMeshes_.size(); ++i) rigMeshes_[i] = world_.addMesh(rig_->mesh(CharacterPart(i)));
    }
    PosedCharacter p;
    p.body = &r;
    p.animator = &animator;
    for (std::size_t i = 0; i < p.parts.size(); ++i)
        p.parts[i] = world_.addInstance(rigMeshes_[i], {materialOf(r)}, r.transform().localToWorld());
    r.instance_ = p.parts[std::size_t(CharacterPart::Trunk)];
    for (const HeldTool& t : tools_)
        if (t.animator == &animator) p.tool = t.renderer;
    posed_.push_back(p);
}

void SceneRenderer::holdTool(MeshRenderer& tool, const Animator& animator) {
    tools_.push_back({&tool, &animator});
    if (PosedCharacter* p = posedWith(&animator)) p->tool = &tool;
}

SceneRenderer::PosedCharacter* SceneRenderer::posedWith(const Animator* animator) {
    for (PosedCharacter& p : posed_)
        if (p.animator == animator) return &p;
    return nullptr;
}

void SceneRenderer::add(MeshRenderer& r) {
    if (r.registeredWith_ == this) return;
    if (!r.material_) r.material_ = world_.addMaterial(Material{});
    rebuild(r);
    r.registeredWith_ = this;
    meshRenderers_.push_back(&r);
}

void SceneRenderer::remove(MeshRenderer& r) {
    if (r.registeredWith_ != this) return;
    release(r);
    world_.removeInstance(r.instance_);
    r.instance_ = {};
    r.registeredWith_ = nullptr;
    meshRenderers_.erase(std::remove(meshRenderers_.begin(), meshRenderers_.end(), &r), meshRenderers_.end());
}

void SceneRenderer::add(SceneLight& light) {
    if (light.registeredWith_ == this) return;
    light.registeredWith_ = this;
    lights_.push_back(&light);
}

void SceneRenderer::remove(SceneLight& light) {
    if (light.registeredWith_ != this) return;
    light.registeredWith_ = nullptr;
    lights_.erase(std::remove(lights_.begin(), lights_.end(), &light), lights_.end());
}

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

void SceneRenderer::syncCamera(int width, int height) {
    if (SceneCamera* main = SceneCamera::main()) camera_ = main->camera();
    else {
        camera_.setPerspective(60.0f, 0.3f, 300.0f);
        camera_.setPosition({0.0f, 14.0f, -12.0f});
        camera_.lookAt({0.0f, 0.0f, 0.0f});
    }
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
        sun.enabled = false;
    }
    world_.setDirectionalLight(sun);
    world_.setGlobalVector("_SunDirection", glm::vec4(sun.toSun(), 0.0f));
    world_.setGlobalColor("_Directional", sun.color);
}

void SceneRenderer::sync(int width, int height) {
    syncCamera(width, height);
    syncLight();
    world_.setTime(scene_.time().time);
    for (MeshRenderer* r : meshRenderers_) {
        if (r->model != r->builtModel_ || r->material != r->builtMaterial_) rebuild(*r);
        world_.setTransform(r->instance_, r->transform().localToWorld());
        if (r->color != r->materialColor_) {
            world_.material(r->material_)->color = r->color;
            r->materialColor_ = r->color;
        }
    }
    syncSharedMaterials();
    if (const ShaderGlobals* globals = scene_.findSystem<ShaderGlobals>()) globals->applyTo(world_);
    syncPosed();
    drawParticles();
    drawSprites();
    const glm::vec2 screen{float(width), float(height)};
    for (const GameObject* root : scene_.roots()) drawUi(*root, screen);
}

void SceneRenderer::render(Renderer& renderer, int width, int height) {
    sync(width, height);
    renderer.render(world_, camera_);
}

void SceneRenderer::syncPosed() {
    for (const PosedCharacter& p : posed_) {
        glm::mat4 tool;
        rig_->pose(p.animator->alive() ? p.animator->pose() : kRestPose, frames_, tool);
        const glm::mat4& body = p.body->transform().localToWorld();
        for (std::size_t i = 0; i < frames_.size(); ++i) world_.setTransform(p.parts[i], body * frames_[i]);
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
            world_.quads().drawBillboard(p.position, {-half, -half, 2 * half, 2 * half}, kFullUv, ps.colorOf(p), texture);
        }
    }
}

void SceneRenderer::drawSprites() {
    for (const SpriteRenderer* s : sprites_) {
        const TextureId texture = s->material ? TextureId{} : textureFor(s->sprite);
        if (!texture && !s->material) continue;
        const glm::vec3 scale = glm::abs(s->transform().lossyScale());
        const float aspect =
            s->sprite && s->sprite->height > 0 ? float(s->sprite->width) / float(s->sprite->height) : 1.0f;
        const float h = kSpriteHeight * scale.y, w = kSpriteHeight * aspect * scale.x;
        if (w <= 0.0f || h <= 0.0f) continue;
        world_.quads().drawBillboard(s->transform().position(), {-w / 2, -h / 2, w, h}, kFullUv,
                                     s->material ? s->material->color : glm::vec4(1.0f), texture);
    }
}

void SceneRenderer::drawUi(const GameObject& object, glm::vec2 screen) {
    if (!object.alive() || !object.activeInHierarchy()) return;
    const UIRect* rect = object.getComponent<UIRect>();
    if (rect && rect->isActiveAndEnabled()) {
        if (const UIImage* image = object.getComponent<UIImage>(); image && image->isActiveAndEnabled())
            drawImage(*rect, *image, screen);
        if (const RichTextLabel* label = object.getComponent<RichTextLabel>();
            label && label->isActiveAndEnabled() && !label->worldSpace) {
            // Text lays out in the label's own units and takes the scale of its rect on screen.
            const ScreenRect r = screenRectOf(*rect, screen);
            const float s = screenScaleOf(*rect, screen).y;
            if (s > 0.0f) drawLabel(*label, r.min, r.size / s, s);
        }
    }
    if (const RichTextLabel* label = object.getComponent<RichTextLabel>();
        label && label->isActiveAndEnabled() && label->worldSpace) {
        const glm::vec3 p = camera_.worldToScreen(object.transform().position());
        const float scale = sizeScale(object.transform());
        if (p.z > 0.0f && scale > 0.0f) drawLabel(*label, glm::vec2(p), glm::vec2(0.0f), scale);
    }
    for (const GameObject* child : object.children()) drawUi(*child, screen);
}

TextureId SceneRenderer::textureFor(const Sprite* sprite) {
    if (!sprite) return {};
    if (auto it = spriteTextures_.find(sprite); it != spriteTextures_.end()) return it->second;
    TextureId id;
    const std::string file = sprite->path().empty() ? "icons/" + sprite->name + ".png" : sprite->path();
    std::string error;
    if (auto image = Image::loadPng(std::string(ISLES_ASSETS_DIR) + "/" + file, &error))
        id = world_.addTexture(std::move(*image), TextureSettings{false, true});
    else Log::get().error("cannot load the picture " + file + ": " + error);
    spriteTextures_.emplace(sprite, id);
    return id;
}

void SceneRenderer::drawImage(const UIRect& rect, const UIImage& image, glm::vec2 screen) {
    const ScreenRect r = screenRectOf(rect, screen);
    UiQuad q;
    q.rect = {r.min.x, r.min.y, r.size.x, r.size.y};
    q.color = image.color;
    q.texture = textureFor(image.sprite);
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
        q.rect.width *= fill;
        q.uv.z = fill;
        break;
    case FillMethod::Vertical:
        q.rect.height *= fill;
        q.uv.w = fill;
        break;
    case FillMethod::Radial:
        q.fill = FillMode::Radial;
        q.fillAmount = fill;
        break;
    }
    if (q.rect.width <= 0.0f || q.rect.height <= 0.0f || q.color.a <= 0.0f) return;
    world_.quads().drawUi(q);
}

void SceneRenderer::drawLabel(const RichTextLabel& label, glm::vec2 boxMin, glm::vec2 boxSize, float scale) {
    if (label.text.empty()) return;
    if (!fontTried_) {
        fontTried_ = true;
        if (font_.loadDefault()) {
            Image atlas(font_.width(), font_.height(), {255, 255, 255, 0});
            for (std::size_t i = 0; i < font_.pixels().size(); ++i) atlas.pixels[i * 4 + 3] = font_.pixels()[i];
            fontTexture_ = world_.addTexture(std::move(atlas), TextureSettings{false, true});
        }
    }
    if (!fontTexture_) return;
    LayoutParams params;
    params.fontSize = label.fontSize;
    params.color = toRgba(label.color);
    params.boxWidth = boxSize.x;
    params.boxHeight = boxSize.y;
    params.hAlign = HAlign::Center;
    params.vAlign = VAlign::Middle;
    params.richText = label.richText;
    layoutRichText(font_, label.text, params, layout_);
    // Layout runs y down from the box's top; the canvas runs y up from the bottom.
    const float top = boxMin.y + boxSize.y * scale;
    for (const GlyphQuad& g : layout_.glyphs) {
        const Rect rect{boxMin.x + g.x0 * scale, top - g.y1 * scale, (g.x1 - g.x0) * scale, (g.y1 - g.y0) * scale};
        const glm::vec4 color = glm::vec4(g.color.r, g.color.g, g.color.b, g.color.a) / 255.0f;
        world_.quads().drawQuad(rect, {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, color, fontTexture_);
    }
    // Inline pictures from the label's set; an index the set lacks shows nothing.
    for (const SpriteQuad& q : layout_.sprites) {
        if (q.sprite < 0 || std::size_t(q.sprite) >= label.spriteSet.size()) continue;
        const TextureId texture = textureFor(label.spriteSet[std::size_t(q.sprite)]);
        if (!texture) continue;
        const Rect rect{boxMin.x + q.x0 * scale, top - q.y1 * scale, (q.x1 - q.x0) * scale, (q.y1 - q.y0) * scale};
        world_.quads().drawQuad(rect, {0, 0, 1, 1}, glm::vec4(1, 1, 1, label.color.a), texture);
    }
}

} // namespace isles
