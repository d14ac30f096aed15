#pragma once
// One frame's drawing worked out on the CPU: renderer instances grouped by (material, mesh,
// sub-mesh) into instanced batches, and every quad (particles, world sprites, UI) turned into
// vertices in runs of up to kQuadTextureSlots textures, each vertex naming its run's slot, so a run
// keeps the quads' order whatever pictures they show. The GL renderer plays it back; tests and benchmarks
// read it to see how many draw calls a frame costs. Buffers keep their capacity between frames.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Handles.h"

namespace isles {

class Camera;
class Frustum;
class RenderWorld;
struct MeshEntry;

enum class RenderPass : std::uint8_t { Opaque = 0, Sky = 1, Transparent = 2 };

// One draw call: the batch's instances, each drawing the same index range of the mesh: the whole
// sub-mesh, or, for one instance of a large mesh, a run of the clusters it shows in view.
struct MeshBatch {
    RenderPass pass = RenderPass::Opaque;
    MaterialId material;
    MeshId mesh;
    std::uint32_t subMesh = 0;
    std::uint32_t firstInstance = 0; // into instanceMatrices
    std::uint32_t instanceCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// How many textures one quad run may use (one draw call binds them all).
inline constexpr std::size_t kQuadTextureSlots = 8;

struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255};
    glm::vec2 local{0.0f}; // 0..1 across the quad, for the radial fill
    glm::vec2 fill{0.0f};  // (1 = radial, amount)
    float slot = 0.0f;     // which of its run's textures the quad shows
};

struct QuadTexture {
    TextureId texture; // none = white, or the soft round dot for particles
    bool particle = false;
    bool operator==(const QuadTexture&) const = default;
};

struct QuadRun {
    std::array<QuadTexture, kQuadTextureSlots> textures{};
    std::uint32_t textureCount = 0;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    bool scissor = false;
    glm::ivec4 scissorRect{0};
};

struct DrawListStats {
    std::uint32_t instancesDrawn = 0;
    std::uint32_t instancesCulled = 0;
    std::uint32_t clustersCulled = 0; // parts of drawn large meshes left out (once per batch)
    std::uint32_t particles = 0;
    std::uint32_t worldQuads = 0;
    std::uint32_t uiQuads = 0;
};

class DrawList {
public:
    void build(const RenderWorld& world, const Camera& camera);

    std::vector<MeshBatch> batches;         // opaque, then sky, then transparent
    std::vector<glm::mat4> instanceMatrices;
    std::vector<QuadVertex> worldVertices;  // 4 per quad: particles, then world quads
    std::vector<QuadRun> worldRuns;
    std::vector<QuadVertex> uiVertices;
    std::vector<QuadRun> uiRuns;
    DrawListStats stats;

    std::uint32_t drawCallCount() const {
        return std::uint32_t(batches.size() + worldRuns.size() + uiRuns.size());
    }

private:
    struct Item {
        std::uint64_t key;
        std::uint32_t instance; // dense index in the world
        std::uint64_t clusters; // of a large mesh: the ones in view, bit i for the sub-mesh's i-th
    };
    void buildBatches(const RenderWorld& world, const Camera& camera);
    static std::uint64_t clustersInView(const MeshEntry& mesh, std::size_t subMesh, const glm::mat4& world,
                                        const Frustum& frustum);
    void buildWorldQuads(const RenderWorld& world, const Camera& camera);
    void buildUiQuads(const RenderWorld& world);

    std::vector<Item> items_;
    std::vector<std::uint64_t> batchClusters_;
    std::vector<MeshBatch> drawn_;
};

} // namespace isles
