/*
 * Checks how clusterMesh divides a large mesh into index ranges with bounding spheres, reordering
 * the mesh's indices in place. A copy taken beforehand is the reference: faces may move within
 * their sub-mesh but not leave it, and the clusters must cover the sub-meshes in order. Meshes
 * that are small in extent or in face count must come back without clusters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/EnvironmentMeshes.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshClusters.h"

namespace isles {
namespace {

// A field of little boxes, 48 x 32 units, in two sub-meshes (two material slots).
MeshData field() {
    // 2 slots of 8 x 12 boxes make 192 boxes, or 2304 faces at 12 each.
    MeshBuilder b;
    for (int slot = 0; slot < 2; ++slot) {
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 12; ++x)
                b.box(glm::translate(glm::mat4(1.0f), {float(x) * 4.0f - 24.0f, float(slot), float(z) * 4.0f - 16.0f}),
                      glm::vec3(1.0f), glm::vec4(1.0f));
        b.newSubMesh();
    }
    return b.build();
}

using Face = std::array<float, 9>;

// Compares by corner positions and sorts them, because clustering may change the order of the
// faces. Duplicates stay in the list, so a face lost or doubled shows up.
std::vector<Face> facesOf(const MeshData& m, SubMesh range) {
    std::vector<Face> faces;
    for (std::uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
        Face f;
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) f[std::size_t(k * 3 + c)] = m.vertices[m.indices[i + std::uint32_t(k)]].position[c];
        faces.push_back(f);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

TEST(MeshClusters, LargeMeshesKeepTheirFacesInRangesThatHoldThem) {
    struct Case {
        std::string name;
        MeshData mesh;
    };
    std::vector<Case> cases = {{"a field in two sub-meshes", field()}, {"the sea", models::waterPlane()}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshData before = c.mesh;
        const std::vector<MeshCluster> clusters = clusterMesh(c.mesh);
        ASSERT_GT(clusters.size(), 4u);
        ASSERT_LE(clusters.size(), 64u);
        ASSERT_EQ(c.mesh.subMeshCount(), before.subMeshCount());
        // Neither next nor k is reset between sub-meshes: the clusters must form one unbroken
        // chain from index 0, sorted by sub-mesh.
        std::uint32_t next = 0;
        std::size_t k = 0;
        for (std::size_t s = 0; s < before.subMeshCount(); ++s) {
            const SubMesh range = before.subMesh(s);
            EXPECT_EQ(c.mesh.subMesh(s).firstIndex, range.firstIndex);
            EXPECT_EQ(facesOf(c.mesh, range), facesOf(before, range)) << "sub-mesh " << s << " lost or gained faces";
            // Its clusters follow one another over exactly its range.
            for (; k < clusters.size() && clusters[k].subMesh == s; ++k) {
                EXPECT_EQ(clusters[k].firstIndex, next);
                next += clusters[k].indexCount;
                // next already points past this cluster, so it serves as the end. The small slack
                // on the radius allows for float rounding.
                for (std::uint32_t i = clusters[k].firstIndex; i < next; ++i)
                    EXPECT_LE(glm::distance(c.mesh.vertices[c.mesh.indices[i]].position, clusters[k].centre),
                              clusters[k].radius * 1.0001f + 1e-4f);
            }
            EXPECT_EQ(next, range.firstIndex + range.indexCount);
        }
        // A cluster out of sub-mesh order would stop the inner loop early and be left over here.
        EXPECT_EQ(k, clusters.size());
    }
}

TEST(MeshClusters, SmallMeshesAreDrawnWhole) {
    // One mesh fails on extent alone and the other on face count alone, so both conditions are
    // tested separately.
    MeshBuilder many, small;
    for (int i = 0; i < 100; ++i) many.box(glm::translate(glm::mat4(1.0f), {float(i % 10), 0, float(i / 10)}), glm::vec3(0.5f), glm::vec4(1));
    small.box(glm::mat4(1.0f), glm::vec3(40.0f), glm::vec4(1));
    MeshData narrow = many.build(); // 1200 faces, but 10 units across
    MeshData few = small.build();   // wide, but 12 faces
    const MeshData narrowBefore = narrow;
    EXPECT_TRUE(clusterMesh(narrow).empty());
    EXPECT_TRUE(clusterMesh(few).empty());
    // A mesh that is not clustered must keep its index order as well.
    EXPECT_EQ(narrow.indices, narrowBefore.indices);
}

} // namespace
} // namespace isles
