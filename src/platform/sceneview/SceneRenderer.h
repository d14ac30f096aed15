#pragma once
// Draws a scene: the sky, every live MeshRenderer, the live sprites and particles facing the
// camera, then the UI canvas on top.
//
// MeshRenderers, SpriteRenderers, ParticleEmitters and lights register themselves when they become
// live and leave when they stop, so a frame walks only the registries (no scene search); models
// are built once per name and shared, pictures are loaded once per sprite. The UI pass walks the
// hierarchy in order (parents before children, siblings in order) and draws each live UIRect's
// UIImage or RichTextLabel; world-space labels are placed at their object's screen point, their
// text sized by the object's scale.
//
// A "character" model on or under an object with an Animator is drawn in parts posed from the
// animator every frame; an "axe" or "pickaxe" model under the same animator goes into its right
// hand (so the tool shown follows which tool object is switched on).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/camera/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/richtext/FontAtlas.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/scene/SceneSystem.h"
#include "platform/sceneview/CharacterRig.h"

namespace isles {

class Animator;
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class RenderMaterial;
class Renderer;
class Scene;
class SceneLight;
class Sprite;
class SpriteRenderer;
class UIRect;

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

private:
    // A "character" drawn in parts; parts[Trunk] is the body renderer's own instance.
    struct PosedCharacter {
        MeshRenderer* body = nullptr;
        const Animator* animator = nullptr;
        std::array<InstanceId, CharacterRig::kPartCount> parts{};
        MeshRenderer* tool = nullptr; // drawn in the right hand
    };
    // A tool model under an animated object, waiting for or held by that object's character.
    struct HeldTool {
        MeshRenderer* renderer = nullptr;
        const Animator* animator = nullptr;
    };

    MeshId meshFor(const std::string& model);
    // The render-world material a renderer draws with: its own, or the one shared by its asset.
    MaterialId materialOf(MeshRenderer& renderer);
    void syncSharedMaterials();
    void rebuild(MeshRenderer& renderer);
    void release(MeshRenderer& renderer);
    void pose(MeshRenderer& body, const Animator& animator);
    void holdTool(MeshRenderer& tool, const Animator& animator);
    PosedCharacter* posedWith(const Animator* animator);
    void syncPosed();
    void drawSprites();
    void drawParticles();
    TextureId textureFor(const Sprite* sprite);
    void syncCamera(int width, int height);
    void syncLight();
    void drawUi(const GameObject& object, glm::vec2 screen);
    void drawImage(const UIRect& rect, const class UIImage& image, glm::vec2 screen);
    // scale grows the text about boxMin (a world-space label's object scale).
    void drawLabel(const class RichTextLabel& label, glm::vec2 boxMin, glm::vec2 boxSize, float scale = 1.0f);

    Scene& scene_;
    RenderWorld world_;
    Camera camera_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SceneLight*> lights_; // in the order they went live; the last one shines
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<PosedCharacter> posed_;
    std::vector<HeldTool> tools_;
    std::unique_ptr<CharacterRig> rig_; // made with the first posed character
    std::array<MeshId, CharacterRig::kPartCount> rigMeshes_{};
    CharacterRig::Frames frames_; // scratch for one character's pose
    TextureId dotTexture_;
    std::map<std::string, MeshId, std::less<>> meshes_;
    std::unordered_map<const Sprite*, TextureId> spriteTextures_;
    std::unordered_map<const RenderMaterial*, MaterialId> sharedMaterials_;
    InstanceId sky_;
    InstanceId water_;
    FontAtlas font_;
    TextureId fontTexture_;
    bool fontTried_ = false;
    RichTextLayout layout_;
};

} // namespace isles
