#include "platform/sceneview/CharacterRig.h"

#include <glm/gtc/matrix_transform.hpp>

namespace isles {

namespace {

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 pitch(float degrees) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(1, 0, 0)); }

} // namespace

void CharacterRig::pose(const AnimatorPose& p, Frames& parts, glm::mat4& rightHand) const {
    const RigModel& m = model_;
    const glm::mat4 root = at({0.0f, p.bodyBob, 0.0f});
    const glm::mat4 upper = root * at(m.waist) * pitch(p.bodyLean);
    const float chest = p.breathing;
    // Places above the waist move out with the chest, so the head and arms stay on it.
    auto onChest = [&](const glm::vec3& place) { return upper * at((place - m.waist) * chest); };

    parts[std::size_t(CharacterPart::Trunk)] = glm::scale(upper, glm::vec3(chest));
    parts[std::size_t(CharacterPart::Head)] = onChest(m.neck);
    // Limbs hang down, so turning them back about the right axis swings them forward.
    parts[std::size_t(CharacterPart::LeftArm)] = onChest(m.leftShoulder) * pitch(-p.leftArm);
    parts[std::size_t(CharacterPart::RightArm)] = onChest(m.rightShoulder) * pitch(-p.rightArm);
    parts[std::size_t(CharacterPart::LeftLeg)] = root * at(m.leftHip) * pitch(-p.leftLeg);
    parts[std::size_t(CharacterPart::RightLeg)] = root * at(m.rightHip) * pitch(-p.rightLeg);
    rightHand = parts[std::size_t(CharacterPart::RightArm)] * m.rightHand * pitch(-p.toolSwing);
}

} // namespace isles
