/*
 * Checks that packFlatShaded lets the faces of a flat-shaded mesh share vertices without changing
 * how they look, and that it returns nothing for a mesh it cannot treat so. The comparison goes
 * face by face at equal index positions, so it also demands that the faces keep their order. A
 * packed face is judged by its last corner only, since the other two may carry the values of
 * neighbouring faces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/EnvironmentMeshes.h"
#include "platform/render/FlatPacking.h"
#include "platform/render/MeshBuilder.h"

namespace isles {
namespace {

MeshData solids() {
    MeshBuilder b;
    b.box(glm::mat4(1.0f), glm::vec3(1.0f, 2.0f, 1.0f), {0.8f, 0.2f, 0.2f, 1.0f});
    b.newSubMesh();
    b.prism(glm::translate(glm::mat4(1.0f), {3, 0, 0}), 7, 1.0f, 0.4f, 2.0f, {0.2f, 0.6f, 0.2f, 1}, {0.9f, 0.9f, 0.1f, 1});
    b.icosphere(glm::translate(glm::mat4(1.0f), {0, 4, 0}), 2, 1.5f, {0.3f, 0.5f, 0.9f, 1}, 0.2f, 7, 0.3f);
    return b.build();
}

// Every packed face is its source face turned (same corners in the same cyclic order, so the same
// winding), and its last corner carries the source face's normal and colour.
void expectSameFaces(const MeshData& source, const MeshData& packed) {
    ASSERT_EQ(packed.indices.size(), source.indices.size());
    for (std::size_t t = 0; t < source.indices.size(); t += 3) {
        const Vertex* s[3];
        const Vertex* p[3];
        for (int k = 0; k < 3; ++k) {
            s[k] = &source.vertices[source.indices[t + k]];
            p[k] = &packed.vertices[packed.indices[t + k]];
        }
        int turn = -1;
        // Finds the rotation r that maps the source corners onto the packed ones. For a source
        // face a b c, a packed b c a matches at r = 1, while a c b matches at no r and fails as a
        // flipped winding.
        for (int r = 0; r < 3 && turn < 0; ++r) {
            bool same = true;
            for (int k = 0; k < 3; ++k)
                same = same && p[k]->position == s[(k + r) % 3]->position && p[k]->uv == s[(k + r) % 3]->uv;
            if (same) turn = r;
        }
        ASSERT_GE(turn, 0) << "face " << t / 3 << " lost its corners or its winding";
        // Corner 0 can stand for the whole source face, because a mesh that packs has one normal
        // and one colour per face.
        EXPECT_EQ(p[2]->normal, s[0]->normal) << "face " << t / 3;
        EXPECT_EQ(p[2]->color, s[0]->color) << "face " << t / 3;
    }
}

TEST(FlatPacking, FacesShareTheirCornersAndKeepTheirLookOrderAndSubMeshes) {
    struct Case {
        std::string name;
        MeshData mesh;
        double atMostShare; // of the source's vertices left after packing
    };
    std::vector<Case> cases = {{"solids with sub-meshes", solids(), 0.5},
                               {"sky dome", models::skyDome(), 0.5},
                               // Smooth already (one vertex per grid point, all facing up): nothing to share.
                               {"water plane", models::waterPlane(), 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MeshData> packed = packFlatShaded(c.mesh);
        ASSERT_TRUE(packed);
        expectSameFaces(c.mesh, *packed);
        ASSERT_EQ(packed->subMeshCount(), c.mesh.subMeshCount());
        for (std::size_t i = 0; i < c.mesh.subMeshCount(); ++i) {
            // Equal ranges let the material slots go on drawing the same faces by the same
            // indices.
            EXPECT_EQ(packed->subMesh(i).firstIndex, c.mesh.subMesh(i).firstIndex);
            EXPECT_EQ(packed->subMesh(i).indexCount, c.mesh.subMesh(i).indexCount);
        }
        EXPECT_LE(double(packed->vertices.size()), c.atMostShare * double(c.mesh.vertices.size()));
    }
}

TEST(FlatPacking, MeshesThatInterpolateTheirValuesAreLeftAsTheyAre) {
    MeshBuilder b;
    b.box(glm::mat4(1.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    const MeshData box = b.build();
    // Each copy differs from the box in a single place, so a refusal can be put down to that
    // change alone.
    MeshData smooth = box;
    smooth.vertices[1].normal = glm::normalize(glm::vec3(1, 1, 0)); // a smoothed corner
    MeshData gradient = box;
    gradient.vertices[2].color = {1, 0, 0, 1};
    MeshData broken = box;
    // An index equal to the vertex count is the smallest invalid one, which catches a bounds check
    // that is off by one.
    broken.indices.back() = std::uint32_t(broken.vertices.size()); // past the end
    EXPECT_FALSE(packFlatShaded(smooth));
    EXPECT_FALSE(packFlatShaded(gradient));
    EXPECT_FALSE(packFlatShaded(broken));
}

} // namespace
} // namespace isles
