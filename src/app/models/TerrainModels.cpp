#include "app/models/TerrainModels.h"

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

MeshData blobShadow(float radius) {
    MeshBuilder b;
    b.prism(glm::mat4(1.0f), 16, radius, radius, 0.01f, glm::vec4(0, 0, 0, 1), glm::vec4(0, 0, 0, 1));
    return b.build();
}

} // namespace isles::models
