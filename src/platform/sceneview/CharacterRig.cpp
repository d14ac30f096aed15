#include "platform/sceneview/CharacterRig.h"

#include <glm/gtc/matrix_transform.hpp>

namespace isles {

namespace {

// The legs are boxes from the soles up to just under the belt, one each side of the middle.
constexpr float kHipHeight = 0.45f;
constexpr float kLegTop = 0.48f;
constexpr float kLegInner = 0.02f;

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 pitch(float degrees) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(1, 0, 0)); }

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

} // namespace

CharacterRig::CharacterRig(const models::CharacterModel& model)
    : waist_(0.0f, kHipHeight, 0.0f),
      leftHip_(-0.12f, kHipHeight, 0.0f),
      rightHip_(0.12f, kHipHeight, 0.0f),
      headOffset_(model.headOffset),
      leftShoulder_(model.leftShoulder),
      rightShoulder_(model.rightShoulder),
      handAttach_(model.handAttach) {
    // Each part is kept relative to its pivot, so a pose only has to turn it about its origin.
    const glm::vec3 origins[kPartCount] = {waist_, {}, {}, {}, leftHip_, rightHip_};
    const MeshData& body = model.body;
    for (std::size_t t = 0; t + 2 < body.indices.size(); t += 3) {
        const Vertex v[3] = {body.vertices[body.indices[t]], body.vertices[body.indices[t + 1]],
                             body.vertices[body.indices[t + 2]]};
        const auto part = std::size_t(partOf(v[0], v[1], v[2]));
        addTriangle(meshes_[part], v, origins[part]);
    }
    meshes_[std::size_t(CharacterPart::Head)] = model.head;
    meshes_[std::size_t(CharacterPart::LeftArm)] = model.leftArm;
    meshes_[std::size_t(CharacterPart::RightArm)] = model.rightArm;
}

void CharacterRig::pose(const AnimatorPose& p, Frames& parts, glm::mat4& tool) const {
    const glm::mat4 root = at({0.0f, p.bodyBob, 0.0f});
    const glm::mat4 upper = root * at(waist_) * pitch(p.bodyLean);
    const float chest = p.breathing;
    // Places above the waist move out with the chest, so the head and arms stay on it.
    auto onChest = [&](const glm::vec3& place) { return upper * at((place - waist_) * chest); };

    parts[std::size_t(CharacterPart::Trunk)] = glm::scale(upper, glm::vec3(chest));
    parts[std::size_t(CharacterPart::Head)] = onChest(headOffset_);
    // Limbs hang down, so turning them back about the right axis swings them forward.
    parts[std::size_t(CharacterPart::LeftArm)] = onChest(leftShoulder_) * pitch(-p.leftArm);
    parts[std::size_t(CharacterPart::RightArm)] = onChest(rightShoulder_) * pitch(-p.rightArm);
    parts[std::size_t(CharacterPart::LeftLeg)] = root * at(leftHip_) * pitch(-p.leftLeg);
    parts[std::size_t(CharacterPart::RightLeg)] = root * at(rightHip_) * pitch(-p.rightLeg);
    tool = parts[std::size_t(CharacterPart::RightArm)] * handAttach_ * pitch(-p.toolSwing);
}

} // namespace isles
