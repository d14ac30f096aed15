/*
 * Grows trees, rocks, plants and the remains of used-up deposits from a seed. Each function makes
 * its own Random and MeshBuilder, so calls are independent and the same arguments repeat the same
 * draws. Sizes and angles come from that one sequence, while jittered spheres get seeds derived
 * from the caller's seed by arithmetic. Adding, removing or reordering a draw changes what follows
 * it, and so the look of existing seeds.
 */
#include "app/models/NatureModels.h"

#include <cmath>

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
    // BySeed spends the first draw on choosing the style, so a tree that comes out as Pine this
    // way takes its lean from a later draw than one asked for as Pine with the same seed.
    if (style == TreeStyle::BySeed) style = pick(random, 2) == 0 ? TreeStyle::Pine : TreeStyle::Round;
    MeshBuilder b;
    const float lean = random.range(-0.06f, 0.06f);
    const glm::mat4 trunkFrame = glm::rotate(glm::mat4(1.0f), lean, glm::vec3(0, 0, 1));
    const float trunkHeight = style == TreeStyle::Pine ? 1.1f : 1.4f;
    // The trunk is 0.3 longer than trunkHeight so that it ends inside the crown instead of showing
    // a gap.
    b.prism(trunkFrame, 6, 0.24f, 0.16f, trunkHeight + 0.3f, palette::kBark, palette::kBarkDark);
    // The crown's base goes through the leaning frame, so the crowns stay on the trunk's axis
    // whichever way it leans.
    const glm::vec3 top = glm::vec3(trunkFrame * glm::vec4(0, trunkHeight, 0, 1));

    if (style == TreeStyle::Pine) {
        const int crowns = 2 + pick(random, 2);
        float y = 0.0f, radius = 1.25f, height = 1.5f;
        for (int i = 0; i < crowns; ++i) {
            const float spin = random.range(0.0f, 1.0f);
            const glm::mat4 frame = glm::rotate(at(top + glm::vec3(0, y, 0)), spin, glm::vec3(0, 1, 0));
            b.prism(frame, 7, radius, 0.0f, height, palette::kLeaves[(i + int(seed)) % 3], palette::kLeaves[2]);
            // The next cone starts 55% of the way up this one, so they overlap. Three cones start
            // at 0, 0.825 and about 1.53 above the top, which puts the tip near 3.7; two cones end
            // at 3.2.
            y += height * 0.55f;
            radius *= 0.74f;
            height *= 0.85f;
        }
    } else {
        // The count is 2 or 3 and must not exceed the three entries of offsets and radii.
        const int crowns = 2 + pick(random, 2);
        const glm::vec3 offsets[3] = {{0.0f, 0.75f, 0.0f}, {0.45f, 1.35f, 0.15f}, {-0.4f, 1.2f, -0.25f}};
        const float radii[3] = {1.0f, 0.72f, 0.62f};
        for (int i = 0; i < crowns; ++i) {
            // Multiplying the seed by 31 before adding i gives each ball its own jitter and keeps
            // neighbouring trees apart: seed 1 uses 31 to 33, seed 2 starts at 62.
            b.icosphere(at(top + offsets[i]), 1, radii[i] * random.range(0.92f, 1.08f), palette::kLeaves[i % 3], 0.12f,
                        seed * 31 + std::uint64_t(i), 0.06f);
        }
    }
    return b.build();
}

MeshData rock(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    // The scale acts first, then the spin, then the lift, so the boulder is flattened along its
    // own axes. Before jitter it reaches from -0.35 to 0.85 in y, which buries its foot.
    const glm::mat4 frame = glm::scale(glm::rotate(at({0, 0.25f, 0}), random.range(0.0f, 6.28f), glm::vec3(0, 1, 0)),
                                       glm::vec3(1.25f, 0.8f, 1.05f));
    b.icosphere(frame, 1, 0.75f, palette::kStone, 0.18f, seed, 0.08f);
    // A smaller stone leaning on the big one.
    b.icosphere(glm::scale(at({0.75f, 0.1f, 0.35f}), glm::vec3(1.0f, 0.8f, 1.0f)), 0, 0.35f, palette::kStoneDark, 0.15f,
                seed + 7, 0.05f);
    return b.build();
}

MeshData treeStump(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    // The cut: a short trunk, its top slanted a little, pale wood showing.
    b.prism(glm::rotate(glm::mat4(1.0f), 0.05f, glm::vec3(1, 0, 0)), 7, 0.34f, 0.27f, 0.38f, palette::kBarkDark,
            palette::kLogEnd);
    b.prism(at({0, 0.38f, 0}), 7, 0.15f, 0.15f, 0.015f, palette::kPlankDark, palette::kPlankDark); // a growth ring
    // Roots spreading on the ground.
    for (int i = 0; i < 4; ++i) {
        // Roots are a quarter turn apart, give or take 0.3 radians, so they vary without bunching
        // up.
        const float a = float(i) * 1.57f + random.range(-0.3f, 0.3f);
        // The turn picks the direction and the tilt of 1.25 radians, about 72 degrees from
        // upright, then lays the root over that way.
        const glm::mat4 root = glm::rotate(glm::rotate(glm::mat4(1.0f), a, glm::vec3(0, 1, 0)), 1.25f, glm::vec3(1, 0, 0));
        b.prism(root, 5, 0.11f, 0.03f, 0.55f, palette::kBark, palette::kBarkDark);
    }
    // Chips lying around.
    for (int i = 0; i < 5; ++i) {
        const float a = random.range(0.0f, 6.28f), r = random.range(0.5f, 0.85f);
        // The height 0.02 is half the chip's thickness, so it lies on the ground.
        const glm::mat4 chip = glm::rotate(at({std::cos(a) * r, 0.02f, std::sin(a) * r}), a, glm::vec3(0, 1, 0));
        b.box(chip, {0.14f, 0.04f, 0.07f}, palette::kLogEnd);
    }
    return b.build();
}

