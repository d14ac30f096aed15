/*
 * Builds flat-shaded meshes out of simple solids, collecting vertices and indices until build()
 * hands them over. The solids work out their corners in local space, move them through a
 * transform, and pass each face down to facing() with a rough outward direction. That direction
 * settles the winding, so corner tables need no particular handedness and mirroring transforms
 * still come out right. append() bypasses this path and copies a finished mesh, keeping its
 * normals. Calls to newSubMesh() between shapes cut the index list into ranges.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/random/Random.h"

namespace isles {
namespace {

glm::vec3 apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

} // namespace

// Each triangle gets three vertices of its own, since the normal and colour belong to the face and
// can't be shared with a neighbour. The normal follows the order a, b, c by the right-hand rule.
void MeshBuilder::triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The cross product's length is twice the area. Returning here also avoids dividing by zero,
    // and lets callers pass collapsed faces.
    if (len < 1e-12f) return; // degenerate: nothing to draw
    const glm::vec3 normal = n / len;
    const auto base = std::uint32_t(data_.vertices.size());
    data_.vertices.push_back(Vertex{a, normal, color, {}});
    data_.vertices.push_back(Vertex{b, normal, color, {}});
    data_.vertices.push_back(Vertex{c, normal, color, {}});
    data_.indices.insert(data_.indices.end(), {base, base + 1, base + 2});
}

// Only the sign of the dot product counts, so outward may be of any length and need not be the
// exact normal. Swapping b and c reverses both the winding and the normal.
void MeshBuilder::facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward,
                         const glm::vec4& color) {
    if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.0f) {
        triangle(a, b, c, color);
    } else {
        triangle(a, c, b, color);
    }
}

// The corners must run in order around the edge, because the split is along a-c. Each half is
// turned outward separately.
void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& outward, const glm::vec4& color) {
    facing(a, b, c, outward, color);
    facing(a, c, d, outward, color);
}

void MeshBuilder::box(const glm::mat4& at, const glm::vec3& size, const glm::vec4& color) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 p[8];
    // Bits 0, 1 and 2 of i choose the positive side in x, y and z: corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        p[i] = apply(at, {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    }
    const glm::vec3 centre = apply(at, glm::vec3(0.0f));
    // Corner indices of each face, in order around it.
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
        const glm::vec3 mid = (p[f[0]] + p[f[1]] + p[f[2]] + p[f[3]]) * 0.25f;
        quad(p[f[0]], p[f[1]], p[f[2]], p[f[3]], mid - centre, color);
    }
}

// The base lies at y = 0 of the local space and the top at y = height. A radius of zero or less
// closes that end to a point and leaves out its cap.
void MeshBuilder::prism(const glm::mat4& at, int sides, float radiusBottom, float radiusTop, float height,
                        const glm::vec4& sideColor, const glm::vec4& capColor) {
    if (sides < 3) sides = 3;
    const auto count = std::size_t(sides);
    std::vector<glm::vec3> bottom(count), top(count);
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(sides);
        const float c = std::cos(a), s = std::sin(a);
        bottom[std::size_t(i)] = apply(at, {c * radiusBottom, 0.0f, s * radiusBottom});
        top[std::size_t(i)] = apply(at, {c * radiusTop, height, s * radiusTop});
    }
    const glm::vec3 bottomCentre = apply(at, glm::vec3(0.0f));
    const glm::vec3 topCentre = apply(at, {0.0f, height, 0.0f});
    const glm::vec3 axisMid = (bottomCentre + topCentre) * 0.5f;
    for (int i = 0; i < sides; ++i) {
        const std::size_t j = std::size_t((i + 1) % sides), k = std::size_t(i);
        // The height cancels out between the two midpoints, leaving a direction straight out from
        // the axis, even for a cone.
        const glm::vec3 mid = (bottom[k] + bottom[j] + top[k] + top[j]) * 0.25f;
        // At a point, two corners of the quad would coincide, so one triangle does.
        if (radiusTop <= 0.0f) {
            facing(bottom[k], bottom[j], topCentre, mid - axisMid, sideColor);
        } else if (radiusBottom <= 0.0f) {
            facing(bottomCentre, top[j], top[k], mid - axisMid, sideColor);
        } else {
            quad(bottom[k], bottom[j], top[j], top[k], mid - axisMid, sideColor);
        }
        if (radiusBottom > 0.0f) facing(bottomCentre, bottom[j], bottom[k], bottomCentre - topCentre, capColor);
        if (radiusTop > 0.0f) facing(topCentre, top[k], top[j], topCentre - bottomCentre, capColor);
    }
}

void MeshBuilder::wedge(const glm::mat4& at, const glm::vec3& size, const glm::vec4& slopeColor,
                        const glm::vec4& endColor) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 bl0 = apply(at, {-h.x, 0, -h.z}), br0 = apply(at, {h.x, 0, -h.z}), r0 = apply(at, {0, size.y, -h.z});
    const glm::vec3 bl1 = apply(at, {-h.x, 0, h.z}), br1 = apply(at, {h.x, 0, h.z}), r1 = apply(at, {0, size.y, h.z});
    // The centroid of the triangular section, a third of the way up: at height 3 it sits at 1.
    // From there the slopes' midpoints lie outward and up, and the base lies straight down.
    const glm::vec3 centre = apply(at, {0, size.y / 3.0f, 0});
    facing(bl0, br0, r0, (bl0 + br0 + r0) / 3.0f - centre, endColor);
    facing(bl1, br1, r1, (bl1 + br1 + r1) / 3.0f - centre, endColor);
    quad(bl0, r0, r1, bl1, (bl0 + r1) * 0.5f - centre, slopeColor);
    quad(br0, r0, r1, br1, (br0 + r1) * 0.5f - centre, slopeColor);
    quad(bl0, br0, br1, bl1, (bl0 + br1) * 0.5f - centre, endColor);
}

// Starts from the 20 faces of an icosahedron and splits each into four per subdivision: 20, 80,
// 320. The same seed and arguments give the same shape and shades.
void MeshBuilder::icosphere(const glm::mat4& at, int subdivisions, float radius, const glm::vec4& color, float jitter,
                            std::uint64_t seed, float shade) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : v) p = glm::normalize(p);
    std::vector<std::array<std::uint32_t, 3>> faces = {
        {0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6},
        {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10},
        {8, 6, 7}, {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mids;
        auto mid = [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the pair gives an edge one key from either side, so neighbouring faces share
            // its midpoint. With separate midpoints, jitter would tear the surface open along the
            // edges.
            const auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end()) return it->second;
            v.push_back(glm::normalize((v[a] + v[b]) * 0.5f));
            const auto id = std::uint32_t(v.size() - 1);
            mids.emplace(key, id);
            return id;
        };
        std::vector<std::array<std::uint32_t, 3>> next;
        next.reserve(faces.size() * 4);
        for (const auto& f : faces) {
            const std::uint32_t ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    Random random(seed);
    std::vector<glm::vec3> world(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // One radius per shared vertex, drawn after all the splitting, so new points stay on the
        // unit sphere until then.
        const float r = radius * (1.0f + (jitter > 0.0f ? random.range(-jitter, jitter) : 0.0f));
        world[i] = apply(at, v[i] * r);
    }
    const glm::vec3 centre = apply(at, glm::vec3(0.0f));
    for (const auto& f : faces) {
        const glm::vec3 &a = world[f[0]], &b = world[f[1]], &c = world[f[2]];
        glm::vec4 col = color;
        if (shade > 0.0f) {
            // One factor per face, so the facets differ in brightness: with shade 0.1, a channel
            // of 0.5 lands between 0.45 and 0.55. Alpha is kept.
            const float k = 1.0f + random.range(-shade, shade);
            col = glm::vec4(glm::clamp(glm::vec3(color) * k, 0.0f, 1.0f), color.a);
        }
        facing(a, b, c, (a + b + c) / 3.0f - centre, col);
    }
}

// Copies another mesh in under a transform, which must be invertible for the normals. The other
// mesh's sub-mesh ranges are not carried over; its triangles join the range now open.
void MeshBuilder::append(const MeshData& other, const glm::mat4& at) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. Stretching x by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
    const bool mirrored = glm::determinant(glm::mat3(at)) < 0.0f;
    const auto base = std::uint32_t(data_.vertices.size());
    for (Vertex vtx : other.vertices) {
        vtx.position = apply(at, vtx.position);
        vtx.normal = glm::normalize(normalMatrix * vtx.normal);
        data_.vertices.push_back(vtx);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        // A mirroring transform flips the winding; flip it back so faces stay outward.
        if (mirrored) {
            data_.indices.insert(data_.indices.end(), {base + a, base + c, base + b});
        } else {
            data_.indices.insert(data_.indices.end(), {base + a, base + b, base + c});
        }
    }
}

// Closes the range of indices added since the last call. A box (36 indices) followed by a call
// gives the range 0 to 36, and the next starts at 36. With nothing added, no empty range is
// recorded.
void MeshBuilder::newSubMesh() {
    const auto end = std::uint32_t(data_.indices.size());
    if (end == subMeshStart_) return;
    data_.subMeshes.push_back(SubMesh{subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
}

MeshData MeshBuilder::build() {
    // The last range is closed only if an earlier one exists; a mesh that was never divided keeps
    // an empty sub-mesh list.
    if (!data_.subMeshes.empty()) newSubMesh();
    MeshData out = std::move(data_);
    // Resetting both the data and the start leaves the builder ready for another mesh, whose first
    // range must begin at index 0.
    data_ = MeshData();
    subMeshStart_ = 0;
    return out;
}

} // namespace isles
