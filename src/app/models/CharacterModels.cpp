#include "app/models/CharacterModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"
#include "app/models/Palette.h"

namespace isles::models {
namespace {

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

// The legs are boxes from the soles up to just under the belt, one each side of the middle.
constexpr float kHipHeight = 0.45f;
constexpr float kLegTop = 0.48f;
constexpr float kLegInner = 0.02f;

// Which part of the body a triangle belongs to: the trunk, or the leg on its side.
CharacterPart partOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    for (float side : {-1.0f, 1.0f}) {
        auto inLeg = [side](const Vertex& v) { return v.position.y <= kLegTop && v.position.x * side >= kLegInner; };
        if (inLeg(a) && inLeg(b) && inLeg(c)) return side < 0 ? CharacterPart::LeftLeg : CharacterPart::RightLeg;
    }
    return CharacterPart::Trunk;
}

void addTriangle(MeshData& out, const Vertex* v, const glm::vec3& origin) {
    for (int i = 0; i < 3; ++i) {
        Vertex moved = v[i];
        moved.position -= origin;
        out.indices.push_back(std::uint32_t(out.vertices.size()));
        out.vertices.push_back(moved);
    }
}

MeshData arm(const glm::vec4& sleeve) {
    MeshBuilder b;
    b.box(at({0, -0.2f, 0}), {0.15f, 0.4f, 0.15f}, sleeve);
    b.box(at({0, -0.46f, 0}), {0.13f, 0.13f, 0.13f}, palette::kSkin);
    return b.build();
}

} // namespace

CharacterColors defaultCharacterColors() { return {palette::kShirt, palette::kTrousers, palette::kHair}; }

CharacterModel character(const CharacterColors& colors) {
    CharacterModel m;
    {
        MeshBuilder b;
        for (float side : {-1.0f, 1.0f}) {
            b.box(at({side * 0.12f, 0.26f, 0.0f}), {0.17f, 0.42f, 0.19f}, colors.trousers);
            b.box(at({side * 0.12f, 0.04f, 0.04f}), {0.19f, 0.08f, 0.27f}, palette::kShoes);
        }
        // An eight-sided trunk, wider at the shoulders, with a belt line.
        b.prism(at({0, 0.44f, 0}), 8, 0.27f, 0.3f, 0.18f, colors.trousers, colors.trousers);
        b.prism(at({0, 0.62f, 0}), 8, 0.3f, 0.31f, 0.5f, colors.shirt, colors.shirt);
        b.prism(at({0, 1.12f, 0}), 8, 0.12f, 0.11f, 0.08f, palette::kSkin, palette::kSkin);
        m.body = b.build();
    }
    {
        MeshBuilder b;
        b.icosphere(at({0, 0.24f, 0}), 1, 0.27f, palette::kSkin);
        // Hair: a cap over the back and top of the head.
        b.icosphere(glm::scale(at({0, 0.33f, -0.05f}), glm::vec3(1.0f, 0.75f, 1.0f)), 1, 0.265f, colors.hair);
        for (float side : {-1.0f, 1.0f}) {
            b.box(at({side * 0.09f, 0.25f, 0.245f}), {0.055f, 0.075f, 0.04f}, palette::kEyes);
        }
        b.box(at({0.0f, 0.17f, 0.26f}), {0.06f, 0.05f, 0.05f}, palette::rgb(0.95f, 0.68f, 0.56f));
        m.head = b.build();
    }
    m.leftArm = arm(colors.shirt);
    m.rightArm = arm(colors.shirt);
    m.headOffset = {0.0f, 1.17f, 0.0f};
    m.leftShoulder = {-0.38f, 1.08f, 0.0f};
    m.rightShoulder = {0.38f, 1.08f, 0.0f};
    // Rotating +Y onto +Z about X puts the handle forward.
    m.handAttach = glm::rotate(at({0, -0.46f, 0.02f}), glm::radians(90.0f), glm::vec3(1, 0, 0));
    return m;
}

RigModel characterRig(const CharacterModel& model) {
    RigModel rig;
    rig.waist = {0.0f, kHipHeight, 0.0f};
    rig.leftHip = {-0.12f, kHipHeight, 0.0f};
    rig.rightHip = {0.12f, kHipHeight, 0.0f};
    rig.neck = model.headOffset;
    rig.leftShoulder = model.leftShoulder;
    rig.rightShoulder = model.rightShoulder;
    rig.rightHand = model.handAttach;
    // Each part is kept relative to its pivot, so a pose only has to turn it about its origin.
    const glm::vec3 origins[RigModel::kPartCount] = {rig.waist, {}, {}, {}, rig.leftHip, rig.rightHip};
    const MeshData& body = model.body;
    for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3) {
        const Vertex v[3] = {body.vertices[body.indices[t]], body.vertices[body.indices[t + 1]],
                             body.vertices[body.indices[t + 2]]};
        const auto part = std::size_t(partOf(v[0], v[1], v[2]));
        addTriangle(rig.parts[part], v, origins[part]);
    }
    rig.parts[std::size_t(CharacterPart::Head)] = model.head;
    rig.parts[std::size_t(CharacterPart::LeftArm)] = model.leftArm;
    rig.parts[std::size_t(CharacterPart::RightArm)] = model.rightArm;
    return rig;
}

MeshData characterPosed(const CharacterModel& model, Tool tool, float armSwingDegrees) {
    MeshBuilder b;
    b.append(model.body, glm::mat4(1.0f));
    b.append(model.head, at(model.headOffset));
    b.append(model.leftArm, at(model.leftShoulder));
    const glm::mat4 right =
        glm::rotate(at(model.rightShoulder), glm::radians(-armSwingDegrees), glm::vec3(1, 0, 0));
    b.append(model.rightArm, right);
    if (tool != Tool::None) b.append(toolMesh(tool), right * model.handAttach);
    return b.build();
}

MeshData axe() {
    MeshBuilder b;
    b.box(at({0, 0.25f, 0}), {0.06f, 0.72f, 0.06f}, palette::kPlankDark);
    // Blade on one side of the head, its edge along the handle.
    b.box(at({0.1f, 0.52f, 0}), {0.2f, 0.2f, 0.04f}, palette::kMetal);
    b.box(at({0.215f, 0.52f, 0}), {0.03f, 0.28f, 0.045f}, palette::rgb(0.9f, 0.92f, 0.95f));
    return b.build();
}

MeshData pickaxe() {
    MeshBuilder b;
    b.box(at({0, 0.25f, 0}), {0.06f, 0.72f, 0.06f}, palette::kPlankDark);
    // A curved head made of three tilted pieces.
    b.box(at({0, 0.6f, 0}), {0.16f, 0.09f, 0.08f}, palette::kMetal);
    for (float side : {-1.0f, 1.0f}) {
        const glm::mat4 piece = glm::rotate(at({side * 0.17f, 0.57f, 0}), side * glm::radians(-20.0f), glm::vec3(0, 0, 1));
        b.box(piece, {0.2f, 0.06f, 0.06f}, palette::kMetal);
    }
    return b.build();
}

MeshData toolMesh(Tool tool) {
    switch (tool) {
    case Tool::Axe: return axe();
    case Tool::Pickaxe: return pickaxe();
    case Tool::None: break;
    }
    return {};
}

} // namespace isles::models
