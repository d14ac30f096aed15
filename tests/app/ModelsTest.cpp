/*
 * Builds the game's generated models and checks their geometry as plain numbers, with nothing
 * drawn. One parameterised test takes a maker function per model and puts the mesh through two
 * helpers: one pairs up edges to find holes, the other reads area, normals and signed volume from
 * the triangles. Both helpers index the mesh unchecked, so the test asserts the index list first.
 * The remaining tests pin single models: repeatable seeds, the island's size and height, where the
 * tool sits in the hand, and that the rig's parts add up to the character.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "app/models/Models.h"
#include "platform/render/MeshBuilder.h"
#include "platform/sceneview/CharacterRig.h"

namespace isles {
namespace {

using Key = std::tuple<long, long, long>;

// Turns a position into whole ten-thousandths so it can be a map key. Flat-shaded faces keep their
// own copies of a shared corner, so corners are matched by place and not by index, and rounding
// must not part them: 0.12344 and 0.12336 both become 1234.
Key quantise(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Every edge a -> b must be matched by an edge b -> a: the surface has no holes and its faces
// agree on which side is out.
int unmatchedEdges(const MeshData& m) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key a = quantise(m.vertices[m.indices[i + e]].position);
            const Key b = quantise(m.vertices[m.indices[i + (e + 1) % 3]].position);
            edges[{a, b}]++;
        }
    }
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        // The counts must be equal, not merely present. A border edge has no reverse entry, so it
        // stands as 1 against 0 and adds 1; an edge walked twice one way and once back adds 2, one
        // for each direction.
        auto back = edges.find({edge.second, edge.first});
        const int other = back == edges.end() ? 0 : back->second;
        if (other != count) unmatched++;
    }
    return unmatched;
}

struct Faces {
    int degenerate = 0;
    int badNormals = 0;
    double volume = 0.0;
};

Faces inspect(const MeshData& m) {
    Faces f;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex& a = m.vertices[m.indices[i]];
        const Vertex& b = m.vertices[m.indices[i + 1]];
        const Vertex& c = m.vertices[m.indices[i + 2]];
        // Its length is twice the triangle's area and it points to the side from which a, b, c run
        // counterclockwise, so it serves both the area test and the normal test.
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(cross) * 0.5f < 1e-7f) f.degenerate++;
        // A face of exactly zero area gives NaN here. The dot comparison below is then false, so
        // it is the degenerate count that reports such a face.
        const glm::vec3 n = glm::normalize(cross);
        // Flat shading: each corner carries the face's own normal, unit length.
        for (const Vertex* v : {&a, &b, &c}) {
            if (std::abs(glm::length(v->normal) - 1.0f) > 1e-3f || glm::dot(v->normal, n) < 0.999f) f.badNormals++;
        }
        // Signed volume of the tetrahedron between the origin and this face. Over a closed mesh
        // the parts outside cancel, leaving the enclosed volume wherever the origin lies: positive
        // when the faces wind outwards, negative when they wind inwards.
        f.volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0;
    }
    return f;
}

// Holds a maker instead of a mesh, so a model is built when its test runs and not while the suite
// is registered.
struct ModelCase {
    std::string name;
    std::function<MeshData()> make;
};

class ClosedModels : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ClosedModels, AreClosedFlatShadedAndFacingOut) {
    const MeshData m = GetParam().make();
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // Fatal on purpose: the helpers below read three indices at a time and use them as they come,
    // so a bad index must end the test here.
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    EXPECT_EQ(unmatchedEdges(m), 0);
    const Faces f = inspect(m);
    EXPECT_EQ(f.degenerate, 0);
    EXPECT_EQ(f.badNormals, 0);
    EXPECT_GT(f.volume, 0.0) << "faces point inwards";
}

models::CharacterModel hero() { return models::character(); }

INSTANTIATE_TEST_SUITE_P(
    All, ClosedModels,
    ::testing::Values(ModelCase{"islandTile", [] { return models::islandTile(3); }},
                      ModelCase{"pine", [] { return models::tree(1, models::TreeStyle::Pine); }},
                      ModelCase{"roundTree", [] { return models::tree(2, models::TreeStyle::Round); }},
                      ModelCase{"rock", [] { return models::rock(4); }},
                      ModelCase{"characterBody", [] { return hero().body; }},
                      ModelCase{"characterHead", [] { return hero().head; }},
                      ModelCase{"characterArm", [] { return hero().rightArm; }},
                      ModelCase{"posedWithAxe", [] { return models::characterPosed(hero(), models::Tool::Axe, 40); }},
                      ModelCase{"pickaxe", [] { return models::pickaxe(); }},
                      ModelCase{"logPiece", [] { return models::logPiece(); }},
                      ModelCase{"stoneChunk", [] { return models::stoneChunk(2); }},
                      ModelCase{"coin", [] { return models::coin(); }},
                      ModelCase{"sawmill", [] { return models::sawmill(); }},
                      ModelCase{"stoneMine", [] { return models::stoneMine(); }},
                      ModelCase{"marketStall", [] { return models::marketStall(); }},
                      ModelCase{"storage", [] { return models::storage(); }},
                      ModelCase{"buildSite", [] { return models::buildSite(); }},
                      ModelCase{"blobShadow", [] { return models::blobShadow(); }},
                      ModelCase{"mirroredAppend",
                                [] {
                                    // Scaling x by -1 reverses the winding of each triangle. The
                                    // volume stays positive only if append turns the triangles
                                    // round again.
                                    MeshBuilder b;
                                    b.append(models::axe(), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
                                    return b.build();
                                }}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

TEST(Models, SameSeedSameShapeOtherSeedOtherShape) {
    const MeshData a = models::rock(5), b = models::rock(5), c = models::rock(6);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i) EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
    bool differs = false;
    // The two rocks may differ in vertex count, so only the slots both have are compared, and the
    // difference has to show there.
    for (std::size_t i = 0; i < a.vertices.size() && i < c.vertices.size(); ++i) {
        differs |= a.vertices[i].position != c.vertices[i].position;
    }
    EXPECT_TRUE(differs);
}

TEST(Models, IslandTileHasAFlatTenByTenTopAtGroundLevel) {
    const MeshData tile = models::islandTile(1);
    const Bounds b = tile.bounds();
    EXPECT_FLOAT_EQ(b.max.y, 0.0f);
    EXPECT_LT(b.min.y, -1.0f);
    int topFaces = 0;
    float topArea = 0.0f;
    for (std::size_t i = 0; i < tile.indices.size(); i += 3) {
        const Vertex& v0 = tile.vertices[tile.indices[i]];
        // With a normal straight up the whole face lies at one height, so testing its first corner
        // is enough.
        if (v0.normal.y > 0.999f && v0.position.y == 0.0f) {
            const glm::vec3 p1 = tile.vertices[tile.indices[i + 1]].position;
            const glm::vec3 p2 = tile.vertices[tile.indices[i + 2]].position;
            topArea += glm::length(glm::cross(p1 - v0.position, p2 - v0.position)) * 0.5f;
            topFaces++;
        }
    }
    EXPECT_GT(topFaces, 0);
    // Ten by ten gives 100. A gap in the top would bring the sum below that, and overlapping faces
    // would push it above.
    EXPECT_NEAR(topArea, 100.0f, 1e-3f);
}

TEST(Models, ToolSitsInTheRightHandPointingForward) {
    const models::CharacterModel m = models::character();
    // The attach frame is relative to the shoulder, so the shoulder's offset goes on the left to
    // bring it into model space.
    const glm::mat4 toTool = glm::translate(glm::mat4(1.0f), m.rightShoulder) * m.handAttach;
    const glm::vec3 grip = glm::vec3(toTool * glm::vec4(0, 0, 0, 1));
    // With w = 0 only the rotation applies: this is where the tool's own +Y axis points once it is
    // held.
    const glm::vec3 handle = glm::normalize(glm::vec3(toTool * glm::vec4(0, 1, 0, 0)));
    const Bounds arm = m.rightArm.bounds();
    EXPECT_NEAR(grip.y, m.rightShoulder.y + arm.min.y, 0.1f); // at the hand, the arm's lowest part
    EXPECT_GT(grip.x, 0.0f);                                 // the right side is +X
    EXPECT_GT(handle.z, 0.99f);
    // The character stands on the ground, about 1.6 tall.
    const Bounds all = models::characterPosed(m).bounds();
    EXPECT_NEAR(all.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(all.max.y, 1.65f, 0.15f);
}

// At rest the rig's parts make up the whole model: nothing lost when the legs are cut off the body,
// and the hand the engine poses is where the model's tool goes.
TEST(Models, CharacterRigAtRestRebuildsTheWholeModel) {
    const models::CharacterModel model = models::character();
    const CharacterRig rig(models::characterRig(model));
    CharacterRig::Frames frames;
    glm::mat4 hand;
    rig.pose({}, frames, hand);
    const MeshData whole = models::characterPosed(model);
    std::size_t triangles = 0;
    // Starts inside out, so the first vertex sets both corners.
    Bounds b{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (std::size_t i = 0; i < CharacterRig::kPartCount; ++i) {
        const MeshData& part = rig.mesh(CharacterPart(i));
        EXPECT_GT(part.triangleCount(), 0u) << "part " << i;
        triangles += part.triangleCount();
        for (const Vertex& v : part.vertices) {
            const glm::vec3 p = glm::vec3(frames[i] * glm::vec4(v.position, 1.0f));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    // Equal bounds alone would not show a triangle lost or doubled inside the figure.
    EXPECT_EQ(triangles, whole.triangleCount());
    const Bounds wb = whole.bounds();
    EXPECT_LT(glm::distance(b.min, wb.min), 1e-4f);
    EXPECT_LT(glm::distance(b.max, wb.max), 1e-4f);
    const glm::mat4 modelHand = glm::translate(glm::mat4(1.0f), model.rightShoulder) * model.handAttach;
    // Column 3 is the translation, so the hand's place is compared here and not its rotation.
    EXPECT_LT(glm::distance(glm::vec3(hand[3]), glm::vec3(modelHand[3])), 1e-4f);
}

} // namespace
} // namespace isles
