/*
 * Turns the visible contents of the render world into flat arrays for one frame: mesh batches with
 * their instance matrices, and quad vertices split into runs, kept apart for world and screen.
 * build() clears the counters and then runs three steps, each of which empties its own arrays
 * first, so nothing carries over from the frame before. Mesh parts are culled, sorted by a packed
 * key and merged into batches; quads keep the order they arrive in and are merged only with the
 * run just before them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/Frustum.h"
#include "platform/render/RenderWorld.h"

namespace isles {
namespace {

// The sort key from high bits to low: pass from bit 60, material index in bits 38 to 59, mesh
// index in bits 16 to 37, sub-mesh in bits 0 to 15. The pass therefore decides the order first,
// and equal materials end up side by side. Widening one field means moving the shifts above it.
constexpr int kPassShift = 60;
constexpr int kMaterialShift = 38;
constexpr int kMeshShift = 16;
constexpr std::uint64_t kField = (1ull << 22) - 1;

glm::u8vec4 toBytes(const glm::vec4& c) {
    // The added half turns the cut to whole bytes into rounding: 0.5 gives 128, and 1.0 gives
    // 255.5, which is cut to 255.
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(v);
}

// Length of the longest transformed axis, comparing squares so that only one root is taken. A
// bounding radius times this still covers a mesh scaled unevenly: scales 1, 2 and 3 give 3.
float maxScale(const glm::mat4& m) {
    const float sx = glm::dot(glm::vec3(m[0]), glm::vec3(m[0]));
    const float sy = glm::dot(glm::vec3(m[1]), glm::vec3(m[1]));
    const float sz = glm::dot(glm::vec3(m[2]), glm::vec3(m[2]));
    return std::sqrt(std::max({sx, sy, sz}));
}

// Extends the last run, taking a free slot for a texture it lacks; starts a new run when the
// clipping changes or the slots are full. Answers the quad's slot.
float addToRuns(std::vector<QuadRun>& runs, TextureId texture, bool particle, bool scissor, const glm::ivec4& rect,
                std::uint32_t quadIndex) {
    // The particle flag is part of what a slot stands for, so a texture used by both a particle
    // and a plain quad takes two slots.
    const QuadTexture wanted{texture, particle};
    if (!runs.empty()) {
        // Only the newest run may grow. Joining an older one would draw the quad ahead of those
        // added since and break the back-to-front order, and a run could no longer be one unbroken
        // stretch of quads.
        QuadRun& last = runs.back();
        // The rectangles matter only while clipping is on; two unclipped quads match whatever
        // theirs hold.
        if (last.scissor == scissor && (!scissor || last.scissorRect == rect)) {
            for (std::uint32_t s = 0; s < last.textureCount; ++s) {
                if (last.textures[s] == wanted) {
                    last.quadCount++;
                    return float(s);
                }
            }
            if (last.textureCount < kQuadTextureSlots) {
                last.textures[last.textureCount] = wanted;
                last.quadCount++;
                return float(last.textureCount++);
            }
        }
    }
    QuadRun run;
    run.textures[0] = wanted;
    run.textureCount = 1;
    run.firstQuad = quadIndex;
    run.quadCount = 1;
    run.scissor = scissor;
    run.scissorRect = rect;
    runs.push_back(run);
    return 0.0f;
}

void pushQuad(std::vector<QuadVertex>& out, const glm::vec3 corners[4], const glm::vec4& uv, glm::u8vec4 color,
              glm::vec2 fill, float slot) {
    // Corners, texture coordinates and local positions go round the quad in the same order,
    // starting at (uv.x, uv.y), with (uv.z, uv.w) opposite. Callers must pass their corners in
    // that order or the picture is twisted.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    const glm::vec2 locals[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) out.push_back(QuadVertex{corners[i], uvs[i], color, locals[i], fill, slot});
}

} // namespace

void DrawList::build(const RenderWorld& world, const Camera& camera) {
    stats = {};
    buildBatches(world, camera);
    buildWorldQuads(world, camera);
    buildUiQuads(world);
}

// The clusters of one sub-mesh of a large mesh that lie in view, bit i for its i-th cluster.
std::uint64_t DrawList::clustersInView(const MeshEntry& mesh, std::size_t subMesh, const glm::mat4& world,
                                       const Frustum& frustum) {
    const float scale = maxScale(world);
    std::uint64_t inView = 0;
    std::uint32_t bit = 0;
    for (const MeshCluster& c : mesh.clusters) {
        if (c.subMesh != subMesh) continue;
        if (frustum.intersectsSphere(glm::vec3(world * glm::vec4(c.centre, 1.0f)), c.radius * scale))
            inView |= std::uint64_t(1) << bit;
        // The bit moves on for clusters out of view too, so a bit's place is the cluster's rank
        // within its sub-mesh. buildBatches counts the same way when it reads the mask, which has
        // room for 64 clusters per sub-mesh.
        ++bit;
    }
    return inView;
}

void DrawList::buildBatches(const RenderWorld& world, const Camera& camera) {
    items_.clear();
    batches.clear();
    instanceMatrices.clear();

    const Frustum frustum(camera.viewProjection());
    const auto& instances = world.instances().values();
    for (std::uint32_t i = 0; i < instances.size(); ++i) {
        const Instance& inst = instances[i];
        if (!inst.visible) continue;
        const MeshEntry* mesh = world.mesh(inst.mesh);
        if (!mesh) continue;
        // A sub-mesh without a material is not drawn, and materials beyond the last sub-mesh are
        // ignored.
        const std::size_t slots = std::min(inst.materials.size(), mesh->data.subMeshCount());
        bool culled = false;
        bool tested = false;
        bool drawn = false;
        for (std::size_t s = 0; s < slots; ++s) {
            const Material* mat = world.material(inst.materials[s]);
            if (!mat) continue;
            RenderPass pass = mat->transparent ? RenderPass::Transparent : RenderPass::Opaque;
            if (mat->shader == ShaderKind::Sky) pass = RenderPass::Sky; // follows the camera, never culled
            // All bits set means the part is drawn whole; it stays so for the sky, with culling
            // off, and for meshes without clusters.
            std::uint64_t clusters = ~std::uint64_t(0);
            if (pass != RenderPass::Sky && world.frustumCulling()) {
                // The sphere of the whole mesh is tested once per instance, at its first part that
                // can be culled, and the answer serves its other parts.
                if (!tested) {
                    const glm::vec3 centre = glm::vec3(inst.world * glm::vec4(mesh->bounds.centre(), 1.0f));
                    culled = !frustum.intersectsSphere(centre, mesh->bounds.radius() * maxScale(inst.world));
                    tested = true;
                }
                if (culled) continue;
                if (!mesh->clusters.empty()) {
                    clusters = clustersInView(*mesh, s, inst.world, frustum);
                    if (!clusters) continue;
                }
            }
            // Material index 3, mesh index 5 and sub-mesh 1 give (3 << 38) | (5 << 16) | 1 below
            // the pass bits.
            const std::uint64_t key = (std::uint64_t(pass) << kPassShift) |
                                      ((std::uint64_t(inst.materials[s].index) & kField) << kMaterialShift) |
                                      ((std::uint64_t(inst.mesh.index) & kField) << kMeshShift) | std::uint64_t(s);
            items_.push_back(Item{key, i, clusters});
            drawn = true;
        }
        // An instance whose sphere is in view but whose clusters all fall outside counts as culled
        // too. One with no usable material was never tested and counts as neither.
        if (culled || (tested && !drawn)) stats.instancesCulled++;
        if (drawn) stats.instancesDrawn++;
    }

    // std::sort does not keep equal items in order, so the instance index settles ties and the
    // same scene gives the same order each time.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.key != b.key ? a.key < b.key : a.instance < b.instance;
    });

    // Instances of one (material, mesh, sub-mesh) share a batch; those of a large mesh go one by one,
    // each drawing the clusters it shows.
    batchClusters_.clear();
    for (const Item& item : items_) {
        const Instance& inst = instances[item.instance];
        const std::uint32_t slot = std::uint32_t(item.key & 0xffff);
        // The full handles are compared, not the key, because the key holds only the low 22 bits
        // of each index.
        if (batches.empty() || batches.back().material != inst.materials[slot] || batches.back().mesh != inst.mesh ||
            batches.back().subMesh != slot || item.clusters != ~std::uint64_t(0)) {
            // The first instance is the matrix count before this item's matrix is added. Matrices
            // are pushed in item order, so a batch's instances lie next to each other from there
            // on.
            batches.push_back(MeshBatch{RenderPass(item.key >> kPassShift), inst.materials[slot], inst.mesh, slot,
                                        std::uint32_t(instanceMatrices.size()), 0});
            batchClusters_.push_back(0);
        }
        batches.back().instanceCount++;
        batchClusters_.back() |= item.clusters;
        instanceMatrices.push_back(inst.world);
    }

    // Index ranges: the whole sub-mesh, or runs of the clusters in view. A single cluster out of
    // view between two in view is drawn too: one call costs more than a few faces.
    // (batchClusters_ holds one instance's clusters, or all bits for a mesh drawn whole.)
    drawn_.clear();
    for (std::size_t k = 0; k < batches.size(); ++k) {
        // A copy, because one batch may yield several index ranges that all use the same
        // instances.
        MeshBatch b = batches[k];
        const MeshEntry& mesh = *world.mesh(b.mesh);
        if (mesh.clusters.empty()) {
            const SubMesh sm = mesh.data.subMesh(b.subMesh);
            b.firstIndex = sm.firstIndex;
            b.indexCount = sm.indexCount;
            drawn_.push_back(b);
            continue;
        }
        const std::uint64_t inView = batchClusters_[k];
        std::uint32_t bit = 0, drawnClusters = 0, lastBit = 0;
        bool open = false;
        for (const MeshCluster& c : mesh.clusters) {
            if (c.subMesh != b.subMesh) continue;
            const std::uint32_t here = bit++;
            if (!(inView >> here & 1)) continue;
            // With clusters 0, 1, 3 and 6 of seven in view, 1 and 3 join the range begun at 0
            // (steps of 1 and 2, so cluster 2 is drawn as well), while 6 is 3 away and starts a
            // new range. That draws 5 clusters and counts 2 as culled.
            if (open && here - lastBit <= 2) {
                drawnClusters += here - lastBit;
                // Stretches the range to the end of this cluster, taking in a skipped one. This
                // relies on a sub-mesh's clusters being listed in index order without gaps.
                drawn_.back().indexCount = c.firstIndex + c.indexCount - drawn_.back().firstIndex;
            } else {
                b.firstIndex = c.firstIndex;
                b.indexCount = c.indexCount;
                drawn_.push_back(b);
                drawnClusters++;
                open = true;
            }
            lastBit = here;
        }
        stats.clustersCulled += bit - drawnClusters;
    }
    // Swapping instead of copying leaves both vectors their memory for the next frame.
    batches.swap(drawn_);
}

void DrawList::buildWorldQuads(const RenderWorld& world, const Camera& camera) {
    worldVertices.clear();
    worldRuns.clear();
    const glm::vec3 right = camera.right();
    const glm::vec3 up = camera.up();
    std::uint32_t quad = 0;

    for (const auto& ps : world.particleSystems().values()) {
        if (!ps->visible()) continue;
        for (const Particle& p : ps->particles()) {
            const float h = ps->sizeOf(p) * 0.5f;
            // The corners are spread along the camera's own axes, so a particle faces the viewer
            // however the camera turns.
            const glm::vec3 corners[4] = {p.position - right * h - up * h, p.position + right * h - up * h,
                                          p.position + right * h + up * h, p.position - right * h + up * h};
            // The quad number goes up once for each pushQuad, so a run's first quad times four is
            // its first vertex. Skipping a quad between the two calls would shift all later runs.
            const float slot = addToRuns(worldRuns, ps->settings().texture, true, false, {}, quad++);
            pushQuad(worldVertices, corners, kFullUv, toBytes(ps->colorOf(p)), {0, 0}, slot);
            stats.particles++;
        }
    }

    for (const QuadRecord& r : world.quads().worldQuads()) {
        const Rect& rc = r.quad.rect;
        glm::vec3 corners[4];
        if (r.space == QuadRecord::Space::Billboard) {
            // Only the position of the transform is used here; its rotation and scale have no
            // effect on a billboard, whose rectangle is measured along the camera's axes.
            const glm::vec3 a = glm::vec3(r.transform[3]);
            corners[0] = a + right * rc.x + up * rc.y;
            corners[1] = a + right * (rc.x + rc.width) + up * rc.y;
            corners[2] = a + right * (rc.x + rc.width) + up * (rc.y + rc.height);
            corners[3] = a + right * rc.x + up * (rc.y + rc.height);
        } else {
            const glm::vec2 local[4] = {
                {rc.x, rc.y}, {rc.x + rc.width, rc.y}, {rc.x + rc.width, rc.y + rc.height}, {rc.x, rc.y + rc.height}};
            for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(r.transform * glm::vec4(local[i], 0.0f, 1.0f));
        }
        const float slot = addToRuns(worldRuns, r.quad.texture, false, false, {}, quad++);
        pushQuad(worldVertices, corners, r.quad.uv, toBytes(r.quad.color), {0, 0}, slot);
        stats.worldQuads++;
    }
}

void DrawList::buildUiQuads(const RenderWorld& world) {
    uiVertices.clear();
    uiRuns.clear();
    std::uint32_t quad = 0;
    for (const QuadRecord& r : world.quads().screenQuads()) {
        const UiQuad& q = r.quad;
        Rect rc = q.rect;
        glm::vec4 uv = q.uv;
        glm::vec2 fill{0.0f};
        if (q.fill != FillMode::None) {
            const float amount = std::clamp(q.fillAmount, 0.0f, 1.0f);
            // Left out before a quad number is taken, so the numbering still matches the vertices.
            if (amount <= 0.0f) continue;
            if (q.fill == FillMode::Horizontal) {
                // The rectangle and its texture span shrink by the same share from the x edge, so
                // the picture is cut and not squeezed: width 200 at 0.25 becomes 50, and a span of
                // 0 to 1 becomes 0 to 0.25.
                rc.width *= amount;
                uv.z = uv.x + (uv.z - uv.x) * amount;
            } else if (amount < 1.0f) {
                // Other fill modes keep the full rectangle and hand the amount on in the vertices,
                // with 1 as the mark that it applies. A full amount leaves both at zero, like a
                // quad without fill.
                fill = {1.0f, amount};
            }
        }
        const glm::vec3 corners[4] = {{rc.x, rc.y, 0.0f},
                                      {rc.x + rc.width, rc.y, 0.0f},
                                      {rc.x + rc.width, rc.y + rc.height, 0.0f},
                                      {rc.x, rc.y + rc.height, 0.0f}};
        const float slot = addToRuns(uiRuns, q.texture, false, r.scissor, r.scissorRect, quad++);
        pushQuad(uiVertices, corners, uv, toBytes(q.color), fill, slot);
        stats.uiQuads++;
    }
}

} // namespace isles
