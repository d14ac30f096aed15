/*
 * Stores the scene and hands out ids for its parts. Meshes, textures and materials sit in vectors
 * that only grow, so an id's index keeps naming the same entry. Instances and particle systems can
 * be removed and live in slot maps, where a failed lookup turns into false or null.
 */
#include "platform/render/RenderWorld.h"

#include <atomic>

namespace isles {
namespace {

// Counts from 1 and is atomic, so worlds built on different threads still get different serials.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Guards the vector lookups, so an empty or out-of-range id answers null or false instead of
// reading past the end.
template <class Id, class Vec>
bool inRange(Id id, const Vec& v) {
    return id.valid() && id.index < v.size();
}

} // namespace

RenderWorld::RenderWorld() : serial_(nextSerial()) {}

MeshId RenderWorld::addMesh(MeshData data) {
    MeshEntry e;
    e.bounds = data.bounds();
    // Clustering reorders the indices in place, so it has to run before the data moves into the
    // entry.
    e.clusters = clusterMesh(data);
    e.data = std::move(data);
    meshes_.push_back(std::move(e));
    return MeshId{std::uint32_t(meshes_.size() - 1), 0};
}

// The pointer is good only until the next addMesh, which may reallocate the vector; texture and
// material pointers have the same limit.
const MeshEntry* RenderWorld::mesh(MeshId id) const { return inRange(id, meshes_) ? &meshes_[id.index] : nullptr; }

TextureId RenderWorld::addTexture(Image image, const TextureSettings& settings) {
    // The version starts at 1, above the default of 0, and updateTexture raises it with each new
    // image.
    textures_.push_back(TextureEntry{std::move(image), settings, 1});
    return TextureId{std::uint32_t(textures_.size() - 1), 0};
}

bool RenderWorld::updateTexture(TextureId id, Image image) {
    if (!inRange(id, textures_)) return false;
    textures_[id.index].image = std::move(image);
    textures_[id.index].version++;
    return true;
}

const TextureEntry* RenderWorld::texture(TextureId id) const {
    return inRange(id, textures_) ? &textures_[id.index] : nullptr;
}

MaterialId RenderWorld::addMaterial(const Material& material) {
    materials_.push_back(material);
    return MaterialId{std::uint32_t(materials_.size() - 1), 0};
}

Material* RenderWorld::material(MaterialId id) { return inRange(id, materials_) ? &materials_[id.index] : nullptr; }

const Material* RenderWorld::material(MaterialId id) const {
    return inRange(id, materials_) ? &materials_[id.index] : nullptr;
}

InstanceId RenderWorld::addInstance(MeshId mesh, std::vector<MaterialId> materials, const glm::mat4& world,
                                    bool visible) {
    return instances_.insert(Instance{mesh, std::move(materials), world, visible});
}

bool RenderWorld::removeInstance(InstanceId id) { return instances_.erase(id); }

bool RenderWorld::setTransform(InstanceId id, const glm::mat4& world) {
    Instance* i = instances_.get(id);
    if (!i) return false;
    i->world = world;
    return true;
}

bool RenderWorld::setVisible(InstanceId id, bool visible) {
    Instance* i = instances_.get(id);
    if (!i) return false;
    i->visible = visible;
    return true;
}

bool RenderWorld::isVisible(InstanceId id) const {
    const Instance* i = instances_.get(id);
    return i && i->visible;
}

bool RenderWorld::setMaterials(InstanceId id, std::vector<MaterialId> materials) {
    Instance* i = instances_.get(id);
    if (!i) return false;
    i->materials = std::move(materials);
    return true;
}

const Instance* RenderWorld::instance(InstanceId id) const { return instances_.get(id); }

// Names are unique: setting a known one overwrites its kind and value in place, so a float can
// become a colour. The search is linear.
void RenderWorld::setGlobal(GlobalValue::Kind kind, std::string_view name, const glm::vec4& value) {
    for (GlobalValue& g : globals_) {
        if (g.name == name) {
            g.kind = kind;
            g.value = value;
            return;
        }
    }
    globals_.push_back(GlobalValue{kind, std::string(name), value});
}

void RenderWorld::setGlobalVector(std::string_view name, const glm::vec4& value) {
    setGlobal(GlobalValue::Kind::Vector, name, value);
}

void RenderWorld::setGlobalColor(std::string_view name, const glm::vec4& value) {
    setGlobal(GlobalValue::Kind::Color, name, value);
}

void RenderWorld::setGlobalFloat(std::string_view name, float value) {
    setGlobal(GlobalValue::Kind::Float, name, glm::vec4(value, 0.0f, 0.0f, 0.0f));
}

std::optional<glm::vec4> RenderWorld::global(std::string_view name) const {
    for (const GlobalValue& g : globals_) {
        if (g.name == name) return g.value;
    }
    return std::nullopt;
}

ParticleSystemId RenderWorld::addParticleSystem(const ParticleSettings& settings) {
    // Each system is held by its own heap allocation, so its address survives if the slot map
    // moves its entries.
    return particles_.insert(std::make_unique<ParticleSystem>(settings));
}

bool RenderWorld::removeParticleSystem(ParticleSystemId id) { return particles_.erase(id); }

ParticleSystem* RenderWorld::particleSystem(ParticleSystemId id) {
    // The map yields a pointer to the unique_ptr, which is unwrapped only if the id was found.
    auto* p = particles_.get(id);
    return p ? p->get() : nullptr;
}

void RenderWorld::updateParticles(float dt) {
    // Every system is updated, hidden or stopped ones included, so particles already out can
    // finish their life.
    for (auto& p : particles_.values()) p->update(dt);
}

} // namespace isles
