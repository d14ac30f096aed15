#pragma once
// Draws a scene: the sky and the sea, every live MeshRenderer, the live sprites and particles facing
// the camera, then the UI (UiPass.h) on top.
//
// MeshRenderers, SpriteRenderers, ParticleEmitters, lights and looks register themselves when they
// become live and leave when they stop, so a frame walks only the registries (no scene search); a
// scene renderer made after its scene loaded gathers the live ones once, when it is made. Headless
// runs make none. Models come from the model catalog of the scene's services (ModelCatalog.h) and
// are built once per name and shared; pictures are loaded once per sprite. The sky, sea, ambient
// light and fog are those of the last live SceneLook, or its defaults.
//
// A model whose catalog entry has a rig, on or under an object with an Animator, is drawn in parts
// posed from the animator every frame; a MeshRenderer attached to "RightHand" under the same
// animator goes into that figure's right hand (so the tool shown follows which tool object is on).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/camera/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/SceneSystem.h"
#include "platform/sceneview/CharacterRig.h"
#include "platform/sceneview/PictureCache.h"
#include "platform/sceneview/UiPass.h"

namespace isles {

class Animator;
class MeshRenderer;
class ModelCatalog;
class ParticleEmitter;
class RenderMaterial;
class Renderer;
class Scene;
class SceneLight;
class SceneLook;
class Sprite;
class SpriteRenderer;

class SceneRenderer : public SceneSystem {
public:
    explicit SceneRenderer(Scene& scene);
    ~SceneRenderer() override;

    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(SceneLight& light);
    void remove(SceneLight& light);
    void add(SpriteRenderer& sprite);
    void remove(SpriteRenderer& sprite);
    void add(ParticleEmitter& emitter);
    void remove(ParticleEmitter& emitter);
    void add(SceneLook& look);
    void remove(SceneLook& look);

    // Brings the render world up to date with the scene for a frame of the given size.
    void sync(int width, int height);
    // sync(), then draws the frame with renderer.
    void render(Renderer& renderer, int width, int height);

    RenderWorld& world() { return world_; }
    const Camera& camera() const { return camera_; }
    // Live MeshRenderers, drawn or not (an unknown model name draws nothing).
    std::size_t registeredCount() const { return meshRenderers_.size(); }
    // The instance that draws a renderer's model (a posed character's trunk).
    static InstanceId instanceOf(const MeshRenderer& renderer);
    // The instance that draws a part of a posed character; empty when the renderer is not posed.
    InstanceId partInstance(const MeshRenderer& renderer, CharacterPart part) const;
    // The texture of the soft round dot particles are drawn with.
    TextureId particleTexture() const { return dotTexture_; }
    // The instances of the sky dome and the sea plane (no sea when the look has none).
    InstanceId skyInstance() const { return sky_; }
    InstanceId waterInstance() const { return water_; }
    const UiPass& ui() const { return ui_; }

private:
    // A rigged model drawn in parts; parts[Trunk] is the body renderer's own instance.
    struct PosedCharacter {
        MeshRenderer* body = nullptr;
        const Animator* animator = nullptr;
        const CharacterRig* rig = nullptr;
        std::array<InstanceId, CharacterRig::kPartCount> parts{};
        MeshRenderer* tool = nullptr; // drawn in the right hand
    };
    // The rig of a model name and the meshes of its parts, made with the first posed figure.
    struct BuiltRig {
        std::unique_ptr<CharacterRig> rig;
        std::array<MeshId, CharacterRig::kPartCount> meshes{};
    };
    // A model attached to the right hand under an animated object, waiting for or held by that
    // object's figure.
    struct HeldTool {
        MeshRenderer* renderer = nullptr;
        const Animator* animator = nullptr;
    };

    MeshId meshFor(const std::string& model);
    // The render-world material a renderer draws with: its own, or the one shared by its asset.
    MaterialId materialOf(MeshRenderer& renderer);
    MaterialId colorMaterial(const glm::vec4& color);
    void syncSharedMaterials();
    void rebuild(MeshRenderer& renderer);
    void release(MeshRenderer& renderer);
    void pose(MeshRenderer& body, const Animator& animator, BuiltRig& rig);
    BuiltRig* rigFor(const std::string& model);
    void holdTool(MeshRenderer& tool, const Animator& animator);
    PosedCharacter* posedWith(const Animator* animator);
    void syncPosed();
    void drawSprites();
    void drawParticles();
    void syncCamera(int width, int height);
    void syncLight();
    void syncLook();
    void gatherLive();

    Scene& scene_;
    const ModelCatalog* models_;
    RenderWorld world_;
    Camera camera_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SceneLight*> lights_; // in the order they went live; the last one shines
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<PosedCharacter> posed_;
    std::vector<HeldTool> tools_;
    std::vector<SceneLook*> looks_; // in the order they went live; the last one is drawn
    std::map<std::string, BuiltRig, std::less<>> rigs_;
    CharacterRig::Frames frames_; // scratch for one figure's pose
    TextureId dotTexture_;
    std::map<std::string, MeshId, std::less<>> meshes_;
    std::unordered_map<const RenderMaterial*, MaterialId> sharedMaterials_;
    std::vector<std::pair<glm::vec4, MaterialId>> colorMaterials_;
    PictureCache pictures_;
    UiPass ui_;
    InstanceId sky_;
    MeshId skyMesh_;
    InstanceId water_;
    MaterialId skyMaterial_;
    MaterialId waterMaterial_;
    MeshId waterMesh_;
};

} // namespace isles
