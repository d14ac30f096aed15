#pragma once
// The character cut into the parts an animator pose moves: trunk, head, both arms and both legs
// (the legs are split off the model's body), and the frames that put each part and the held tool
// where a pose says, in the character's own frame (origin between the feet, +Z forward).
//
// The pose turns the whole character up by bodyBob, leans everything above the waist forward by
// bodyLean, widens the chest by breathing, swings the limbs forward by their angles about the
// character's right axis at the hips and shoulders, and turns the tool about the hand by toolSwing.
#include <array>

#include <glm/mat4x4.hpp>

#include "platform/animator/AnimatorPose.h"
#include "platform/render/MeshData.h"
#include "platform/render/models/CharacterModels.h"

namespace isles {

enum class CharacterPart { Trunk, Head, LeftArm, RightArm, LeftLeg, RightLeg };

class CharacterRig {
public:
    static constexpr std::size_t kPartCount = 6;
    using Frames = std::array<glm::mat4, kPartCount>;

    explicit CharacterRig(const models::CharacterModel& model = models::character());

    const MeshData& mesh(CharacterPart part) const { return meshes_[std::size_t(part)]; }

    // Frames of every part (indexed by CharacterPart) and of the tool's grip for the pose.
    void pose(const AnimatorPose& pose, Frames& parts, glm::mat4& tool) const;

private:
    std::array<MeshData, kPartCount> meshes_;
    glm::vec3 waist_;
    glm::vec3 leftHip_, rightHip_;
    glm::vec3 headOffset_, leftShoulder_, rightShoulder_;
    glm::mat4 handAttach_;
};

} // namespace isles
