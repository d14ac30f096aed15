// The sky dome, the sea plane and its ripple texture the scene renderer draws every scene in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/EnvironmentMeshes.h"

namespace isles {
namespace {

TEST(EnvironmentMeshes, WaterPlaneFacesTheSkyWithTilingUvs) {
    const MeshData w = models::waterPlane(100.0f, 10, 5.0f);
    EXPECT_EQ(w.triangleCount(), 200u);
    for (std::size_t i = 0; i < w.indices.size(); i += 3) {
        const glm::vec3 a = w.vertices[w.indices[i]].position, b = w.vertices[w.indices[i + 1]].position,
                        c = w.vertices[w.indices[i + 2]].position;
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    const Vertex& corner = w.vertices.back();
    EXPECT_EQ(corner.position, glm::vec3(50, 0, 50));
    EXPECT_EQ(corner.uv, glm::vec2(10, 10));
}

TEST(EnvironmentMeshes, WaterTextureTilesSeamlessly) {
    const Image img = models::waterTexture(64, 3);
    ASSERT_EQ(img.width, 64);
    // Wrapping around, the last column leads into the first as smoothly as any two neighbours.
    int worstInside = 0, worstAcross = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x + 1 < 64; ++x) worstInside = std::max(worstInside, std::abs(img.at(x, y).g - img.at(x + 1, y).g));
        worstAcross = std::max(worstAcross, std::abs(img.at(63, y).g - img.at(0, y).g));
    }
    EXPECT_LE(worstAcross, worstInside + 2);
}

} // namespace
} // namespace isles
