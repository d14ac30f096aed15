#include "app/models/TerrainModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/random/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ModelRandom.h"
#include "app/models/Palette.h"

namespace isles::models {
namespace {

// Points around a square of half-size 1, `perSide` segments per side, starting at (-1, -1).
std::vector<glm::vec2> squareRing(int perSide) {
    std::vector<glm::vec2> ring;
    const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int side = 0; side < 4; ++side) {
        const glm::vec2 a = corners[side], b = corners[(side + 1) % 4];
        for (int i = 0; i < perSide; ++i) ring.push_back(glm::mix(a, b, float(i) / float(perSide)));
    }
    return ring;
}

} // namespace

MeshData islandTile(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    const float half = 5.0f;
    const int cells = 5;
    const float cell = 2.0f * half / float(cells);
    const glm::vec3 up{0, 1, 0};

    // Grass top: a grid whose triangles take slightly different greens.
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const float x0 = -half + float(x) * cell, z0 = -half + float(z) * cell;
            const glm::vec3 p00{x0, 0, z0}, p10{x0 + cell, 0, z0}, p11{x0 + cell, 0, z0 + cell}, p01{x0, 0, z0 + cell};
            const glm::vec4 c1 = palette::kGrass[pick(random, 3)];
            const glm::vec4 c2 = palette::kGrass[pick(random, 3)];
            if ((x + z) % 2 == 0) {
                b.facing(p00, p10, p11, up, c1);
                b.facing(p00, p11, p01, up, c2);
            } else {
                b.facing(p00, p10, p01, up, c1);
                b.facing(p10, p11, p01, up, c2);
            }
        }
    }

    // Rings below the top edge: beach, wet sand, cliff, cliff foot. Scale and height per ring;
    // the cliff rings wobble a little so tiles do not look stamped.
    const std::vector<glm::vec2> ring = squareRing(cells);
    const std::size_t n = ring.size();
    struct RingSpec {
        float scale, y, wobble;
    };
    const RingSpec specs[] = {{1.0f, 0.0f, 0.0f}, {1.07f, -0.42f, 0.0f}, {1.09f, -0.65f, 0.0f},
                              {1.03f, -1.2f, 0.04f}, {0.86f, -2.4f, 0.05f}};
    std::vector<std::vector<glm::vec3>> rings;
    for (const RingSpec& s : specs) {
        std::vector<glm::vec3> r(n);
        for (std::size_t i = 0; i < n; ++i) {
            const float k = s.scale * (1.0f + (s.wobble > 0.0f ? random.range(-s.wobble, s.wobble) : 0.0f));
            r[i] = {ring[i].x * half * k, s.y, ring[i].y * half * k};
        }
        rings.push_back(std::move(r));
    }
    const glm::vec4 bandColors[] = {palette::kSand, palette::kWetSand, palette::kCliff, palette::kCliffDark};
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const glm::vec3 &a = rings[band][i], &bb = rings[band][j], &c = rings[band + 1][j], &d = rings[band + 1][i];
            const glm::vec3 mid = (a + bb + c + d) * 0.25f;
            const glm::vec3 outward = glm::vec3(mid.x, 0.0f, mid.z);
            b.facing(a, bb, c, outward, bandColors[band]);
            b.facing(a, c, d, outward, bandColors[band]);
        }
    }
    const glm::vec3 bottom{0, specs[4].y, 0};
    for (std::size_t i = 0; i < n; ++i) {
        b.facing(bottom, rings.back()[i], rings.back()[(i + 1) % n], {0, -1, 0}, palette::kCliffDark);
    }
    return b.build();
}

