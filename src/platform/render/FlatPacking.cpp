#include "platform/render/FlatPacking.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace isles {
namespace {

// A corner is a position with its uv, compared bit for bit.
struct CornerKey {
    std::uint32_t bits[5];
    bool operator==(const CornerKey& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
};

struct CornerHash {
    std::size_t operator()(const CornerKey& k) const {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t b : k.bits) h = (h ^ b) * 1099511628211ull;
        return std::size_t(h ^ (h >> 29));
    }
};

CornerKey keyOf(const Vertex& v) {
    const float f[5] = {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y};
    CornerKey k;
    std::memcpy(k.bits, f, sizeof k.bits);
    return k;
}

bool sameFace(const Vertex& a, const Vertex& b) { return a.normal == b.normal && a.color == b.color; }

constexpr std::uint32_t kNone = ~0u;

} // namespace

std::optional<MeshData> packFlatShaded(const MeshData& mesh) {
    const std::size_t count = mesh.indices.size() - mesh.indices.size() % 3;
    if (count != mesh.indices.size()) return std::nullopt;
    for (std::size_t t = 0; t < count; t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) return std::nullopt;
        if (!sameFace(mesh.vertices[a], mesh.vertices[b]) || !sameFace(mesh.vertices[a], mesh.vertices[c]))
            return std::nullopt;
    }

    // Every source vertex's corner.
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> corners;
    corners.reserve(mesh.vertices.size());
    std::vector<std::uint32_t> cornerOf(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        cornerOf[i] = corners.emplace(keyOf(mesh.vertices[i]), std::uint32_t(corners.size())).first->second;

    // The packed vertices of each corner, as a list through `next`. A vertex is claimed once a face
    // takes its flat values from it; until then any face may use it as one of its other corners.
    struct Packed {
        std::uint32_t next = kNone;
        bool claimed = false;
    };
    std::vector<std::uint32_t> head(corners.size(), kNone);
    std::vector<Packed> packed;
    MeshData out;
    out.subMeshes = mesh.subMeshes;
    out.indices.resize(count);
    auto addVertex = [&](std::uint32_t corner, const Vertex& v, bool claimed) {
        const auto id = std::uint32_t(out.vertices.size());
        out.vertices.push_back(v);
        packed.push_back(Packed{head[corner], claimed});
        head[corner] = id;
        return id;
    };

    for (std::size_t t = 0; t < count; t += 3) {
        const std::uint32_t src[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const Vertex& face = mesh.vertices[src[0]];
        // The corner that gives the face its values: one already holding them, else a free one,
        // else one with no vertex yet, else a new vertex at the face's own last corner. Ties go to
        // the face's own order.
        int best = 2, bestRank = 3;
        std::uint32_t bestVertex = kNone;
        for (int k = 2; k >= 0 && bestRank > 0; --k) {
            const std::uint32_t corner = cornerOf[src[k]];
            int rank = head[corner] == kNone ? 2 : 3;
            std::uint32_t vertex = kNone;
            for (std::uint32_t v = head[corner]; v != kNone; v = packed[v].next) {
                if (packed[v].claimed && sameFace(out.vertices[v], face)) {
                    rank = 0;
                    vertex = v;
                    break;
                }
                if (!packed[v].claimed && rank > 1) {
                    rank = 1;
                    vertex = v;
                }
            }
            if (rank < bestRank) {
                bestRank = rank;
                best = k;
                bestVertex = vertex;
            }
        }
        const std::uint32_t provokingCorner = cornerOf[src[best]];
        if (bestRank == 1) {
            packed[bestVertex].claimed = true;
            out.vertices[bestVertex].normal = face.normal;
            out.vertices[bestVertex].color = face.color;
        } else if (bestRank >= 2) {
            bestVertex = addVertex(provokingCorner, mesh.vertices[src[best]], true);
        }
        // Turned so the chosen corner comes last; turning keeps the winding.
        for (int k = 0; k < 2; ++k) {
            const std::uint32_t s = src[(best + 1 + k) % 3];
            const std::uint32_t corner = cornerOf[s];
            const std::uint32_t v = head[corner] != kNone ? head[corner] : addVertex(corner, mesh.vertices[s], false);
            out.indices[t + std::size_t(k)] = v;
        }
        out.indices[t + 2] = bestVertex;
    }
    return out;
}

} // namespace isles
