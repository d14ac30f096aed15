#pragma once
// Draws a scene: the sky, every live MeshRenderer, then the UI canvas on top.
//
// MeshRenderers and lights register themselves when they become live and leave when they stop,
// so a frame walks only the registry (no scene search); models are built once per name and
// shared. The UI pass walks the hierarchy in order (parents before children, siblings in order)
// and draws each live UIRect's UIImage or RichTextLabel; world-space labels are placed at their
// object's screen point.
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

namespace isles {

class GameObject;
class MeshRenderer;
class Renderer;
class Scene;
class SceneLight;
class Sprite;
class UIRect;

class SceneRenderer : public SceneSystem {
public:
    explicit SceneRenderer(Scene& scene);
    ~SceneRenderer() override;

    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(SceneLight& light);
    void remove(SceneLight& light);

    // Brings the render world up to date with the scene for a frame of the given size.
    void sync(int width, int height);
    // sync(), then draws the frame with renderer.
    void render(Renderer& renderer, int width, int height);

    RenderWorld& world() { return world_; }
    const Camera& camera() const { return camera_; }
    // Live MeshRenderers, drawn or not (an unknown model name draws nothing).
    std::size_t registeredCount() const { return meshRenderers_.size(); }

private:
    MeshId meshFor(const std::string& model);
    void rebuild(MeshRenderer& renderer);
    TextureId textureFor(const Sprite* sprite);
    void syncCamera(int width, int height);
    void syncLight();
    void drawUi(const GameObject& object, glm::vec2 screen);
    void drawImage(const UIRect& rect, const class UIImage& image, glm::vec2 screen);
    void drawLabel(const class RichTextLabel& label, glm::vec2 boxMin, glm::vec2 boxSize);

    Scene& scene_;
    RenderWorld world_;
    Camera camera_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SceneLight*> lights_; // in the order they went live; the last one shines
    std::map<std::string, MeshId, std::less<>> meshes_;
    std::unordered_map<const Sprite*, TextureId> spriteTextures_;
    InstanceId sky_;
    InstanceId water_;
    FontAtlas font_;
    TextureId fontTexture_;
    bool fontTried_ = false;
    RichTextLayout layout_;
};

} // namespace isles