MeshData islandLand(int cellsX, int cellsZ, std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    const float halfX = 5.0f * float(cellsX), halfZ = 5.0f * float(cellsZ);
    const float tau = glm::two_pi<float>();
    const glm::vec3 up{0, 1, 0};

    // The outline: the cells' rectangle grown by `margin` with corners of radius `corner` (the grown
    // rectangle still holds every cell corner), pushed out further by a few slow waves.
    const float corner = std::min(4.0f, std::min(halfX, halfZ));
    const float margin = 0.3f * corner + 0.4f;
    struct Wave {
        float freq, phase, amp;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 4; ++i) {
        waves.push_back({float(2 + i * 2 + pick(random, 2)), random.range(0.0f, tau), random.range(0.25f, 0.55f) / float(i + 1)});
    }
    const int n = 128;
    std::vector<glm::vec2> outline(n), outward(n);
    const glm::vec2 inner{halfX + margin - corner, halfZ + margin - corner};
    for (int i = 0; i < n; ++i) {
        const float a = tau * float(i) / float(n);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        auto inside = [&](float r) {
            const glm::vec2 p = glm::abs(dir * r) - inner;
            return glm::length(glm::max(p, glm::vec2(0))) + std::min(std::max(p.x, p.y), 0.0f) - corner < 0.0f;
        };
        float lo = 0.0f, hi = halfX + halfZ + margin * 4.0f;
        for (int k = 0; k < 30; ++k) (inside(0.5f * (lo + hi)) ? lo : hi) = 0.5f * (lo + hi);
        float bulge = 0.0f;
        for (const Wave& w : waves) bulge += w.amp * (1.0f + std::sin(w.freq * a + w.phase));
        outline[i] = dir * (lo + bulge);
        outward[i] = dir;
    }

    // A gentle relief inside the cells that flattens out toward their edge, so the grass meets the
    // sand at one height all round.
    auto lifted = [&](glm::vec2 p) {
        const float edge = std::min(halfX - std::abs(p.x), halfZ - std::abs(p.y));
        const float swell = 0.045f * std::sin(p.x * 0.37f + float(seed)) * std::cos(p.y * 0.29f - float(seed) * 0.5f) +
                            0.02f * std::sin(p.x * 0.9f + p.y * 0.7f);
        return glm::vec3(p.x, swell * glm::clamp(edge / 3.0f, 0.0f, 1.0f) + 0.04f, p.y);
    };

    // Grass over the cells: a grid of 2-unit squares whose triangles take slightly different greens.
    const int gx = 5 * cellsX, gz = 5 * cellsZ;
    for (int z = 0; z < gz; ++z) {
        for (int x = 0; x < gx; ++x) {
            const float x0 = -halfX + 2.0f * float(x), z0 = -halfZ + 2.0f * float(z);
            const glm::vec3 p00 = lifted({x0, z0}), p10 = lifted({x0 + 2, z0}), p11 = lifted({x0 + 2, z0 + 2}),
                            p01 = lifted({x0, z0 + 2});
            const glm::vec4 c1 = palette::kGrass[pick(random, 3)], c2 = palette::kGrass[pick(random, 3)];
            if ((x + z) % 2 == 0) {
                b.facing(p00, p10, p11, up, c1);
                b.facing(p00, p11, p01, up, c2);
            } else {
                b.facing(p00, p10, p01, up, c1);
                b.facing(p10, p11, p01, up, c2);
            }
        }
    }

    // Grass from the cells' edge out to the outline: the grid's edge points and the outline's points,
    // each in order of angle about the centre, zipped into one band of triangles.
    auto angleOf = [&](glm::vec2 p) {
        const float a = std::atan2(p.y, p.x);
        return a < 0.0f ? a + tau : a;
    };
    std::vector<glm::vec2> edge;
    for (int k = 0; k < gx; ++k) {
        edge.push_back({-halfX + 2.0f * float(k), -halfZ});
        edge.push_back({halfX - 2.0f * float(k), halfZ});
    }
    for (int k = 0; k < gz; ++k) {
        edge.push_back({halfX, -halfZ + 2.0f * float(k)});
        edge.push_back({-halfX, halfZ - 2.0f * float(k)});
    }
    std::sort(edge.begin(), edge.end(), [&](glm::vec2 l, glm::vec2 r) { return angleOf(l) < angleOf(r); });
    const std::size_t m = edge.size(), on = std::size_t(n);
    auto edgeAngle = [&](std::size_t k) { return angleOf(edge[k % m]) + (k >= m ? tau : 0.0f); };
    auto outlineAngle = [&](std::size_t k) { return tau * float(k) / float(n); };
    for (std::size_t i = 0, j = 0; i < m || j < on;) {
        const glm::vec3 a = lifted(edge[i % m]), o = lifted(outline[j % on]);
        if (j >= on || (i < m && edgeAngle(i + 1) <= outlineAngle(j + 1))) {
            b.facing(a, lifted(edge[(i + 1) % m]), o, up, palette::kGrass[pick(random, 3)]);
            ++i;
        } else {
            b.facing(a, lifted(outline[(j + 1) % on]), o, up, palette::kGrass[pick(random, 3)]);
            ++j;
        }
    }

    // Beach and skirt: rings out from the outline, each `out` units further and at height y; the
    // beach is wider in some places than in others, so the shore varies. The skirt ends at -1.2,
    // under the sea (at -0.35) whenever the island stands at a third of its size or more (it grows
    // in from a quarter within a frame or two): nothing further down would show.
    struct Band {
        float out, y;
        glm::vec4 color;
    };
    const Band bands[] = {{0.0f, 0.04f, palette::kSand},  {0.35f, 0.0f, palette::kSand},
                          {1.3f, -0.22f, palette::kSand}, {2.3f, -0.48f, palette::kWetSand},
                          {3.4f, -1.2f, palette::kCliff}};
    std::vector<std::vector<glm::vec3>> shore;
    for (const Band& band : bands) {
        std::vector<glm::vec3> r(on);
        for (std::size_t i = 0; i < on; ++i) {
            const float wide = 1.0f + 0.35f * std::sin(3.0f * tau * float(i) / float(n) + float(seed));
            const glm::vec2 p = outline[i] + outward[i] * band.out * wide;
            r[i] = {p.x, band.y, p.y};
        }
        shore.push_back(std::move(r));
    }
    for (std::size_t band = 0; band + 1 < shore.size(); ++band) {
        for (std::size_t i = 0; i < on; ++i) {
            const std::size_t j = (i + 1) % on;
            const glm::vec3 &a = shore[band][i], &bb = shore[band][j], &c = shore[band + 1][j], &d = shore[band + 1][i];
            const glm::vec3 mid = (a + bb + c + d) * 0.25f;
            const glm::vec3 face = glm::vec3(mid.x, 0.0f, mid.z) * 0.2f + up * 2.0f;
            b.facing(a, bb, c, face, bands[band].color);
            b.facing(a, c, d, face, bands[band].color);
        }
    }
    return b.build();
}

MeshData blobShadow(float radius) {
    MeshBuilder b;
    b.prism(glm::mat4(1.0f), 16, radius, radius, 0.01f, glm::vec4(0, 0, 0, 1), glm::vec4(0, 0, 0, 1));
    return b.build();
}

} // namespace isles::models
