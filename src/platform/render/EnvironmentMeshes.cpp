#include "platform/render/EnvironmentMeshes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/random/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ModelRandom.h"

namespace isles::models {

MeshData waterPlane(float size, int cells, float uvTile) {
    MeshData m;
    const float half = size * 0.5f;
    const float step = size / float(cells);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            Vertex v;
            v.position = {-half + float(x) * step, 0.0f, -half + float(z) * step};
            v.normal = {0, 1, 0};
            v.uv = {v.position.x / uvTile, v.position.z / uvTile};
            m.vertices.push_back(v);
        }
    }
    const auto row = std::uint32_t(cells + 1);
    for (std::uint32_t z = 0; z < std::uint32_t(cells); ++z) {
        for (std::uint32_t x = 0; x < std::uint32_t(cells); ++x) {
            const std::uint32_t a = z * row + x, bb = a + 1, c = a + row + 1, d = a + row;
            // cross(d - a, c - a) points up: a-d-c and a-c-b face the sky.
            m.indices.insert(m.indices.end(), {a, d, c, a, c, bb});
        }
    }
    return m;
}

// The sky shader colours a pixel by its direction alone, and a face of the dome shows the directions
// through it whatever its size, so a coarse dome draws the same sky as a fine one.
MeshData skyDome() {
    MeshBuilder b;
    b.icosphere(glm::mat4(1.0f), 1, 1.0f, glm::vec4(1.0f));
    return b.build();
}

Image waterTexture(int size, std::uint64_t seed) {
    Random random(seed);
    // Whole-number frequencies keep the pattern seamless across tile edges.
    struct Wave {
        float fx, fy, phase, weight;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 6; ++i) {
        waves.push_back({float(1 + pick(random, 4)), float(pick(random, 9) - 4), random.range(0.0f, 6.2831f),
                         random.range(0.5f, 1.0f)});
    }
    Image img(size, size);
    const float tau = glm::two_pi<float>();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / float(size), v = float(y) / float(size);
            float a = 0.0f, g = 0.0f, slope = 0.0f, total = 0.0f;
            for (std::size_t i = 0; i < waves.size(); ++i) {
                const Wave& w = waves[i];
                const float arg = tau * (w.fx * u + w.fy * v) + w.phase;
                a += std::sin(arg) * w.weight;
                g += std::sin(2.0f * arg + float(i)) * w.weight;
                slope += std::cos(arg) * w.weight;
                total += w.weight;
            }
            auto toByte = [&](float s) { return std::uint8_t(glm::clamp(s / total * 0.5f + 0.5f, 0.0f, 1.0f) * 255.0f); };
            // Sharpen the crests into thin bright lines, as sunlight on small waves.
            const float crest = std::pow(glm::clamp(a / total * 0.5f + 0.5f, 0.0f, 1.0f), 3.0f);
            img.set(x, y, {std::uint8_t(crest * 255.0f), toByte(g), toByte(slope), 255});
        }
    }
    return img;
}

} // namespace isles::models