MeshData rockRubble(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    // A dark bed of gravel where the boulder stood.
    b.prism(glm::mat4(1.0f), 9, 0.95f, 0.8f, 0.05f, palette::kGravel, palette::kGravel);
    // Broken slabs, flat and angular, lying at odd angles.
    for (int i = 0; i < 4; ++i) {
        // Steps of 1.6 radians spread the four slabs around almost a full circle.
        const float a = float(i) * 1.6f + random.range(-0.4f, 0.4f), r = random.range(0.2f, 0.6f);
        glm::mat4 slab = glm::rotate(at({std::cos(a) * r, 0.07f, std::sin(a) * r}), a, glm::vec3(0, 1, 0));
        slab = glm::rotate(slab, random.range(-0.25f, 0.25f), glm::vec3(1, 0, 0));
        // Braces evaluate their elements left to right, so the width is drawn before the depth. In
        // a parenthesised call the order would be unspecified and the shape could differ between
        // compilers.
        b.box(slab, {random.range(0.3f, 0.45f), 0.09f, random.range(0.18f, 0.3f)}, palette::kStoneDark);
    }
    // Grit.
    for (int i = 0; i < 7; ++i) {
        const float a = random.range(0.0f, 6.28f), r = random.range(0.1f, 0.9f);
        b.icosphere(glm::scale(at({std::cos(a) * r, 0.05f, std::sin(a) * r}), glm::vec3(1, 0.5f, 1)), 0, 0.06f,
                    palette::kStone, 0.2f, seed * 13 + std::uint64_t(i), 0.05f);
    }
    return b.build();
}

MeshData bush(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    const int balls = 3 + pick(random, 2);
    for (int i = 0; i < balls; ++i) {
        // The first ball is the large centre; the others circle it at 0.38, a third of a turn
        // apart (2.1, 4.2 and 6.3 radians).
        const float a = float(i) * 2.1f, r = i == 0 ? 0.0f : 0.38f;
        const float size = i == 0 ? 0.55f : random.range(0.32f, 0.42f);
        // The centre is at 0.7 of the size but the half-height is 0.85 of it, so each ball sinks a
        // little: the 0.55 one by about 0.08.
        b.icosphere(glm::scale(at({std::cos(a) * r, size * 0.7f, std::sin(a) * r}), glm::vec3(1, 0.85f, 1)), 1, size,
                    palette::kBush[i % 2], 0.12f, seed * 17 + std::uint64_t(i), 0.06f);
    }
    return b.build();
}

MeshData flowers(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    // Drawn once, outside the loop, so the whole patch shares one petal colour.
    const glm::vec4 petal = palette::kPetals[pick(random, 4)];
    for (int i = 0; i < 7; ++i) {
        const float a = random.range(0.0f, 6.28f), r = random.range(0.0f, 0.5f);
        const glm::vec3 p{std::cos(a) * r, 0, std::sin(a) * r};
        // Kept in a variable because the stem's length is also the height at which the flower head
        // sits.
        const float h = random.range(0.18f, 0.32f);
        b.prism(at(p), 3, 0.018f, 0.012f, h, palette::kLeaves[2], palette::kLeaves[2]);
        // Flowers 0, 3 and 6 get the golden top colour.
        b.prism(at(p + glm::vec3(0, h, 0)), 5, 0.08f, 0.05f, 0.04f, petal, i % 3 == 0 ? palette::kPetals[1] : petal);
    }
    return b.build();
}

MeshData pebbles(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    for (int i = 0; i < 5; ++i) {
        const float a = random.range(0.0f, 6.28f), r = random.range(0.0f, 0.45f);
        const float size = random.range(0.07f, 0.16f);
        // Centred at ground level, so only the upper half of each pebble shows, at most about 0.09
        // high before jitter.
        b.icosphere(glm::scale(at({std::cos(a) * r, 0.0f, std::sin(a) * r}), glm::vec3(1.2f, 0.55f, 1)), 0, size,
                    i % 2 ? palette::kStone : palette::kStoneDark, 0.2f, seed * 7 + std::uint64_t(i), 0.05f);
    }
    return b.build();
}

MeshData grassTuft(std::uint64_t seed) {
    MeshBuilder b;
    Random random(seed);
    for (int i = 0; i < 6; ++i) {
        // Six steps of 1.05 radians make one full turn.
        const float a = float(i) * 1.05f;
        glm::mat4 blade = glm::rotate(at({std::cos(a) * 0.08f, 0, std::sin(a) * 0.08f}), a, glm::vec3(0, 1, 0));
        // The tilt is applied inside the turned frame, so each blade leans in a direction of its
        // own.
        blade = glm::rotate(blade, random.range(0.15f, 0.45f), glm::vec3(1, 0, 0));
        b.prism(blade, 3, 0.045f, 0.0f, random.range(0.25f, 0.4f), palette::kLeaves[i % 3], palette::kLeaves[1]);
    }
    return b.build();
}

} // namespace isles::models
