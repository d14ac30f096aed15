#include "app/models/NatureModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/ModelRandom.h"
#include "app/models/Palette.h"

namespace isles::models {
namespace {

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

} // namespace

MeshData tree(std::uint64_t seed, TreeStyle style) {
    Random random(seed);
    if (style == TreeStyle::BySeed) style = pick(random, 2) == 0 ? TreeStyle::Pine : TreeStyle::Round;
    MeshBuilder b;
    const float lean = random.range(-0.06f, 0.06f);
    const glm::mat4 trunkFrame = glm::rotate(glm::mat4(1.0f), lean, glm::vec3(0, 0, 1));
    const float trunkHeight = style == TreeStyle::Pine ? 1.1f : 1.4f;
    b.prism(trunkFrame, 6, 0.24f, 0.16f, trunkHeight + 0.3f, palette::kBark, palette::kBarkDark);
    const glm::vec3 top = glm::vec3(trunkFrame * glm::vec4(0, trunkHeight, 0, 1));

    if (style == TreeStyle::Pine) {
        const int crowns = 2 + pick(random, 2);
        float y = 0.0f, radius = 1.25f, height = 1.5f;
        for (int i = 0; i < crowns; ++i) {
            const float spin = random.range(0.0f, 1.0f);
            const glm::mat4 frame = glm::rotate(at(top + glm::vec3(0, y, 0)), spin, glm::vec3(0, 1, 0));
            b.prism(frame, 7, radius, 0.0f, height, palette::kLeaves[(i + int(seed)) % 3], palette::kLeaves[2]);
            y += height * 0.55f;
            radius *= 0.74f;
            height *= 0.85f;
        }
    } else {
        const int crowns = 2 + pick(random, 2);
        const glm::vec3 offsets[3] = {{0.0f, 0.75f, 0.0f}, {0.45f, 1.35f, 0.15f}, {-0.4f, 1.2f, -0.25f}};
        const float radii[3] = {1.0f, 0.72f, 0.62f};
        for (int i = 0; i < crowns; ++i) {
            b.icosphere(at(top + offsets[i]), 1, radii[i] * random.range(0.92f, 1.08f), palette::kLeaves[i % 3], 0.12f,
                        seed * 31 + std::uint64_t(i), 0.06f);
        }
    }
    return b.build();
}

MeshData rock(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    const glm::mat4 frame = glm::scale(glm::rotate(at({0, 0.25f, 0}), random.range(0.0f, 6.28f), glm::vec3(0, 1, 0)),
                                       glm::vec3(1.25f, 0.8f, 1.05f));
    b.icosphere(frame, 1, 0.75f, palette::kStone, 0.18f, seed, 0.08f);
    // A smaller stone leaning on the big one.
    b.icosphere(glm::scale(at({0.75f, 0.1f, 0.35f}), glm::vec3(1.0f, 0.8f, 1.0f)), 0, 0.35f, palette::kStoneDark, 0.15f,
                seed + 7, 0.05f);
    return b.build();
}

} // namespace isles::models
