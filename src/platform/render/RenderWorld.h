#pragma once
// Everything a frame shows, kept on the CPU: meshes, textures, materials, renderer instances,
// the sun, global shader values, particle systems and this frame's quads. A Renderer draws it;
// the GL one uploads meshes and textures the first time it sees them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Handles.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshClusters.h"
#include "platform/render/MeshData.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/SlotMap.h"

namespace isles {

struct TextureSettings {
    bool repeat = true;  // wrap uv outside 0..1 (water), else clamp (UI pictures)
    bool smooth = true;  // linear filtering with mipmaps, else nearest
};

struct TextureEntry {
    Image image;
    TextureSettings settings;
    std::uint32_t version = 0; // grows with every update, so the GPU copy can follow
};

struct MeshEntry {
    MeshData data; // a large mesh's faces are in cluster order (platform/render/MeshClusters.h)
    Bounds bounds;
    std::vector<MeshCluster> clusters; // empty: drawn whole
};

// A mesh renderer: a mesh drawn with one material per sub-mesh at a world matrix.
struct Instance {
    MeshId mesh;
    std::vector<MaterialId> materials; // slot i draws sub-mesh i; extra slots are ignored
    glm::mat4 world{1.0f};
    bool visible = true;
};

// A named value the shaders read, like "_SunDirection". Floats are kept in x.
struct GlobalValue {
    enum class Kind { Vector, Color, Float } kind = Kind::Vector;
    std::string name;
    glm::vec4 value{0.0f};
};

class RenderWorld {
public:
    RenderWorld();

    // Tells worlds apart, so a renderer that is handed a new world drops what it uploaded for the old one.
    std::uint64_t serial() const { return serial_; }

    MeshId addMesh(MeshData data);
    const MeshEntry* mesh(MeshId id) const;
    std::size_t meshCount() const { return meshes_.size(); }

    TextureId addTexture(Image image, const TextureSettings& settings = {});
    bool updateTexture(TextureId id, Image image);
    const TextureEntry* texture(TextureId id) const;
    std::size_t textureCount() const { return textures_.size(); }

    MaterialId addMaterial(const Material& material);
    Material* material(MaterialId id);
    const Material* material(MaterialId id) const;
    std::size_t materialCount() const { return materials_.size(); }

    // Instances. Calls with a stale or empty handle do nothing and answer false / defaults.
    InstanceId addInstance(MeshId mesh, std::vector<MaterialId> materials, const glm::mat4& world = glm::mat4(1.0f),
                           bool visible = true);
    bool removeInstance(InstanceId id);
    bool contains(InstanceId id) const { return instances_.contains(id); }
    bool setTransform(InstanceId id, const glm::mat4& world);
    bool setVisible(InstanceId id, bool visible);
    bool isVisible(InstanceId id) const;
    bool setMaterials(InstanceId id, std::vector<MaterialId> materials);
    const Instance* instance(InstanceId id) const;
    std::size_t instanceCount() const { return instances_.size(); }
    const SlotMap<Instance, InstanceId>& instances() const { return instances_; }

    void setDirectionalLight(const DirectionalLight& light) { light_ = light; }
    const DirectionalLight& directionalLight() const { return light_; }
    void setAmbient(const AmbientLight& ambient) { ambient_ = ambient; }
    const AmbientLight& ambient() const { return ambient_; }
    void setFog(const Fog& fog) { fog_ = fog; }
    const Fog& fog() const { return fog_; }
    void setClearColor(const glm::vec4& c) { clearColor_ = c; }
    const glm::vec4& clearColor() const { return clearColor_; }

    void setGlobalVector(std::string_view name, const glm::vec4& value);
    void setGlobalColor(std::string_view name, const glm::vec4& value);
    void setGlobalFloat(std::string_view name, float value);
    std::optional<glm::vec4> global(std::string_view name) const;
    // In the order the names were first set; a name keeps its place.
    const std::vector<GlobalValue>& globals() const { return globals_; }

    ParticleSystemId addParticleSystem(const ParticleSettings& settings);
    bool removeParticleSystem(ParticleSystemId id);
    // Stable until the system is removed.
    ParticleSystem* particleSystem(ParticleSystemId id);
    void updateParticles(float dt);
    const SlotMap<std::unique_ptr<ParticleSystem>, ParticleSystemId>& particleSystems() const { return particles_; }

    QuadBatch& quads() { return quads_; }
    const QuadBatch& quads() const { return quads_; }

    // Skips instances whose bounding sphere lies outside the camera's view.
    void setFrustumCulling(bool on) { frustumCulling_ = on; }
    bool frustumCulling() const { return frustumCulling_; }

    // Seconds for shader animation (water ripples); the game sets it from its clock.
    void setTime(float seconds) { time_ = seconds; }
    float time() const { return time_; }

private:
    void setGlobal(GlobalValue::Kind kind, std::string_view name, const glm::vec4& value);

    std::uint64_t serial_;
    std::vector<MeshEntry> meshes_;
    std::vector<TextureEntry> textures_;
    std::vector<Material> materials_;
    SlotMap<Instance, InstanceId> instances_;
    DirectionalLight light_;
    AmbientLight ambient_;
    Fog fog_;
    glm::vec4 clearColor_{0.62f, 0.80f, 0.95f, 1.0f};
    std::vector<GlobalValue> globals_;
    SlotMap<std::unique_ptr<ParticleSystem>, ParticleSystemId> particles_;
    QuadBatch quads_;
    bool frustumCulling_ = true;
    float time_ = 0.0f;
};

} // namespace isles
